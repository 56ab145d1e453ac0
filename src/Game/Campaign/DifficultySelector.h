#pragma once

#include "Game/ArtificialIntelligence/AISettings.h"
#include "Game/Utils/KX_Button.h"

#include <array>

namespace zorvanek {

/// Three coloured buttons around the origin, under a caption that names the choice. It starts hidden and at
/// Easy, and nothing saves the choice.
class DifficultySelector : public Widget {
public:
    enum class Use { Campaign, LocalSetup };

    explicit DifficultySelector(Use use = Use::Campaign);

    Difficulty difficulty() const { return _difficulty; }

    /// Each takes over from a fade under way.
    void fadeIN();
    void fadeOUT();
    bool fading() const override { return _fade.active(); }

private:
    void select(Difficulty difficulty);

    Difficulty _difficulty = Difficulty::Easy;
    std::string _captionStart;
    std::array<Ref<KX_Button>, 3> _buttons;
    Ref<TextField> _caption;
    Handle _fade;
};

}  // namespace zorvanek
