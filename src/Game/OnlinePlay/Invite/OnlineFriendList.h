#pragma once

#include "Game/GameRecords/PlayerRecord.h"
#include "Game/Utils/KX_Window.h"

namespace zorvanek {

/// Lets the player pick one of the friends who have an online profile. It removes itself.
class OnlineFriendList : public KX_Window {
public:
    /// `invite` runs at most once.
    OnlineFriendList(const std::vector<PlayerRecord>& friends,
                     std::function<void(const PlayerRecord&)> invite);

private:
    void selectFriend(const Node& row, const PlayerRecord& player);
    void death() override { dispose(); }

    std::optional<PlayerRecord> _selected;
    Ref<Node> _selector;
    Ref<Node> _inviteButton;
};

}  // namespace zorvanek
