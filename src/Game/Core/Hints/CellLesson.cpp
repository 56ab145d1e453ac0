#include "Game/Core/Hints/CellLesson.h"

#include "Game/Core/Hints/UnlockFlyIn.h"

#include <algorithm>

namespace zorvanek {

struct CellLessonPlan {
    /// A move that the player is asked for: a type, on any square that holds `target`.
    struct Task {
        CellType type;
        Square target;
    };

    /// One for each of the first rounds.
    std::vector<Task> tasks;
    /// The last type that the level has buttons for.
    CellType bestType;
    /// Flies in where the type of the first task is new.
    std::string_view unlockPicture;
    /// The pages that speak of that type's charge ring.
    std::vector<int> chargePages;
    std::vector<CellType> opponentLacks;
};

namespace {

/// With the first turn's charge, the player's second C-Cell is then one turn away.
constexpr int HEAD_START_CHARGE = 6;

const CellLessonPlan& planOf(HintKey key)
{
    using enum CellType;
    static const std::array<CellLessonPlan, 4> plans{
        {{.tasks = {{B, {CellState::B, Team::Green}}},
          .bestType = B,
          .unlockPicture = "Green_Stage02_Big",
          .chargePages = {2, 3}},
         {.tasks = {{C, {CellState::C, Team::Green}}},
          .bestType = C,
          .unlockPicture = "Green_Stage03_Big",
          .opponentLacks = {C}},
         {.tasks = {{B, {CellState::A, Team::Red}}, {C, {CellState::B, Team::Red}}},
          .bestType = C,
          .opponentLacks = {B, C}},
         {.tasks = {{Virus, {CellState::C, Team::Red}}},
          .bestType = Virus,
          .unlockPicture = "Green_Virus_Big",
          .opponentLacks = {Virus}}}};
    return plans.at(static_cast<int>(key) - static_cast<int>(HintKey::Tutorial_02));
}

}  // namespace

CellLesson::CellLesson(MatchView& view, HintKey key) : Lesson(view, planOf(key).bestType), _plan(planOf(key))
{
    selector(_plan.tasks.front().type).setVisible(_plan.unlockPicture.empty());
}

std::vector<Stocks> CellLesson::openingStocks(HintKey key)
{
    std::vector<Stocks> stocks(2);
    if (key == HintKey::Tutorial_03)
        stocks[0][CellType::C].charge = HEAD_START_CHARGE;
    for (const CellType type : planOf(key).opponentLacks)
        stocks[1][type].spend();
    return stocks;
}

void CellLesson::introduce()
{
    const CellType type = _plan.tasks.front().type;
    if (_plan.unlockPicture.empty())
        pointOut(type);
    else
        add<UnlockFlyIn>(_plan.unlockPicture, selector(type).displayPosition(),
                         [this, type] { pointOut(type); });
}

void CellLesson::pointOut(CellType type)
{
    selector(type).setVisible(true);
    selector(type).createWhiteFlash();
    _arrow.pointAt(selector(type), Side::Right);
}

bool CellLesson::takeSelection(CellType type)
{
    const CellLessonPlan::Task& task = _plan.tasks.front();
    if (round() > 0)
        return true;
    // The Virus lesson lets the player look at the other buttons, and so does that of the C-Cell after an
    // undo.
    if (type != task.type)
        return task.type == CellType::Virus || (task.type == CellType::C && _hasPressedUndo);

    if (!std::exchange(_playerClickedTheTutorialButton, true)) {
        _banner->setVisible(true);
        _banner->nextPage();
        createWhiteFlashes(task.target);
        hideArrow();
    }
    return true;
}

bool CellLesson::followsHint(Move move)
{
    if (round() >= std::ssize(_plan.tasks))
        return true;
    const CellLessonPlan::Task& task = _plan.tasks[round()];
    // A Virus that misses is left to the rules, whose tip says why.
    const bool onTarget = task.type == CellType::Virus || _view.match().board()[move.location] == task.target;
    if (move.type != task.type || !onTarget)
        return false;
    hideArrow();
    return true;
}

void CellLesson::pageTurned()
{
    hideArrow();
    if (std::ranges::count(_plan.chargePages, _banner->currentPlace()) > 0) {
        _arrow.pointAt(selector(_plan.tasks.front().type), Side::Right);
    } else if (round() < std::ssize(_plan.tasks) && !_hasPressedUndo) {
        createWhiteFlashes(_plan.tasks[round()].target);
        pointOut(_plan.tasks[round()].type);
    }
}

}  // namespace zorvanek
