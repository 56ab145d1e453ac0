#pragma once

#include "Game/Core/Hints/PointerArrow.h"
#include "Game/Core/Hints/Tutorial.h"
#include "Game/Core/MatchView.h"

namespace zorvanek {

/// What one teaching level does beyond turning the banner's pages: it withholds buttons, points, highlights
/// cells, and in the first rounds takes only the move that it teaches. It lies at the stage's origin.
///
/// The player is seat 0, and nothing else is asked about.
class Lesson : public Widget {
public:
    /// The title has gone and the banner is up. It must outlive the lesson.
    void begin(Tutorial& banner);

    /// Whether the player may select this type now.
    virtual bool takeSelection(CellType /*type*/) { return true; }
    /// Whether a tap on a square may go on to the rules. After an undo every tap may.
    bool takeTap(Move move);

    /// A new round has turned the banner's page.
    virtual void pageTurned() = 0;
    virtual void turnUndone();
    /// Takes the highlights off the board.
    void removeWhiteFlashes();
    void hideArrow() { _arrow.hide(); }

protected:
    /// Hides every seat's buttons for the types after `bestType`.
    Lesson(MatchView& view, CellType bestType);

    virtual void introduce() = 0;
    virtual bool followsHint(Move move) = 0;

    int round() const { return _view.match().position().roundCounter; }
    CellSelector& selector(CellType type) { return _view.seats().player(0).selector(type); }
    /// Highlights every square that holds exactly this.
    void createWhiteFlashes(Square square);

    MatchView& _view;
    PointerArrow& _arrow;
    Ref<Tutorial> _banner;
    bool _hasPressedUndo = false;
};

}  // namespace zorvanek
