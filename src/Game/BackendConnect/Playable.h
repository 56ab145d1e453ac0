#pragma once

#include "Game/GameRecords/GameEntity.h"

namespace zorvanek {

/// Every online game is a two-player game, whatever its record says.
inline constexpr int ONLINE_SEATS = 2;

/// Whether this version can show and open the game. Any player may write any game, so one that fails this
/// is taken for absent: it fills no slot, no search joins it and no card shows it.
///
/// A loaded record already has seat lists of one length and colours of known teams; this adds what the
/// record's format cannot know: the map, and seats that a match can be played in.
bool isPlayable(const GameEntity& game);

}  // namespace zorvanek
