/*
 * Builds a window with a scrolling list of friends above an invite button and a close button.
 * Tapping a row stores a copy of that friend, moves the one shared selector onto the row and
 * brightens the invite button. Only the invite button hands the stored friend to the callback, and
 * both buttons then fade the window out.
 */
#include "Game/OnlinePlay/Invite/OnlineFriendList.h"

#include "Engine/Controls/ScrollContainer.h"
#include "Game/OnlinePlay/PlateName.h"
#include "Game/Setup/SetupStyle.h"
#include "Game/Utils/CloseButton.h"
#include "Game/Utils/KX_Selector.h"

namespace zorvanek {
namespace {

// In tenths of the stage.
constexpr double WIDTH = 5;
constexpr double ROW_WIDTH = 4;
constexpr double ROW_HEIGHT = 1.5;

/// One friend's row, around its origin.
class OnlinePlayerIcon : public Widget {
public:
    explicit OnlinePlayerIcon(const PlayerRecord& player)
    {
        addPanel({}, tenths(ROW_WIDTH, ROW_HEIGHT), PANEL_ALPHA, BLACK);
        const Point square = tenths(0.56 - ROW_WIDTH / 2, 0);
        addPanel(square, tenths(1, 1.3), 1);
        addImage(square, "UserIcon");
        const PlateName name(player.nickname);
        addText(tenths(0.55, 0), tenths(2.7, 1), name.text,
                nameStyle(dekar(name.fontSize()).with(HAlign::Left)));
    }
};

}  // namespace

OnlineFriendList::OnlineFriendList(const std::vector<PlayerRecord>& friends,
                                   std::function<void(const PlayerRecord&)> invite)
{
    createbackground(WIDTH, 7);
    place<TextField>(_background.origin(), tenths(WIDTH, 1), "Friends", dekar(36));

    auto& close = add<CloseButton>(_background);
    onTap(close, [this] { startFadeOut(); });
    _inviteButton = place<KX_Button>({stageCenter.x, close.y()}, 1.5, setup::buttonHeight(), "Invite", 24);
    _inviteButton->setAlpha(0.5);
    // The dimmed button still receives taps, so this test holds them back until a friend is
    // selected. Testing closing() keeps a second tap during the fade from inviting twice.
    onTap(*_inviteButton, [this, invite = std::move(invite)] {
        if (!_selected || closing())
            return;
        invite(*_selected);
        startFadeOut();
    });

    const Point top = _background.origin() + tenths(0, 1);
    const double gap = 0.35 * hTenPercent;
    // The list fills the space between the heading and the close button, less one gap.
    auto& list = place<ScrollContainer>(top, Point(_background.width, close.bounds().y - gap - top.y),
                                        ListLayout{.gap = gap, .before = gap / 2, .after = gap / 2});
    for (const PlayerRecord& player : friends) {
        // Friends without a profile get no row, so the list can be empty and the button then stays
        // dim.
        if (!player.hasZorvanek)
            continue;
        auto& row = list.addItem<OnlinePlayerIcon>(player);
        // The record is captured by value, since the vector is only borrowed for the constructor.
        // Taps that come while the list slides select nothing.
        onTap(row, [this, &list, &row, player] {
            if (!list.sliding())
                selectFriend(row, player);
        });
    }
    // Added to the scrolled content, so that it moves with the rows and can take over a row's
    // position unchanged.
    _selector = list.content().add<KX_Selector>(ROW_WIDTH + 0.1, ROW_HEIGHT + 0.1);
    _selector->setVisible(false);
}

void OnlineFriendList::selectFriend(const Node& row, const PlayerRecord& player)
{
    _selected = player;
    _selector->setPosition(row.position());
    _selector->setVisible(true);
    _inviteButton->setAlpha(1);
}

}  // namespace zorvanek
