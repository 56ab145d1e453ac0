#pragma once

#include "Game/Utils/KX_UI.h"
#include "Rules/Square.h"

namespace zorvanek {

class PracticeBoard;

/// The practice tutorial: two scripted lessons on a small board, "Spread" and "Conquer", each followed by
/// free play. Every step is one function, which says what the next legal move leads to.
class TutorialManager : public KX_UI {
public:
    /// `removeTutorial` is called when the player has finished and the screen has faded, and must dispose it.
    explicit TutorialManager(Action removeTutorial);

private:
    using Step = void (TutorialManager::*)();

    void teachPlacing();
    void teachEvolving();
    void teachSpreading();
    void trySpreading();
    void introduceConquering();
    void teachConquering();
    void pause();
    void teachChainConquest();
    void introduceFreeConquest();
    void playFreely(Step afterNext);

    void makeMove(int location);
    void addSelector(CellType type);
    void showTitle(const char* title, Action removed);
    void instruct(const char* instruction, bool mustSelect);
    void fadeOutInstructions();
    void addButtons(Step afterNext);
    void death() override { _removeTutorial(); }

    Action _removeTutorial;
    Ref<PracticeBoard> _gameBoard;
    Ref<Node> _tileSelector;
    std::vector<Ref<KX_UI>> _instructions;
    CellType _cellType = CellType::A;
    Action _afterMove;
    /// Choosing a type draws the eye to the centre cell.
    bool _selectingFlashes = false;
};

}  // namespace zorvanek
