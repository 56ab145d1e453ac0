#pragma once

#include "Game/Core/Hints/Lesson.h"

namespace zorvanek {

/// "Getting Started": placing an A-Cell and evolving it, and then the undo button and the top bar.
class FirstLesson : public Lesson {
public:
    FirstLesson(MatchView& view, Node& undoButton);

    void pageTurned() override;
    void turnUndone() override;

private:
    void introduce() override { createWhiteFlashes({}); }
    bool followsHint(Move move) override;

    void revealUndoButton();
    void whiteFlashUndoTurn();
    void revealTopBar();

    Node& _undoButton;
    Ref<Node> _undoWhiteFlash;
    /// Where the player's first cell went.
    int _playerCell = 0;
};

}  // namespace zorvanek
