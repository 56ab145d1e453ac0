/*
 * Links a match to its hint banner and lesson, passing on taps, selections, turn changes and
 * undos. The constructor picks the hint and builds the lesson; the banner comes only with
 * addTutorialScreen, and until then taps and selections go through unchecked. Without a lesson,
 * the banner just turns its pages as rounds end.
 */
#include "Game/Core/Hints/TutorialHooks.h"

#include "Game/Core/Hints/CellLesson.h"
#include "Game/Core/Hints/FirstLesson.h"

namespace zorvanek {

TutorialHooks::TutorialHooks(const MatchConfig& config, const MatchModes& modes, MatchView& view,
                             Node& undoButton)
    : _hintKey(takeHintKey(config, modes, *saveDataObject))
{
    const std::optional<HintKey> lesson = lessonOf(config);
    if (!lesson)
        return;
    if (lesson == HintKey::Tutorial_01)
        _lesson = add<FirstLesson>(view, undoButton);
    else
        _lesson = add<CellLesson>(view, *lesson);
    // The gate captures this object, so the hooks must live as long as the view may call it.
    view.seats().selectionGate = [this](CellType type) {
        return !_tutorial || flashUnless(_lesson->takeSelection(type));
    };
}

std::vector<Stocks> TutorialHooks::openingStocks(const MatchConfig& config)
{
    const std::optional<HintKey> lesson = lessonOf(config);
    if (!lesson || lesson == HintKey::Tutorial_01)
        return {};
    return CellLesson::openingStocks(*lesson);
}

void TutorialHooks::addTutorialScreen()
{
    if (!_hintKey)
        return;
    _tutorial = add<Tutorial>(*_hintKey);
    if (_lesson)
        _lesson->begin(*_tutorial);
}

bool TutorialHooks::takeTap(Move move)
{
    return !_lesson || !_tutorial || flashUnless(_lesson->takeTap(move));
}

void TutorialHooks::turnChanged(const TurnReport& report)
{
    if (!_tutorial)
        return;
    if (_lesson)
        _lesson->removeWhiteFlashes();

    // A complete banner goes at the next turn change, even in mid-round, whereas an earlier page
    // turns only when a round ends, which also brings back a banner that was tapped away.
    if (_tutorial->complete()) {
        _tutorial->setVisible(false);
        if (_lesson)
            _lesson->hideArrow();
    } else if (report.roundEnded) {
        _tutorial->setVisible(true);
        _tutorial->nextPage();
        if (_lesson)
            _lesson->pageTurned();
    }
}

void TutorialHooks::turnUndone()
{
    if (_lesson)
        _lesson->turnUndone();
}

bool TutorialHooks::flashUnless(bool taken)
{
    if (!taken)
        _tutorial->flash();
    return taken;
}

}  // namespace zorvanek
