#pragma once

#include "Game/ArtificialIntelligence/Evaluation.h"
#include "Game/ArtificialIntelligence/Situation.h"

namespace zorvanek {

/// Tries every candidate on a copy of the board. Drops those whose new cells another seat could take over at
/// once, gives the rest their differential, and raises the chance of a type that can gain much.
void projectBestMoves(const Situation& situation, Evaluation& evaluation);

}  // namespace zorvanek
