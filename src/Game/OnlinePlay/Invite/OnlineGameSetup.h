#pragma once

#include "Game/GameRecords/PlayerRecord.h"
#include "Game/Setup/SetupScreen.h"

namespace zorvanek {

class MapManager;
class OnlinePlayerPicker;

/// The wizard that invites a friend to a game on one of the online maps. It removes itself once it has been
/// left.
class OnlineGameSetup : public SetupScreen {
public:
    using StartGame = std::function<void(const std::string& friendID, const Map& map)>;

    OnlineGameSetup(const MapManager& maps, Action back, StartGame start);

private:
    void addOnlineFriendList(OnlinePlayerPicker& slot);
    void seatsChanged();

    void quitSetup() override { _back(); }
    void beginLevel(const Map& chosenMap) override { _start(_invited.gamerID, chosenMap); }
    void death() override { dispose(); }

    Action _back;
    StartGame _start;
    /// Without an id until a friend has been chosen.
    PlayerRecord _invited;
    Ref<Node> _friendList;
};

}  // namespace zorvanek
