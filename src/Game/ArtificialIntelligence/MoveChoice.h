#pragma once

#include "Game/ArtificialIntelligence/AISettings.h"
#include "Game/ArtificialIntelligence/Evaluation.h"
#include "Rules/Placement.h"

#include <optional>

namespace zorvanek {

class Dice;

/// Rolls for each type in stock, prefers a cheaper cell that does as well, and falls back on an A-Cell.
std::optional<Move> chooseAmongBestMoves(const Evaluation& evaluation, Difficulty difficulty, Dice& dice);

}  // namespace zorvanek
