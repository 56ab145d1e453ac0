/*
 * Fills the wizard's slots with the player, one seat for a friend, and covered slots for the rest.
 * Choosing a friend stores the record, puts the name in the slot and reports the seats again. The
 * base class later calls beginLevel(), which passes on the stored friend's id with the map.
 */
#include "Game/OnlinePlay/Invite/OnlineGameSetup.h"

#include "Game/BackendConnect/EntityManager.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Invite/OnlineFriendList.h"
#include "Game/OnlinePlay/Invite/OnlinePlayerPicker.h"
#include "Game/Setup/SetupStyle.h"

namespace zorvanek {
namespace {

constexpr int OWN_SLOT = 0;
constexpr int FRIEND_SLOT = 1;

}  // namespace

OnlineGameSetup::OnlineGameSetup(const MapManager& maps, Action back, StartGame start)
    : SetupScreen({maps.maps(MapSize::Small), maps.maps(MapSize::Medium), maps.maps(MapSize::Large)},
                  /*seatsNeeded=*/2),
      _back(std::move(back)),
      _start(std::move(start))
{
    for (int slot = 0; slot < setup::SLOT_COUNT; ++slot) {
        auto& picker = playersPage().place<OnlinePlayerPicker>(setup::slotPosition(slot), slot);
        if (slot == OWN_SLOT)
            picker.updatePlayer(entityManager->identity().nickname);
        else if (slot == FRIEND_SLOT)
            onTap(picker.inviteButton(), [this, &picker] { addOnlineFriendList(picker); });
        else
            picker.cover();
    }
    seatsChanged();
}

void OnlineGameSetup::addOnlineFriendList(OnlinePlayerPicker& slot)
{
    // Further taps on the slot do nothing while a list is open.
    if (_friendList)
        return;
    _friendList = add<OnlineFriendList>(entityManager->players(), [this, &slot](const PlayerRecord& invited) {
        _invited = invited;
        slot.updatePlayer(invited.nickname);
        seatsChanged();
    });
}

// Rebuilds the whole seat list from _invited. Until a friend with an id is stored it holds one
// seat, short of the two that the constructor asks for.
void OnlineGameSetup::seatsChanged()
{
    std::vector<SetupSeat> seats{{OWN_SLOT, Team::Green, entityManager->identity().nickname}};
    if (!_invited.gamerID.empty())
        seats.push_back({FRIEND_SLOT, Team::Red, _invited.nickname});
    updatePlayerIndicators(std::move(seats));
}

}  // namespace zorvanek
