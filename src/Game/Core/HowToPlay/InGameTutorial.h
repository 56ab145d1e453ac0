#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

class KX_Button;
class TutorialGameManager;

/// "How to Play": six illustrated pages on the rules, over any match. It stays at the stage's origin, and
/// removes itself.
class InGameTutorial : public KX_UI {
public:
    InGameTutorial();

private:
    KX_Button& addArrow(int step);
    void addPageMarks();
    /// Counted from 0.
    void openPage(int page);
    void addCaption(double top, double height, std::string text);
    void addTools();
    void death() override { dispose(); }

    Rect _panel;
    Ref<TextField> _pageTitle;
    Ref<KX_Button> _nextButton;
    Ref<KX_Button> _backButton;
    Ref<TutorialGameManager> _tutorialGameManager;
    std::vector<KX_Button*> _pageIndicatorArray;
    Ref<Widget> _pageHolder;
    int _page = 0;
};

}  // namespace zorvanek
