#pragma once

#include "Game/Core/PostGame/MatchSummary.h"
#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class KX_Button;

struct PostGameActions {
    Action viewReplay;
    Action leaveGame;
    Action viewMap;
    /// The phase of a touch on which the first two run. "View Map" always waits for the end.
    TouchPhase phase = TouchPhase::Began;
};

/// The statistics of a finished match, on three pages behind tabs. It lies at the stage's origin, and
/// answers from its first frame.
class PostGame : public KX_UI {
public:
    PostGame(MatchSummary summary, const PostGameActions& actions);

private:
    enum class Page { EndGameOverview, GameOverview, Graph };

    void addHeadline();
    void addTabs();
    void addButtons(const PostGameActions& actions);
    void navigateTo(Page page);

    MatchSummary _summary;
    /// By page.
    std::vector<KX_Button*> _tabs;
    Ref<Node> _page;
};

}  // namespace zorvanek
