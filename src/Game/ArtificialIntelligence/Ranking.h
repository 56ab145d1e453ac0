#pragma once

#include "Game/ArtificialIntelligence/AISettings.h"
#include "Game/ArtificialIntelligence/Evaluation.h"
#include "Rules/Board.h"

namespace zorvanek {

class Dice;

/// Lists the squares of positive weight for each type in stock, heaviest first and equal weights in an order
/// drawn from the dice. The easier the opponent, the fewer of them it goes on to try.
void selectBestMoves(const Board& board, Difficulty difficulty, Evaluation& evaluation, Dice& dice);

/// Orders the tried candidates by what they gain, equal gains by weight. The harder the opponent, the fewer
/// it keeps to pick from.
void sortBestMovesByDifferential(Difficulty difficulty, Evaluation& evaluation);

}  // namespace zorvanek
