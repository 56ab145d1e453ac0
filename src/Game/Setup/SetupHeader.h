#pragma once

#include "Game/Setup/PlayerIndicator.h"
#include "Game/Setup/SetupStyle.h"

#include <array>
#include <vector>

namespace zorvanek {

/// The band along the top of a setup screen, which sums up the choices so far.
class SetupHeader : public Widget {
public:
    SetupHeader();

    void showSeats(const std::vector<SetupSeat>& seats);
    void showMapSize(std::string name) { _mapSize->setText(std::move(name)); }
    void showMapName(std::string name) { _mapName->setText(std::move(name)); }

private:
    TextField& addField(double left, double right, std::string text, const TextStyle& style);
    /// Returns where what follows the label begins.
    double addLabel(double left, std::string text, const TextStyle& style);

    std::array<Ref<PlayerIndicator>, setup::SLOT_COUNT> _indicators;
    Ref<TextField> _mapSize;
    Ref<TextField> _mapName;
};

}  // namespace zorvanek
