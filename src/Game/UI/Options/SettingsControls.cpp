#include "Game/UI/Options/SettingsControls.h"

#include "Game/Sound/SoundController.h"
#include "Game/UI/Options/CheckBox.h"
#include "Game/Utils/SliderLook.h"
#include "Platform/SaveStore.h"

namespace zorvanek {
namespace {

std::string percentText(int percent)
{
    return std::to_string(percent) + "%";
}

}  // namespace

SettingsControls::SettingsControls(const KX_UI& screen, Setting setting) : _screen(screen)
{
    addVolume(0, "Music Volume", 10, SoundController::getMusicVolume(), &SoundController::setMusicVolume);
    addVolume(2.1, "Sound Effects Volume", 5, SoundController::getSoundVolume(),
              &SoundController::setSoundVolume);
    addHeading(4.05, "Animations");
    addAnimationRow(setting);
}

void SettingsControls::addHeading(double top, const char* title)
{
    addText(tenths(0, top + 0.25), tenths(5, 0.5), title, questrial(36));
}

void SettingsControls::addVolume(double top, const char* title, int step, int percent, void (*setVolume)(int))
{
    addHeading(top, title);
    TextField& label = addText(tenths(0, top + 0.78), tenths(3, 0.5), percentText(percent), dekar(24));
    auto& slider = add<Slider>(SliderRange{0, 100, step}, percent, gameSliderLook());
    slider.centerAt(tenths(0, top + 1.3));
    slider.changed.connect(*this, [&label, setVolume](int value) {
        label.setText(percentText(value));
        setVolume(value);
    });
}

void SettingsControls::addAnimationRow(Setting setting)
{
    const bool large = isPhone() && setting == Setting::MainMenu;

    addText(tenths(-1.75, LAST_ROW), tenths(0.75, 0.5), "On", dekar(38));
    place<CheckBox>(
        tenths(-1, LAST_ROW), large ? Point(0.75, 1) : Point(0.5, 0.7), [] { return sAnimationsOn; },
        [this, setting] {
            if (setting == Setting::Match || _screen.alive())
                onCheckAnimations();
        });

    addText(tenths(0.25, LAST_ROW), tenths(1.5, 0.5), "Speed", dekar(38));
    _animationSpeedButton = place<KX_Button>(tenths(1.5, LAST_ROW), 1, large ? 1 : 0.75, "", 24);
    onTap(*_animationSpeedButton, [this] { onChangeAnimationSpeed(); });
    showAnimationSpeed();
}

void SettingsControls::onCheckAnimations()
{
    sAnimationsOn = !sAnimationsOn;
    saveDataObject->set("AnimationsOn", sAnimationsOn);
    showAnimationSpeed();
}

void SettingsControls::onChangeAnimationSpeed()
{
    if (!sAnimationsOn || !_screen.alive())
        return;
    animationFramerate =
        animationFramerate == ANIMATION_SPEED_NORMAL ? ANIMATION_SPEED_FAST : ANIMATION_SPEED_NORMAL;
    saveDataObject->set("AnimationSpeed", animationFramerate);
    showAnimationSpeed();
}

void SettingsControls::showAnimationSpeed()
{
    _animationSpeedButton->changeText(animationFramerate == ANIMATION_SPEED_NORMAL ? "Normal" : "Fast");
    _animationSpeedButton->setAlpha(sAnimationsOn ? 1 : 0.5);
    _animationSpeedButton->setTouchable(sAnimationsOn);
}

}  // namespace zorvanek
