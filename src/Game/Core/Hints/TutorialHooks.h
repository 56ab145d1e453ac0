#pragma once

#include "Game/Core/Hints/HintKey.h"
#include "Game/Utils/Widget.h"
#include "Rules/Match.h"

namespace zorvanek {

class Lesson;
class MatchView;
class Tutorial;

/// All that a local or campaign match teaches: its hint banner and, on a teaching level, its lesson. In a
/// match that has neither it does nothing. It lies at the stage's origin, over the view.
class TutorialHooks : public Widget {
public:
    TutorialHooks(const MatchConfig& config, const MatchModes& modes, MatchView& view, Node& undoButton);

    /// For the match's setup; empty where they are the usual ones.
    static std::vector<Stocks> openingStocks(const MatchConfig& config);

    /// The title has gone.
    void addTutorialScreen();
    /// False, with a blink of the banner, for a tap on a square that does not follow the hint.
    bool takeTap(Move move);
    /// The view has shown a turn change.
    void turnChanged(const TurnReport& report);
    void turnUndone();

private:
    bool flashUnless(bool taken);

    std::optional<HintKey> _hintKey;
    Ref<Lesson> _lesson;
    Ref<Tutorial> _tutorial;
};

}  // namespace zorvanek
