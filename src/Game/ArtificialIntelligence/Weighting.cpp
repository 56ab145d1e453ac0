/*
 * Walks the squares in order and gives each a weight per cell type, chosen by its state and owner
 * and, in some cases, shifted by its neighbours. Group searches flood-fill connected cells of one
 * level and remember the largest group met so far, so a result depends on the squares weighed
 * before it. Weights are returned square by square, whereas chances are raised directly in the
 * evaluation on the way.
 */
#include "Game/ArtificialIntelligence/Weighting.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr int BAD_PLACE = -10;
constexpr int GOOD_ADJ = 3;
constexpr int BAD_ADJ = -3;
constexpr int BETTER_ADJ = 5;
constexpr int ADJ_PENALTY = -2;

/// Shares of the playable squares, in percent. Each one that a group exceeds raises a chance.
using Tiers = std::array<int, 3>;
constexpr Tiers LEVEL_2_OCCUPY_PERCENTS{8, 16, 24};
constexpr Tiers LEVEL_3_OCCUPY_PERCENTS{8, 16, 24};
constexpr Tiers PARASITE_ON_2_PERCENTS{15, 30, 45};
constexpr Tiers PARASITE_ON_3_PERCENTS{8, 16, 24};
constexpr int RAISE_PER_TIER = 10;

constexpr int LEVEL_3_CONNECTED_TO_ENEMY_3_PERCENT = 30;
constexpr int PLAYABLE_TILES_NEEDED_FOR_LEVEL_3_SMALL_TAKEOVER = 16;
constexpr int LEVEL_3_TILES_FOR_SMALL_TAKEOVER = 4;

/// Connected cells of one level, whoever owns them.
struct Group {
    int size = 0;
    bool holdsOwnCell = false;
};

/// The search for the largest group of one kind.
struct GroupSearch {
    Tiers tiers;
    SquareSet counted;
    int record = 0;
    bool raised = false;

    // Strictly larger only: groups of 3, 5, 4 and 5 cells, met in that order, return true, true,
    // false, false. The empty group of an already counted square has size 0 and can never be a
    // record.
    bool takeRecord(const Group& group)
    {
        const bool larger = group.size > record;
        record = std::max(record, group.size);
        return larger;
    }
};

using Weights = ByCellType<int>;

class Weighting {
public:
    Weighting(const Situation& situation, Evaluation& evaluation)
        : _situation(situation),
          _board(situation.board()),
          _team(situation.team()),
          _evaluation(evaluation),
          _totalPlayableTiles(std::ranges::count_if(
              _board, [](const Square& square) { return square.state <= CellState::C; }))
    {}

    /// Squares must be weighed in board order: the first of a record group earns its bonus.
    Weights weigh(int location)
    {
        Weights weights{{BAD_PLACE, BAD_PLACE, BAD_PLACE, BAD_PLACE}};
        const bool own = _board[location].owner == _team;
        switch (_board[location].state) {
        case CellState::Empty:
            weighEmpty(location, weights);
            break;
        case CellState::A:
            if (own)
                weights[CellType::A] = 2 * GOOD_PLACE + kinBonus(location);
            else
                weights[CellType::B] = GOOD_PLACE;
            break;
        case CellState::B:
            if (own) {
                weights[CellType::B] = GOOD_PLACE + kinBonus(location) + ownTwosBonus(location);
            } else {
                weights[CellType::C] = GOOD_PLACE;
                weights[CellType::Virus] = virusOnTwos(location);
            }
            break;
        case CellState::C:
            if (own)
                weights[CellType::C] = GOOD_PLACE + kinBonus(location) + ownThreesBonus(location);
            else
                weights[CellType::Virus] = virusOnThrees(location);
            break;
        default:
            break;
        }
        return weights;
    }

private:
    void weighEmpty(int location, Weights& weights) const
    {
        weights[CellType::A] = GOOD_PLACE;
        if (_situation.settings.captureZoneLevel && _situation.tiles[location].activeCapturePoint)
            weights[CellType::A] += GOOD_PLACE;

        for (const int next : _board.neighbours(location).locations) {
            // Tested before the board is indexed. A missing neighbour costs nothing, unlike a wall
            // or void.
            if (next == NO_SQUARE)
                continue;
            switch (_board[next].state) {
            case CellState::A:
                weights[CellType::A] += _board[next].owner == _team ? GOOD_ADJ : BAD_ADJ;
                break;
            case CellState::NeutralA:
                weights[CellType::A] += BETTER_ADJ;
                break;
            case CellState::NeutralB:
                weights[CellType::B] += BETTER_ADJ;
                break;
            case CellState::NeutralWall:
            case CellState::Void:
                weights[CellType::A] += ADJ_PENALTY;
                break;
            default:
                break;
            }
        }
    }

    /// For the neighbours of the same level and team.
    int kinBonus(int location) const
    {
        int bonus = 0;
        for (const int next : _board.neighbours(location).locations) {
            if (next != NO_SQUARE && _board[next] == _board[location])
                bonus += GOOD_ADJ;
        }
        return bonus;
    }

