/*
 * Draws a slot that is an invite button at first and can turn into a name or a covered panel.
 */
#include "Game/OnlinePlay/Invite/OnlinePlayerPicker.h"

#include "Game/Setup/SetupStyle.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {
namespace {

/// In tenths of the stage.
constexpr double CONTENT_SIZE = 2.8;

}  // namespace

OnlinePlayerPicker::OnlinePlayerPicker(int slot)
{
    addPanel({}, tenths(setup::SLOT_SIZE, setup::SLOT_SIZE), PANEL_ALPHA, setup::SLOT_COLOR);
    _inviteButton =
        add<KX_Button>(CONTENT_SIZE, CONTENT_SIZE, "Invite Player " + std::to_string(slot + 1), 28);
}

void OnlinePlayerPicker::updatePlayer(std::string nickname)
{
    // inviteButton() must not be used after this, as its node is gone.
    _inviteButton.dispose();
    addText({}, tenths(CONTENT_SIZE, CONTENT_SIZE / 2), std::move(nickname), nameStyle(questrial(40)));
}

void OnlinePlayerPicker::cover()
{
    // The button is not removed; the panel and the caption are added after it.
    addPanel({}, tenths(setup::SLOT_SIZE, setup::SLOT_SIZE), PANEL_ALPHA, BLACK);
    addText(tenths(0, 0.55), tenths(CONTENT_SIZE, 0.5), "coming soon", dekar(24));
}

}  // namespace zorvanek
