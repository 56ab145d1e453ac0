/*
 * Builds the window that asks for a nickname: a prompt, a text field on a dark box and an Ok
 * button. Tapping Ok and submitting the field run the same action, which passes on the field's
 * text unchecked and starts the fade out.
 */
#include "Game/UI/SignIn/UsernameCreationScreen.h"

#include "Engine/Controls/TextInput.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {

UsernameCreationScreen::UsernameCreationScreen(std::function<void(const std::string& nickname)> accepted,
                                               Action closed)
    : _closed(std::move(closed))
{
    createbackground(6.5, 4.5);
    createHeader("Welcome!");
    addText(tenths(5, 4.2), tenths(6.5, 0.5), "Please create a nickname", dekar(34));

    const Point fieldCenter = tenths(5, 5.15);
    const Point fieldSize(0.6 * _background.width, (isPhone() ? 0.95 : 0.8) * hTenPercent);
    place<Quad>(fieldCenter - fieldSize / 2, fieldSize, 0x000000, 0.5);
    auto& field =
        place<TextInput>(fieldCenter - fieldSize / 2, fieldSize, "enter a nickname", dekar(38), scaled(10));
    field.focus();

    const Point buttonSize = isPhone() ? Point(1.5, 1) : Point(1.3, 0.8);
    auto& ok = place<KX_Button>(tenths(5, 6.4), buttonSize.x, buttonSize.y, "Ok", 22);
    const Action accept = [this, &field, accepted = std::move(accepted)] {
        // A tap or submit that comes once the window is closing is dropped, so `accepted` runs
        // only once.
        if (closing())
            return;
        accepted(field.value());
        startFadeOut();
    };
    onTap(ok, accept);
    field.submitted.connect(*this, accept);
}

}  // namespace zorvanek
