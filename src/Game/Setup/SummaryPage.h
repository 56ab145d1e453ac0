#pragma once

#include "Game/Maps/Map.h"
#include "Game/Setup/PlayerIndicator.h"

#include <vector>

namespace zorvanek {

/// The chosen map, the seats and the match limits, over "START GAME".
class SummaryPage : public Widget {
public:
    /// Without a `start` action the button is dim and does nothing.
    SummaryPage(const Map& map, const std::vector<SetupSeat>& seats, Action start);

    void addOptionsButton(Action open);
    /// Reads the match limits again.
    void updateGameOptionsText();

private:
    void addSeats(const std::vector<SetupSeat>& seats, const TextStyle& style);
    TextField& addLine(double row, std::string text, const TextStyle& style);

    Ref<TextField> _gameLength;
    Ref<TextField> _turnLength;
};

}  // namespace zorvanek
