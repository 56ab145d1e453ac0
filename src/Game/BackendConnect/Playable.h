#pragma once

#include "Game/GameRecords/GameEntity.h"

namespace zorvanek {

/// Every online game is a two-player game, whatever its record says.
inline constexpr int ONLINE_SEATS = 2;
/// Far more turns than two players ever take. A game is replayed as it opens, and a longer log, which
/// only a forged record holds, would cost the player more than a frame.
inline constexpr int MAX_ONLINE_TURNS = 5'000;

/// Whether this version can show and open the game. Any player may write any game, so one that fails this
/// is taken for absent: it fills no slot, no search joins it and no card shows it.
///
/// A loaded record already has seat lists of one length and colours of known teams; this adds what the
/// record's format cannot know: the map, seats that a match can be played in, and a log that can be replayed.
bool isPlayable(const GameEntity& game);

}  // namespace zorvanek
