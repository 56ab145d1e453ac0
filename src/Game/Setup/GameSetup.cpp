/*
 * Collects the choices made on one device into a MatchConfig and passes it to the callback given
 * at construction. Each slot's picker owns its seat and reports changes; the screen then rebuilds
 * the whole seat list and hands it to the base class, which drives the tabs. Seats, corners and
 * difficulty are read into the config only when the base class calls beginLevel().
 */
#include "Game/Setup/GameSetup.h"

#include "Game/Campaign/DifficultySelector.h"
#include "Game/Maps/MapInfo.h"
#include "Game/Maps/UserMaps.h"
#include "Game/Setup/ModePicker.h"
#include "Game/Setup/PlayerPicker.h"
#include "Game/Setup/SetupHeader.h"
#include "Game/Setup/SummaryPage.h"
#include "Platform/SaveStore.h"

#include <algorithm>

namespace zorvanek {
namespace {

/// Tenths by which the slots make room for the difficulty selector below them.
constexpr double GRID_LIFT = 0.6;

/// The built-in maps of each size, then the player's own. A damaged one is left out, and left in the save.
MapCatalogue localMaps(const SaveStore& save)
{
    MapCatalogue catalogue;
    // Built-in maps must come first: the maps page places its explanation cards by index in this
    // list, so a user map ahead of them would shift those cards.
    for (const MapSize size : MAP_SIZES) {
        std::vector<Map>& maps = catalogue.at(static_cast<int>(size)) = MapInfo::maps(size);
        for (int slot = 1; slot <= NUM_SAVE_SLOTS; ++slot) {
            if (std::optional<Map> map =
                    parseUserMap(save.getText(userMapKey(size, slot)).value_or(""), size))
                maps.push_back(std::move(*map));
        }
    }
    return catalogue;
}

}  // namespace

GameSetup::GameSetup(Action back, StartMatch start)
    : SetupScreen(localMaps(*saveDataObject), 1),
      _back(std::move(back)),
      _start(std::move(start)),
      _slotGrid(playersPage().add<Widget>()),
      _difficultySelector(playersPage().place<DifficultySelector>(
          isPhone() ? tenths(1, 4.75) : tenths(5, 8.05), DifficultySelector::Use::LocalSetup))
{
    for (int slot = 0; slot < setup::SLOT_COUNT; ++slot) {
        auto& picker = _slotGrid.place<PlayerPicker>(setup::slotPosition(slot), slot,
                                                     [this] { return getNextUnusedColor(); });
        picker.changed.connect(*this, [this] { seatsChanged(); });
        _playerPickers.push_back(&picker);
    }
}

void GameSetup::seatsChanged()
{
    std::vector<SetupSeat> seats;
    bool anyComputer = false;
    for (const PlayerPicker* picker : _playerPickers) {
        if (const std::optional<Seat>& seat = picker->seat()) {
            seats.push_back({picker->whatPlayer(), seat->team, picker->name() + ':'});
            anyComputer |= seat->computer;
        }
    }
    updatePlayerIndicators(std::move(seats));
    addOrRemoveDifficultySelector(anyComputer);
}

// The slot that asks is still empty, so one of the four colours is free.
Team GameSetup::getNextUnusedColor() const
{
    return *std::ranges::find_if(TEAMS, [this](Team team) {
        return std::ranges::none_of(_playerPickers, [team](const PlayerPicker* picker) {
            return picker->seat() && picker->seat()->team == team;
        });
    });
}

void GameSetup::addOrRemoveDifficultySelector(bool wanted)
{
    // Acts only when the first computer seat appears or the last one goes; a second computer seat
    // starts no new fade.
    if (std::exchange(_anyComputer, wanted) == wanted)
        return;
    if (wanted)
        _difficultySelector.fadeIN();
    else
        _difficultySelector.fadeOUT();
    // The lower slots end at 6.35 + 1.5 = 7.85 tenths and the selector stands at 8.05, so the lift
    // takes them up to 7.25. On a phone the selector is at the left and the slots stay put.
    if (!isPhone())
        _slotGrid.setY(wanted ? -GRID_LIFT * hTenPercent : 0);
}

void GameSetup::summaryBuilt(SummaryPage& summary, const Map& chosenMap)
{
    header().showMapName(chosenMap.name);
    summary.addOptionsButton([this, &summary] { openModePicker(summary); });
}

void GameSetup::openModePicker(SummaryPage& summary)
{
    if (_modePicker)
        return;
    _modePicker = add<ModePicker>(_infection);
    _modePicker->limitsChanged.connect(summary, [&summary] { summary.updateGameOptionsText(); });
    // The window reports only that the box was tapped. It started from this same value, so
    // flipping the flag keeps both in step.
    _modePicker->infectionToggled.connect(*this, [this] { _infection = !_infection; });
}

void GameSetup::beginLevel(const Map& chosenMap)
{
    MatchConfig config{.layout = chosenMap.layout,
                       .mapName = chosenMap.name,
                       .ai = {.difficultyLevel = _difficultySelector.difficulty()}};
    // Seats and corners run in parallel, in slot order: with slots 0 and 2 taken, the second seat
    // gets the corner of value 2.
    for (const PlayerPicker* picker : _playerPickers) {
        if (picker->seat()) {
            config.seats.push_back(*picker->seat());
            config.corners.push_back(static_cast<Corner>(picker->whatPlayer()));
        }
    }
    // This can happen: START GAME stays live once a summary has found a seat, even if every seat
    // is removed afterwards. The match then gets one green seat.
    if (config.seats.empty()) {
        config.seats = {Seat{Team::Green}};
        config.corners = {Corner::TopLeft};
    }
    if (_infection)
        config.modes = {"Infection"};
    _start(config);
}

}  // namespace zorvanek
