#pragma once

#include "Game/Core/PostGame/MatchSummary.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

class Match;
class MatchView;
class PostGame;
class Replay;

/// Everything behind "View Stats": the post-game screen, and the final board and the replay that it leads
/// to. A controller adds one beside its view, at the stage's origin, and keeps it for the rest of the match.
class MatchReview : public Widget {
public:
    /// The view and the finished match must last as long as this does. `buttonPhase` is the phase of a
    /// touch on which "View Replay" and "Leave Game" act.
    MatchReview(MatchView& view, const Match& match, MatchSummary summary, Action leaveGame,
                TouchPhase buttonPhase = TouchPhase::Began);

    /// "View Replay" has been tapped, and the view is about to show the replay.
    Signal<> openingReplay;
    /// The replay has reached the move that ended the match, so the result overlay is due again.
    Signal<> reachedResult;

    /// Hides the view and shows the statistics on top of everything, on the page that was last open.
    void addPostGameScreen();
    /// Keeps the replay, if it is open, from playing on.
    void pauseReplay();

private:
    void addReplayBar();
    void viewMap();

    MatchView& _view;
    const Match& _match;
    Ref<PostGame> _postGame;
    Ref<Replay> _replay;
};

}  // namespace zorvanek
