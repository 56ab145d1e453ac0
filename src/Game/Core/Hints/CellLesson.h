#pragma once

#include "Game/Core/Hints/Lesson.h"

namespace zorvanek {

struct CellLessonPlan;

/// The teaching levels after the first. Each has the player select one cell type and play it on highlighted
/// cells.
class CellLesson : public Lesson {
public:
    CellLesson(MatchView& view, HintKey key);

    /// By seat: the opponent begins without the cells with which it could spoil the lesson.
    static std::vector<Stocks> openingStocks(HintKey key);

    bool takeSelection(CellType type) override;
    void pageTurned() override;

private:
    void introduce() override;
    bool followsHint(Move move) override;
    void pointOut(CellType type);

    const CellLessonPlan& _plan;
    bool _playerClickedTheTutorialButton = false;
};

}  // namespace zorvanek
