/*
 * Picks one move from a finished evaluation by rolling dice. The Virus, the C-Cell and the B-Cell
 * are rolled for first; when none of them yields a move, an A-Cell is placed, either by its
 * ranking or on some empty square. The candidate lists must already be sorted by gain, since their
 * front is taken as the best. The rolls advance the caller's dice, so changing their order changes
 * the moves.
 */
#include "Game/ArtificialIntelligence/MoveChoice.h"

#include "Rules/Dice.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace zorvanek {
namespace {

/// What a type's chance, give or take a little, must reach for the type to be considered.
constexpr int PLAY_PERCENT = 50;

/// A candidate this many times better than the next is taken outright.
constexpr int HIGHEST_DIFFERENTIAL_FACTOR = 5;

/// How often an A-Cell follows the ranking instead of going to some empty square, by difficulty: Skirmish,
/// Easy, Medium, Hard.
constexpr std::array LEVEL_1_NOT_RANDOM_BLANK_PERCENT{95, 25, 50, 95};

/// From -9 to 9.
int wobble(Dice& dice)
{
    const int offset = dice.below(10);
    return dice.below(100) < 50 ? -offset : offset;
}

template <class Item>
const Item& anyOf(const std::vector<Item>& items, Dice& dice)
{
    return items[dice.roundedUpTo(static_cast<int>(items.size()) - 1)];
}

const AIBestMove& pick(const Candidates& ranked, Dice& dice)
{
    // The size test comes first because a single candidate has no runner-up to read. Gains of 10
    // and 2 settle it, 9 and 2 go to a draw. A runner-up that gains nothing or loses also leaves
    // the first one chosen.
    if (ranked.size() == 1 || ranked[0].differential >= HIGHEST_DIFFERENTIAL_FACTOR * ranked[1].differential)
        return ranked.front();
    return anyOf(ranked, dice);
}

const AIBestMove* rollFor(CellType type, const Evaluation& evaluation, Difficulty difficulty, Dice& dice)
{
    if (evaluation.stock[type] == 0)
        return nullptr;
    const int offset = wobble(dice);
    // On Hard the offset only helps: a chance of 50 always passes there, while elsewhere an offset
    // of -1 makes it 49 and fails.
    const int roll = evaluation.chance[type] + (difficulty == Difficulty::Hard ? std::abs(offset) : offset);
    const Candidates& ranked = evaluation.bestMoves[type];
    return roll >= PLAY_PERCENT && !ranked.empty() ? &pick(ranked, dice) : nullptr;
}

std::optional<Move> chooseSpecialMove(const Evaluation& evaluation, Difficulty difficulty, Dice& dice)
{
    std::optional<Move> move;
    int bestDifferential = 0;
    const auto take = [&](CellType type, const AIBestMove& candidate) {
        move = Move{type, candidate.location};
        bestDifferential = candidate.differential;
    };

    if (const AIBestMove* virus = rollFor(CellType::Virus, evaluation, difficulty, dice))
        take(CellType::Virus, *virus);
    for (const auto& [type, cheaper] : {std::pair{CellType::C, CellType::B}, {CellType::B, CellType::A}}) {
        const AIBestMove* picked = rollFor(type, evaluation, difficulty, dice);
        if (!picked)
            continue;
        // This list is filled only for types in stock, so the cheaper cell is there to be played.
        // Equal gains favour it: a C-Cell gaining 6 gives way to a B-Cell gaining 6.
        const Candidates& alternatives = evaluation.bestMoves[cheaper];
        if (!alternatives.empty() && alternatives.front().differential >= picked->differential)
            take(cheaper, alternatives.front());
        else if (picked->differential > bestDifferential)
            take(type, *picked);
    }
    return move;
}

/// The good empty squares; failing those the passable ones; failing those all.
std::vector<int> preferredBlanks(const Evaluation& evaluation)
{
    std::vector<int> blanks;
    for (const int least : {GOOD_PLACE, 1}) {
        std::ranges::copy_if(evaluation.blankTiles, std::back_inserter(blanks), [&](int location) {
            return evaluation.weights[location][CellType::A] >= least;
        });
        if (!blanks.empty())
            return blanks;
    }
    return evaluation.blankTiles;
}

std::optional<Move> chooseACell(const Evaluation& evaluation, Difficulty difficulty, Dice& dice)
{
    const Candidates& ranked = evaluation.bestMoves[CellType::A];
    const int offset = wobble(dice);
    // Runs from -9 to 108. On Easy, 30 with an offset of -6 gives 24, which is under 25 and
    // follows the ranking.
    const int roll = dice.below(100) + offset;
    if (roll < LEVEL_1_NOT_RANDOM_BLANK_PERCENT.at(static_cast<int>(difficulty)) && !ranked.empty())
        return Move{CellType::A, pick(ranked, dice).location};
    if (!evaluation.blankTiles.empty())
        return Move{CellType::A, anyOf(preferredBlanks(evaluation), dice)};
    // Reached only on a board without empty squares, where an A-Cell can still go to a ranked
    // square.
    if (!ranked.empty())
        return Move{CellType::A, anyOf(ranked, dice).location};
    return std::nullopt;
}

}  // namespace

std::optional<Move> chooseAmongBestMoves(const Evaluation& evaluation, Difficulty difficulty, Dice& dice)
{
    const std::optional<Move> special = chooseSpecialMove(evaluation, difficulty, dice);
    return special ? special : chooseACell(evaluation, difficulty, dice);
}

}  // namespace zorvanek
