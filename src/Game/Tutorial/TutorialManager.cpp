/*
 * Leads the player through the practice by chaining steps. A step sets up the board, the texts and
 * the selectors, then leaves its successor in _afterMove, in the action of a title or behind the
 * Next button. A tap on a cell goes to makeMove, which plays the selected type for Green and then
 * runs the waiting step. Selectors stay once added, so the first free play offers A and B and the
 * second also C.
 */
#include "Game/Tutorial/TutorialManager.h"

#include "Game/Core/Hud/LevelTitle.h"
#include "Game/Tutorial/PracticeBoard.h"
#include "Game/Tutorial/TutorialCellSelector.h"
#include "Game/Tutorial/TutorialText.h"
#include "Game/Utils/KX_Button.h"

namespace zorvanek {
namespace {

constexpr double DIM_ALPHA = 0.5;
constexpr Square RED_A{CellState::A, Team::Red};
constexpr Square RED_B{CellState::B, Team::Red};

}  // namespace

TutorialManager::TutorialManager(Action removeTutorial) : _removeTutorial(std::move(removeTutorial))
{
    addBackdrop(stageCenter, DIM_ALPHA);
    _gameBoard = place<PracticeBoard>(stageCenter);
    _gameBoard->cellTapped.connect(*this, [this](int location) { makeMove(location); });
    _tileSelector = add<KX_Selector>(texture("Selector"), Pulse{});
    _tileSelector->setVisible(false);
    showTitle("Spread", [this] { teachPlacing(); });
}

// The script

void TutorialManager::teachPlacing()
{
    _gameBoard->showCenter(1);
    _gameBoard->cell(PracticeBoard::CENTER).createWhiteFlash();
    instruct("Tap", false);
    _afterMove = [this] { teachEvolving(); };
}

void TutorialManager::teachEvolving()
{
    addSelector(CellType::A);
    _selectingFlashes = true;
    instruct("Match to Evolve", true);
    _afterMove = [this] { teachSpreading(); };
}

void TutorialManager::teachSpreading()
{
    addSelector(CellType::B);
    _gameBoard->showCenter(2);
    _afterMove = [this] { trySpreading(); };
}

void TutorialManager::trySpreading()
{
    _selectingFlashes = false;
    playFreely(&TutorialManager::introduceConquering);
    // Free play is already set up behind the title, so nothing is left to do when the title goes.
    showTitle("Try", [] {});
}

void TutorialManager::introduceConquering()
{
    _afterMove = {};
    _gameBoard->hideAll();
    showTitle("Conquer", [this] { teachConquering(); });
}

void TutorialManager::teachConquering()
{
    _gameBoard->clear(RED_A);
    _gameBoard->showCenter(1);
    _gameBoard->cell(PracticeBoard::CENTER).createWhiteFlash();
    instruct("Override to Conquer", true);
    _afterMove = [this] { pause(); };
}

void TutorialManager::pause()
{
    fadeOutInstructions();
    _gameBoard->hideAll();
    // One second covers the half-second fade of the cells, so the old board is out of sight before
    // the next is laid out.
    after(1s, [this] { teachChainConquest(); });
}

void TutorialManager::teachChainConquest()
{
    _gameBoard->clear(RED_B, RED_A);
    _gameBoard->showCenter(2);
    _gameBoard->cell(PracticeBoard::CENTER).createWhiteFlash();
    addSelector(CellType::C);
    instruct("Tap", false);
    _afterMove = [this] { introduceFreeConquest(); };
}

void TutorialManager::introduceFreeConquest()
{
    fadeOutInstructions();
    _gameBoard->hideAll();
    // startFadeOut serves as the last step: it is inherited, and leads in the end to death and so
    // to _removeTutorial.
    showTitle("Try", [this] { playFreely(&TutorialManager::startFadeOut); });
}

void TutorialManager::playFreely(Step afterNext)
{
    fadeOutInstructions();
    _gameBoard->clear();
    _gameBoard->showAll();
    // The buttons wait for the first move. Later moves, and those after a reset, find _afterMove
    // empty, so they add no second pair.
    _afterMove = [this, afterNext] { addButtons(afterNext); };
}

// Its parts

void TutorialManager::makeMove(int location)
{
    if (_gameBoard->moveUnderway())
        return;
    _gameBoard->play({_cellType, location}, Team::Green, [this] {
        // The step is taken out before it runs, since it may store the next one; clearing
        // afterwards would wipe that out and stop the script.
        if (const Action step = std::exchange(_afterMove, {}))
            step();
    });
}

void TutorialManager::addSelector(CellType type)
{
    const double height = texture("Green_Stage01").height();
    // Types with consecutive values stand 1.2 picture heights apart, which leaves a gap of a fifth
    // of a height.
    const Point position = tenths(3, 5) + Point(0, (1.2 * static_cast<int>(type) - 0.5) * height);
    onTap(place<TutorialCellSelector>(position, type), [this, type, position] {
        _cellType = type;
        _tileSelector->setPosition(position);
        _tileSelector->setVisible(true);
        if (_selectingFlashes)
            _gameBoard->cell(PracticeBoard::CENTER).createWhiteFlash();
    });
}

void TutorialManager::showTitle(const char* title, Action removed)
{
    add<LevelTitle>(title, std::move(removed));
}

void TutorialManager::instruct(const char* instruction, bool mustSelect)
{
    fadeOutInstructions();
    _instructions.emplace_back(place<TutorialText>(tenths(5, 7.3), instruction, 32));
    if (mustSelect)
        _instructions.emplace_back(place<TutorialText>(tenths(5, 7.85), "Tap to select", 24));
}

void TutorialManager::fadeOutInstructions()
{
    // The list is emptied in the same stroke, so a text is told to fade only once; it then removes
    // itself.
    for (const Ref<KX_UI>& text : std::exchange(_instructions, {}))
        text->startFadeOut();
}

void TutorialManager::addButtons(Step afterNext)
{
    auto& buttons = add<Widget>();
    buttons.setAlpha(0);
    buttons.tween(0.5s, {.alpha = 1});
    onTap(buttons.place<KX_Button>(tenths(4, 8.3), 1, 0.75, "Reset", 32), [this] {
        if (!_gameBoard->moveUnderway())
            _gameBoard->clear();
    });
    onTap(buttons.place<KX_Button>(tenths(6, 8.3), 1, 0.75, "Next", 32), [this, &buttons, afterNext] {
        buttons.dispose();
        (this->*afterNext)();
    });
}

}  // namespace zorvanek
