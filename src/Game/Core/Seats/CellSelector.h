#pragma once

#include "Engine/Scene/Ref.h"
#include "Game/Utils/Widget.h"
#include "Rules/Stock.h"

namespace zorvanek {

class CountDownIndicator;
class Image;

/// A seat's button for one cell type: its stored cells and the ring of its charge, centred on its origin.
class CellSelector : public Widget {
public:
    /// With `endlessFlash` the highlight of a newly stored cell pulses until it is removed.
    CellSelector(CellType type, Team team, const Stock& stock, bool endlessFlash = false);

    CellType type() const { return _type; }
    const Stock& stock() const { return _stock; }
    /// The middle of the main picture, in the parent's space.
    Point displayPosition() const;

    /// Shows the stock after a turn change, and highlights a cell that the charge has just completed.
    void advance(const Stock& stock);
    /// Shows the stock of another moment of the match.
    void restoreState(const Stock& stock);

    /// Sounds the button's note; an empty C-Cell or Virus button runs through its charge.
    void acknowledgeTap();
    /// The stored cell leaves for the board.
    void scaleAndFadeWhenClicked();

    void createWhiteFlash();
    void removeWhiteFlash() { _whiteFlash.dispose(); }

protected:
    std::optional<Rect> contentRect() const override { return _reach; }

private:
    void addRing(Team team);
    void alignCells(bool showRing);

    CellType _type;
    Stock _stock;
    bool _endlessFlash;
    Image& _display;
    Image& _secondDisplay;
    CountDownIndicator* _countDownIndicator = nullptr;
    Rect _reach;
    Ref<Node> _whiteFlash;
    Handle _leaving;
};

}  // namespace zorvanek
