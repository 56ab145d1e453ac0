/*
 * Runs the capture zones of a map: which are open to claim, and when their squares turn into
 * walls. A zone is promoted either when claim finds one team owning all of its squares or when
 * endRound reaches CLAIM_ROUNDS with it still active. Promotion removes the zone from the list,
 * and with moving zones another pick follows while any remain.
 */
#include "Rules/CaptureZones.h"

namespace zorvanek {
namespace {

/// With more moving zones in play than this, two are picked at a time.
constexpr std::size_t FEW_ZONES = 3;

bool ownsAll(const Board& board, const SquareSet& squares, Team team)
{
    for (int location = 0; location < board.size(); ++location) {
        if (squares[location] && board[location].owner != team)
            return false;
    }
    return true;
}

}  // namespace

CaptureZones::CaptureZones(const MapLayout& layout, bool moving, std::uint32_t seed)
    : _moving(moving), _dice(seed)
{
    for (const SquareSet& squares : layout.groupsOf(MapCode::CapturePoint))
        _zones.push_back({.squares = squares, .active = !moving});
    if (!_zones.empty())
        _counter = CLAIM_ROUNDS;
    pickActiveCaptureZone();
}

SquareSet CaptureZones::claim(Board& board, Team team)
{
    SquareSet promoted;
    // Runs backwards because promote erases the zone, which shifts only the entries already
    // visited.
    for (int zone = static_cast<int>(_zones.size()) - 1; zone >= 0; --zone) {
        if (_zones[zone].active && ownsAll(board, _zones[zone].squares, team)) {
            promoted |= promote(board, zone);
            pickActiveCaptureZone();
        }
    }
    if (_zones.empty())
        _counter.reset();
    return promoted;
}

SquareSet CaptureZones::endRound(Board& board)
{
    SquareSet promoted;
    if (_zones.empty())
        return promoted;
    _counter = CLAIM_ROUNDS - ++_claimCount;
    // Fixed zones are all active, so this ends every one of them; moving zones that were not
    // picked stay for later.
    if (_claimCount == CLAIM_ROUNDS) {
        for (int zone = static_cast<int>(_zones.size()) - 1; zone >= 0; --zone) {
            if (_zones[zone].active)
                promoted |= promote(board, zone);
        }
        pickActiveCaptureZone();
    }
    return promoted;
}

SquareSet CaptureZones::capturePoints() const
{
    SquareSet squares;
    for (const CaptureZone& zone : _zones)
        squares |= zone.squares;
    return squares;
}

SquareSet CaptureZones::promote(Board& board, int zone)
{
    // A copy, since the erase on the next line invalidates the zone.
    const SquareSet squares = _zones[zone].squares;
    _zones.erase(_zones.begin() + zone);
    for (int location = 0; location < board.size(); ++location) {
        Square& square = board[location];
        if (squares[location])
            square.state = isOwned(square.state) ? CellState::Wall : CellState::NeutralWall;
    }
    return squares;
}

void CaptureZones::pickActiveCaptureZone()
{
    if (!_moving || _zones.empty())
        return;
    // Moving zones start a fresh count with each pick; fixed ones return above and keep counting.
    _claimCount = 0;
    // Four zones give two picks and three give one. A pick that lands on an active zone opens no
    // further one.
    for (int picks = _zones.size() > FEW_ZONES ? 2 : 1; picks > 0; --picks) {
        CaptureZone& zone = _zones[_dice.roundedUpTo(static_cast<int>(_zones.size()) - 1)];
        zone.active = true;
        _picked |= zone.squares;
    }
}

}  // namespace zorvanek
