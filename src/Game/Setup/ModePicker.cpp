/*
 * Edits the two match limits and the Infection rule in a window. Each slider starts from the value
 * in the save and writes it back on every change, while the Infection state stays with the owner,
 * which is only told of taps.
 */
#include "Game/Setup/ModePicker.h"

#include "Game/Core/MatchLimits.h"
#include "Game/Setup/SetupStyle.h"
#include "Game/Utils/CloseButton.h"
#include "Game/Utils/SliderLook.h"

namespace zorvanek {

ModePicker::ModePicker(bool infection)
{
    addBackdrop(stageCenter);
    const Rect panel = addWindowPanel(stageCenter, tenths(5, isPhone() ? 6.75 : 6)).bounds();
    addLimit(2.65, "Game Length", GAME_LENGTH, "Unlimited Rounds");
    addLimit(4.6, "Turn Length", TURN_LENGTH, "Unlimited");
    addInfection(6.75, infection);

    onTap(add<CloseButton>(panel), [this] { startFadeOut(); });
}

void ModePicker::addLimit(double row, std::string title, const MatchLimit& limit,
                          std::string_view unlimitedText)
{
    addText(tenths(5, row), tenths(4, 0.6), std::move(title), questrial(36));
    // The unlimited value is the upper end of the slider's range.
    auto& slider = add<Slider>(SliderRange{limit.minimum, limit.unlimited, limit.step},
                               limit.read(*saveDataObject), gameSliderLook());
    slider.centerAt(tenths(5, row + 1.1));
    auto& label =
        addText(tenths(5, row + 0.55), tenths(4, 0.4), limit.text(slider.value(), unlimitedText), dekar(24));
    // The handler keeps referring to the limit and the text after this call returns, so both must
    // outlive the window, as those passed by the constructor do.
    slider.changed.connect(*this, [this, &limit, &label, unlimitedText](int value) {
        label.setText(limit.text(value, unlimitedText));
        // Stored before the signal goes out, because the summary answers by reading the save
        // again.
        limit.write(*saveDataObject, value);
        limitsChanged.emit();
    });
}

void ModePicker::addInfection(double row, bool checked)
{
    addText(tenths(4.8, row), tenths(2, 0.6), "Infection", questrial(36));
    auto& checkbox = place<KX_Button>(tenths(6.3, row), setup::iconButtonWidth(), isPhone() ? 1 : 0.7,
                                      "CheckBoxUp", "CheckBoxDown");
    checkbox.setToggle(true);
    checkbox.setDown(checked);
    onTap(checkbox, [this] { infectionToggled.emit(); });
}

}  // namespace zorvanek
