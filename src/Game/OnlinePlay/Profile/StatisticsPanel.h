#pragma once

#include "Game/GameRecords/PlayerEntity.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

class KX_Button;

/// A player's record around its origin, on a Custom and a Ranked page. The save remembers the page.
class StatisticsPanel : public Widget {
public:
    /// In tenths of the stage.
    static constexpr double WIDTH = 4.5;
    static constexpr double HEIGHT = 7;

    StatisticsPanel(PlayerEntity player, std::string nickname);

private:
    KX_Button& addPageButton(bool ranked);
    void selectPage(bool ranked);
    void addPlayerStrip(bool ranked);
    void addResult(double column, int count, const char* label, bool large);
    void addCellCount(double column, int count, const char* label, const char* picture);

    PlayerEntity _player;
    std::string _nickname;
    KX_Button& _casualButton;
    KX_Button& _rankedButton;
    Ref<Widget> _page;
};

}  // namespace zorvanek
