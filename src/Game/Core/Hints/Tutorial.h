#pragma once

#include "Game/Core/Hints/HintKey.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// The hint banner: a dark strip across the lower stage that shows one page at a time. A tap hides it.
class Tutorial : public KX_UI {
public:
    explicit Tutorial(HintKey key);

    int currentPlace() const { return _currentPlace; }
    /// The last page has been reached.
    bool complete() const { return _currentPlace + 1 == std::ssize(_pages); }

    /// Nothing happens on a complete banner.
    void nextPage();
    /// Blinks three times, to say that a tap did not follow the hint.
    void flash();

private:
    std::span<const std::string_view> _pages;
    int _currentPlace = 0;
    Ref<TextField> _tutorialMessage;
    Handle _flash;
};

}  // namespace zorvanek
