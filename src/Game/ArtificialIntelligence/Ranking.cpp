#include "Game/ArtificialIntelligence/Ranking.h"

#include "Rules/Dice.h"

#include <algorithm>

namespace zorvanek {
namespace {

// Shares of a list that survive its two cuts, by difficulty: Skirmish, Easy, Medium, Hard.
constexpr std::array TOP_WEIGHT_PERCENT{100, 15, 40, 100};
constexpr std::array TOP_DIFF_PERCENT{100, 40, 20, 0};

/// This few B-Cell, C-Cell or Virus candidates are all tried.
constexpr std::size_t MINIMUM_MOVES = 3;

/// Stable, so that equal gains stay in order of weight and equal weights in their drawn order.
void sortBy(Candidates& candidates, int AIBestMove::*key)
{
    std::ranges::stable_sort(candidates, std::greater(), key);
}

/// The best candidate always survives.
void cut(Candidates& candidates, int percent)
{
    if (!candidates.empty())
        candidates.resize(std::max<std::size_t>(1, candidates.size() * percent / 100));
}

}  // namespace

void selectBestMoves(const Board& board, Difficulty difficulty, Evaluation& evaluation, Dice& dice)
{
    for (int location = 0; location < board.size(); ++location) {
        if (board[location].state == CellState::Empty)
            evaluation.blankTiles.push_back(location);
    }
    for (const CellType type : CELL_TYPES) {
        if (evaluation.stock[type] == 0)
            continue;
        Candidates& candidates = evaluation.bestMoves[type];
        for (int location = 0; location < board.size(); ++location) {
            if (const int weight = evaluation.weights[location][type]; weight > 0)
                candidates.push_back({location, weight});
        }
        // Without the draw, ties went to the lowest square: the same opening and the same answers every game.
        dice.shuffle(std::span(candidates));
        sortBy(candidates, &AIBestMove::weight);
        if (type == CellType::A || candidates.size() > MINIMUM_MOVES)
            cut(candidates, TOP_WEIGHT_PERCENT.at(static_cast<int>(difficulty)));
    }
}

void sortBestMovesByDifferential(Difficulty difficulty, Evaluation& evaluation)
{
    for (Candidates& candidates : evaluation.bestMoves.values) {
        sortBy(candidates, &AIBestMove::differential);
        cut(candidates, TOP_DIFF_PERCENT.at(static_cast<int>(difficulty)));
    }
}

}  // namespace zorvanek
