#pragma once

#include "Game/Core/MatchConfig.h"
#include "Game/Setup/SetupScreen.h"

namespace zorvanek {

class DifficultySelector;
class ModePicker;
class PlayerPicker;

/// Puts together a match on one device: up to four human or computer seats, a built-in or user-made map, and
/// the advanced options. It removes itself once it has been left.
class GameSetup : public SetupScreen {
public:
    using StartMatch = std::function<void(const MatchConfig&)>;

    GameSetup(Action back, StartMatch start);

private:
    void seatsChanged();
    Team getNextUnusedColor() const;
    void addOrRemoveDifficultySelector(bool wanted);
    void openModePicker(SummaryPage& summary);

    void summaryBuilt(SummaryPage& summary, const Map& chosenMap) override;
    void quitSetup() override { _back(); }
    void beginLevel(const Map& chosenMap) override;
    void death() override { dispose(); }

    Action _back;
    StartMatch _start;
    Widget& _slotGrid;
    std::vector<const PlayerPicker*> _playerPickers;
    DifficultySelector& _difficultySelector;
    bool _anyComputer = false;
    bool _infection = false;
    Ref<ModePicker> _modePicker;
};

}  // namespace zorvanek
