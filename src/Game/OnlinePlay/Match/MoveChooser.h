#pragma once

#include "Engine/Scene/Signal.h"
#include "Game/Utils/Widget.h"
#include "Rules/Placement.h"

namespace zorvanek {

class MatchView;

/// Online, a tap on a square only chooses it, and "Confirm" plays it. This is the choice and its controls.
/// It is a child of the view, at the stage's origin.
class MoveChooser : public Widget {
public:
    explicit MoveChooser(MatchView& view);

    /// The chosen square with the type selected at that moment. The move may be illegal.
    Signal<Move> confirmed;
    /// Asked from the tap on "Confirm" on, every frame; the move is held until this is true.
    std::function<bool()> mayPlay;

    /// A confirmed move is being held.
    bool waiting() const { return _waiting.active(); }
    /// Drops the choice, confirmed or not.
    void clear() { choose(std::nullopt); }
    /// The same for good.
    void stop();

private:
    void touchCell(int location, TouchPhase phase);
    void cellSpaceHasBeenClicked(int location);
    void choose(std::optional<int> location);
    void confirm();

    MatchView& _view;
    Node& _confirmControls;
    Widget& _locationSelector;
    std::optional<int> _clickedCell;
    Point _holderAtPress;
    Handle _waiting;
    bool _stopped = false;
};

}  // namespace zorvanek
