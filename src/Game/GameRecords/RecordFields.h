/*
 * Pairs each stored property name with the member that holds it, one overload of visitFields per
 * record type. The visitor decides the direction: RecordJson.cpp passes a Writer to fill a JSON
 * object and a Reader to fill the record, so both go through the same names. A changed name makes
 * the Reader find nothing under the old one, and the member then keeps its default without any
 * error. The id is in none of these lists, because toJson and fromJson handle it themselves.
 */
#pragma once

#include "Game/GameRecords/GameEntity.h"
#include "Game/GameRecords/LeagueEntity.h"
#include "Game/GameRecords/LinkRecords.h"
#include "Game/GameRecords/PlayerEntity.h"
#include "Game/GameRecords/ServerEntity.h"

// The stored name of every property, listed once for both reading and writing. The derived query keys are
// no property of the game's: the shapes of Records derive them from these.

namespace zorvanek {

// The record is taken by non-const reference because a Reader assigns to it. The order of the
// calls does not show in the text, as nlohmann::json sorts the names of an object by default.
void visitFields(GameEntity& game, auto& field)
{
    field("gameType", game.gameType);
    field("mapID", game.mapID);
    field("version", game.version);
    field("numOfPlayers", game.numOfPlayers);
    field("status", game.status);
    field("league", game.league);
    field("ranked", game.ranked);
    field("creationDate", game.creationDate);
    field("updateDate", game.updateDate);
    field("activePlayerIndex", game.activePlayerIndex);
    field("mode", game.mode);
    field("currentTurnNumber", game.currentTurnNumber);
    field("players", game.players);
    field("turnPlayers", game.turnPlayers);
    // The two logs go through turnLog and not the plain call, so an unusable entry becomes
    // NOT_FOUND in its place and the entries after it keep their index.
    field.turnLog("turnLocations", game.turnLocations);
    field.turnLog("turnCellTypes", game.turnCellTypes);
    field("turnSurrenders", game.turnSurrenders);
    field("seenEndGame", game.seenEndGame);
    field("ranksCalculated", game.ranksCalculated);
    field("surrenders", game.surrenders);
    field("colors", game.colors);
    field("dateSortVal", game.dateSortVal);
    field("playerScores", game.playerScores);
    field("random", game.random);
    field("playerNicknames", game.playerNicknames);
    field("playerLeagues", game.playerLeagues);
    field("playerRanks", game.playerRanks);
}

void visitFields(PlayerEntity& player, auto& field)
{
    field("nickname", player.nickname);
    field("ranks", player.ranks);
    field("lastRanks", player.lastRanks);
    field("wins", player.wins);
    field("losses", player.losses);
    field("ties", player.ties);
    field("scores", player.scores);
    field("league2Player", player.league2Player);
    field("division2Player", player.division2Player);
    field("league3Player", player.league3Player);
    field("division3Player", player.division3Player);
    field("league4Player", player.league4Player);
    field("division4Player", player.division4Player);
    field("rankedGames", player.rankedGames);
    field("numCellsCreatedRanked", player.numCellsCreatedRanked);
    field("numCellsDestroyedRanked", player.numCellsDestroyedRanked);
    field("avgPercentBoardOwnedRanked", player.avgPercentBoardOwnedRanked);
    field("customGames", player.customGames);
    field("customGamesPlayed", player.customGamesPlayed);
    field("numCellsCreatedCustom", player.numCellsCreatedCustom);
    field("numCellsDestroyedCustom", player.numCellsDestroyedCustom);
    field("avgPercentBoardOwnedCustom", player.avgPercentBoardOwnedCustom);
    field("sortScore", player.sortScore);
    field("customWins", player.customWins);
    field("customLosses", player.customLosses);
    field("customTies", player.customTies);
    // The three parallel lists of a Rivals are stored as three properties of the player. Entry i
    // of each belongs to the same opponent, so they have to be written and read together.
    field("nemesesID", player.nemeses.ids);
    field("nemesesNickname", player.nemeses.nicknames);
    field("nemesesCount", player.nemeses.counts);
    field("dominateesID", player.dominatees.ids);
    field("dominateesNickname", player.dominatees.nicknames);
    field("dominateesCount", player.dominatees.counts);
    field("APNSTokenIDs", player.APNSTokenIDs);
}

void visitFields(GamePlayerEntity& link, auto& field)
{
    field("gameID", link.gameID);
    field("playerID", link.playerID);
}

void visitFields(InviteEntity& invite, auto& field)
{
    field("gameID", invite.gameID);
    field("invitingID", invite.invitingID);
    field("invitedID", invite.invitedID);
    field("status", invite.status);
    field("dateTime", invite.dateTime);
}

// Also serves JoinRandomGameEntity and JoinRankedGameEntity, which RecordJson.cpp encodes and
// decodes and which have no overload of their own here.
void visitFields(SeatClaim& claim, auto& field)
{
    field("gameID", claim.gameID);
    field("playerID", claim.playerID);
    field("dateTime", claim.dateTime);
}

void visitFields(LeagueEntity& league, auto& field)
{
    field("divisionTotals", league.divisionTotals);
}

void visitFields(ServerEntity& server, auto& field)
{
    field("serverAddress", server.serverAddress);
}

}  // namespace zorvanek
