#pragma once

#include "Game/ArtificialIntelligence/Evaluation.h"
#include "Game/ArtificialIntelligence/Situation.h"

namespace zorvanek {

/// Judges the board as it stands: weighs every square for every cell type, and raises the chance of a type
/// where it could take or destroy a large group. A weight is positive only where the move is legal.
void assignWeights(const Situation& situation, Evaluation& evaluation);

}  // namespace zorvanek