    // The first square weighed counts the whole group; the others get an empty group back and
    // return 0.
    int ownTwosBonus(int location)
    {
        if (!_ownTwos.takeRecord(countGroup(location, _ownTwos)))
            return 0;
        raiseByShare(_ownTwos, CellType::B);
        return 2 * GOOD_PLACE;
    }

    int ownThreesBonus(int location)
    {
        const Group group = countGroup(location, _ownThrees);
        // With 17 or more playable squares, a group below 4 is passed over and does not become the
        // record either. With 16 or fewer, even a single cell can earn the bonus.
        const bool tooSmall = _totalPlayableTiles > PLAYABLE_TILES_NEEDED_FOR_LEVEL_3_SMALL_TAKEOVER &&
                              group.size < LEVEL_3_TILES_FOR_SMALL_TAKEOVER;
        if (tooSmall || !_ownThrees.takeRecord(group))
            return 0;
        raiseByShare(_ownThrees, CellType::C);
        return 2 * GOOD_PLACE;
    }

    // Another team's group is worth the Virus when its owner is about to evolve it.
    int virusOnTwos(int location)
    {
        // Counted before the owner is asked, so the group is used up either way. Where it mixes
        // owners, the first square weighed that is not the team's own decides for all of it.
        const Group group = countGroup(location, _otherTwos);
        if (!ownerIsReady(location, CellType::B) || !_otherTwos.takeRecord(group))
            return BAD_PLACE;
        raiseByShare(_otherTwos, CellType::Virus);
        return 2 * GOOD_PLACE;
    }

    // Without a record or a ready owner this falls back to GOOD_PLACE, not to BAD_PLACE as on
    // twos. The foothold branch leaves `raised` alone, so each further record group with an own
    // cell adds another 30 to the chance of C while there is stock.
    int virusOnThrees(int location)
    {
        const Group group = countGroup(location, _otherThrees);
        if (!ownerIsReady(location, CellType::C) || !_otherThrees.takeRecord(group))
            return GOOD_PLACE;
        // With a foothold in the group, walling it in first beats destroying it.
        if (!group.holdsOwnCell)
            raiseByShare(_otherThrees, CellType::Virus);
        else if (_evaluation.stock[CellType::C] > 0)
            _evaluation.chance[CellType::C] += LEVEL_3_CONNECTED_TO_ENEMY_3_PERCENT;
        return 2 * GOOD_PLACE;
    }

    bool ownerIsReady(int location, CellType type) const
    {
        return _situation.isReady(_situation.tiles[location].playerOwner, type);
    }

    /// Empty for a group that this search has already counted.
    Group countGroup(int location, GroupSearch& search) const
    {
        if (search.counted[location])
            return {};
        // Marked before the neighbours are visited; two adjacent cells would otherwise call each
        // other without end.
        search.counted.set(location);
        Group group{.size = 1, .holdsOwnCell = _board[location].owner == _team};
        for (const int next : _board.neighbours(location).locations) {
            // Only the level is compared, not the owner, so a group can span teams.
            if (next != NO_SQUARE && levelOf(_board[next].state) == levelOf(_board[location].state)) {
                const Group rest = countGroup(next, search);
                group.size += rest.size;
                group.holdsOwnCell |= rest.holdsOwnCell;
            }
        }
        return group;
    }

    /// Only the first record of a search to exceed a tier counts.
    void raiseByShare(GroupSearch& search, CellType type)
    {
        if (search.raised)
            return;
        for (const int tier : search.tiers) {
            // Multiplied out, as an integer percentage would lose the fraction: 3 of 36 squares
            // give 300 > 288 and pass an 8 percent tier, while 3 * 100 / 36 is just 8. The loop
            // runs on after a hit, so 10 of 36 pass 8, 16 and 24 and add 30.
            if (search.record * 100 > tier * _totalPlayableTiles) {
                _evaluation.chance[type] += RAISE_PER_TIER;
                search.raised = true;
            }
        }
    }

    const Situation& _situation;
    const Board& _board;
    Team _team;
    Evaluation& _evaluation;
    // Counted from _board in the constructor, so it must stay declared after it. The count relies
    // on the order of CellState: each state up to C is taken as playable.
    std::ptrdiff_t _totalPlayableTiles;
    // The own and other searches keep separate marks, so a group of mixed owners can earn a bonus
    // in both.
    GroupSearch _ownTwos{LEVEL_2_OCCUPY_PERCENTS};
    GroupSearch _otherTwos{PARASITE_ON_2_PERCENTS};
    GroupSearch _ownThrees{LEVEL_3_OCCUPY_PERCENTS};
    GroupSearch _otherThrees{PARASITE_ON_3_PERCENTS};
};

}  // namespace

void assignWeights(const Situation& situation, Evaluation& evaluation)
{
    // A new object for each call starts the records at 0. Chances are added to what the evaluation
    // already holds, and its stock is read during the walk, so both must be filled in beforehand.
    Weighting weighting(situation, evaluation);
    evaluation.weights.resize(situation.board().size());
    for (int location = 0; location < situation.board().size(); ++location)
        evaluation.weights[location] = weighting.weigh(location);
}

}  // namespace zorvanek
