#pragma once

#include "Game/Utils/KX_Button.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// What all options screens share: the two volumes and the animation settings. The origin is the top
/// centre of the first heading.
class SettingsControls : public Widget {
public:
    /// From the origin to the middle of the last row, in tenths of the stage.
    static constexpr double LAST_ROW = 5.2;

    /// A match's overlay has more to fit in, so its buttons stay small on phones. Its check box also works
    /// while the overlay fades.
    enum class Setting { MainMenu, Match };

    SettingsControls(const KX_UI& screen, Setting setting);

private:
    void addHeading(double top, const char* title);
    void addVolume(double top, const char* title, int step, int percent, void (*setVolume)(int));
    void addAnimationRow(Setting setting);
    void onCheckAnimations();
    void onChangeAnimationSpeed();
    void showAnimationSpeed();

    const KX_UI& _screen;
    Ref<KX_Button> _animationSpeedButton;
};

}  // namespace zorvanek
