/*
 * Shows a player's stock of one cell type as up to two stored cells, with a ring that counts
 * towards the next unless the stock is unlimited. advance() takes in a new stock, and alignCells()
 * then lays out cells, ring and flash from it. Tapping and using a cell change only the looks; the
 * stock itself changes through advance() alone.
 */
#include "Game/Core/Seats/CellSelector.h"

#include "Engine/Display/Image.h"
#include "Game/Core/Board/CellArt.h"
#include "Game/Core/Seats/CountDownIndicator.h"
#include "Game/Sound/SoundController.h"
#include "Game/Utils/KX_Selector.h"

namespace zorvanek {
namespace {

constexpr Seconds SCALE_AND_FADE_TIME{0.5};
constexpr int FLASH_PULSES = 3;

/// How far the two places of a button lie from its middle.
double slotOffset()
{
    return StageMetrics::scaled(30);
}

}  // namespace

CellSelector::CellSelector(CellType type, Team team, const Stock& stock, bool endlessFlash)
    : _type(type),
      _stock(stock),
      _endlessFlash(endlessFlash),
      _display(add<Image>(texture(stockPicture(team, type)))),
      _secondDisplay(add<Image>(_display.texture())),
      // The gap between two stored cells, or a hollow ring, is as good a place to tap as any.
      _reach(Rect::centeredOn({}, _display.size() + Point(2 * slotOffset(), 0)))
{
    _display.centerAt();
    _secondDisplay.centerAt({-slotOffset(), 0});
    if (!stock.unlimited())
        addRing(team);
    alignCells(stock.stored < stock.capacity);
}

Point CellSelector::displayPosition() const
{
    return transform().apply(_display.position());
}

void CellSelector::advance(const Stock& stock)
{
    const Stock before = std::exchange(_stock, stock);
    // Done even for an unchanged stock, because it also brings back a cell that
    // scaleAndFadeWhenClicked() has shrunk and faded.
    alignCells(stock.stored == 0 || stock.charge > 0);
    if (before == stock)
        return;
    // The charge drops when the count starts over. The flash comes after the aligning, as it takes
    // its place from the cell.
    if (stock.charge < before.charge)
        createWhiteFlash();
    _countDownIndicator->changeState(stock.charge);
}

void CellSelector::restoreState(const Stock& stock)
{
    advance(stock);
    // advance() may just have started a flash, which a restored state should not show.
    removeWhiteFlash();
}

void CellSelector::acknowledgeTap()
{
    if (_stock.stored == 0 && _type != CellType::B)
        _countDownIndicator->changeState(_stock.charge);
    removeWhiteFlash();
    SoundController::playCellSelector(_type);
}

void CellSelector::scaleAndFadeWhenClicked()
{
    if (!_stock.unlimited() && sAnimationsOn)
        _leaving = _display.tween(SCALE_AND_FADE_TIME, {.scale = 0, .alpha = 0});
    removeWhiteFlash();
}

void CellSelector::createWhiteFlash()
{
    // One flash at a time, and none where no cell is visible to carry it.
    if (_whiteFlash || _stock.stored == 0)
        return;
    _whiteFlash = add<KX_Selector>(texture("White_Circle"),
                                   Pulse{0.8, 1s, _endlessFlash ? Pulse::ENDLESS : FLASH_PULSES});
    _whiteFlash->setX(_display.x());
}

void CellSelector::addRing(Team team)
{
    _countDownIndicator = &add<CountDownIndicator>(team, _stock.numNeeded);
    _countDownIndicator->changeState(_stock.charge);
    // The symbol is a child of the ring, so it moves and hides with it.
    Image& symbol = _countDownIndicator->add<Image>(_display.texture());
    if (_type == CellType::Virus)
        symbol.setScale(0.5);
    else
        symbol.setTexture(texture(_type == CellType::B ? "CircleSymbol" : "SquareSymbol"));
    symbol.centerAt();
}

void CellSelector::alignCells(bool showRing)
{
    // One stored cell beside a ring sits at +30 scaled units and the ring at -30; two stored cells
    // take the same places. A cell or ring on its own is centred.
    const bool sideBySide = _stock.stored == 2 || (_stock.stored == 1 && showRing);
    // The tween must stop before scale and alpha are reset, or it would go on shrinking the cell.
    _leaving.cancel();
    _display.setScale(1);
    _display.setAlpha(1);
    _display.setVisible(_stock.stored > 0);
    _display.setX(sideBySide ? slotOffset() : 0);
    _secondDisplay.setVisible(_stock.stored == 2);
    if (_countDownIndicator) {
        _countDownIndicator->setVisible(showRing);
        _countDownIndicator->setX(sideBySide ? -slotOffset() : 0);
    }
    // A running flash follows its cell when the layout shifts.
    if (_whiteFlash)
        _whiteFlash->setX(_display.x());
}

}  // namespace zorvanek
