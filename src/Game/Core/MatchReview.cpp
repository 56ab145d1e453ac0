/*
 * Leads between the statistics, the final board and the replay by hiding and showing one view and
 * one PostGame that is built up front. The replay is different: "View Replay" builds a new one,
 * and going back to the statistics disposes it.
 */
#include "Game/Core/MatchReview.h"

#include "Game/Core/MatchView.h"
#include "Game/Core/PostGame/PostGame.h"
#include "Game/Core/Replay.h"

namespace zorvanek {

MatchReview::MatchReview(MatchView& view, const Match& match, MatchSummary summary, Action leaveGame,
                         TouchPhase buttonPhase)
    : _view(view), _match(match)
{
    _postGame = add<PostGame>(std::move(summary), PostGameActions{.viewReplay = [this] { addReplayBar(); },
                                                                  .leaveGame = std::move(leaveGame),
                                                                  .viewMap = [this] { viewMap(); },
                                                                  .phase = buttonPhase});
}

void MatchReview::addPostGameScreen()
{
    // A replay works on this same view, so the view is set back to the finished match here.
    _view.show(_match);
    _replay.dispose();
    _view.hideUI();
    _postGame->setVisible(true);
    // Needs a parent already; being added to it again puts the statistics above siblings that came
    // later.
    parent()->addChild(*this);
}

void MatchReview::pauseReplay()
{
    if (_replay)
        _replay->pause();
}

void MatchReview::addReplayBar()
{
    // Listeners run before the view is revealed and before the new replay exists.
    openingReplay.emit();
    viewMap();
    // A replay is there to be watched. The saved setting stays as it is.
    sAnimationsOn = true;
    _replay = _view.add<Replay>(_view, _match);
    _replay->reachedResult.connect(*this, [this] { reachedResult.emit(); });
}

void MatchReview::viewMap()
{
    _postGame->setVisible(false);
    _view.revealUI();
}

}  // namespace zorvanek
