/*
 * Turns the service's game records into what the cards show. Both public functions walk a list in
 * order and pass each record through summarise(), which rejects unplayable ones; for the player's
 * own games stateOf() first works out the state.
 */
#include "Game/OnlinePlay/Cards/GameSummary.h"

#include "Game/BackendConnect/EntityManager.h"
#include "Game/BackendConnect/Playable.h"
#include "Game/Maps/MapManager.h"

namespace zorvanek {
namespace {

using State = GameSummary::State;

std::optional<GameSummary> summarise(const GameEntity& game, State state, const MapManager& maps)
{
    if (!isPlayable(game))
        return std::nullopt;
    GameSummary summary{.id = game.id, .map = maps.getMap(game.mapID), .state = state};
    // An invitation counts as unranked here even if its record is ranked, so its players carry no
    // league or rank.
    summary.ranked = game.ranked && state != State::Invitation;
    // False for finished games and while a seat is free, when leaving costs nothing.
    summary.underWay = (state == State::YourTurn || state == State::TheirTurn) && !game.hasFreeSeat();
    for (std::size_t seat = 0; seat < game.players.size(); ++seat) {
        GameSummary::Player player{game.playerNicknames[seat], TEAMS.at(game.colors[seat])};
        // The lists of standings may be shorter than the list of players. With three players and
        // two leagues, the third keeps an empty league and NOT_FOUND.
        if (summary.ranked && seat < game.playerLeagues.size() && seat < game.playerRanks.size()) {
            player.league = game.playerLeagues[seat];
            player.rank = game.playerRanks[seat];
        }
        summary.players.push_back(std::move(player));
    }
    return summary;
}

State stateOf(const GameEntity& game, const EntityManager& online)
{
    // A closed game that is not complete counts as a rejected invitation, whatever its status.
    if (!game.isOpen())
        return game.status == GAME_STATUS_COMPLETE ? State::GameOver : State::InviteRejected;
    // While a game waits for players, its first player may already move, so it is their turn until
    // they have done so. In other cases the service's own turn decides.
    const bool myTurn = game.status == GAME_STATUS_WAITING && online.amIFirstPlayer(game.id)
                            ? !online.hasPlayerTakenATurn(game.id)
                            : online.isItMyTurn(game.id);
    return myTurn ? State::YourTurn : State::TheirTurn;
}

}  // namespace

std::vector<GameSummary> summariseInvitations(const EntityManager& online, const MapManager& maps)
{
    std::vector<GameSummary> summaries;
    for (const GameEntity& game : online.invitedGames()) {
        if (std::optional<GameSummary> summary = summarise(game, State::Invitation, maps))
            summaries.push_back(std::move(*summary));
    }
    return summaries;
}

std::vector<GameSummary> summariseGames(const EntityManager& online, const MapManager& maps)
{
    std::vector<GameSummary> summaries;
    for (const GameEntity& game : online.games()) {
        std::optional<GameSummary> summary = summarise(game, stateOf(game, online), maps);
        // Games in which the player holds no seat are dropped.
        if (summary && game.seatOf(online.identity().id) != NOT_FOUND)
            summaries.push_back(std::move(*summary));
    }
    return summaries;
}

}  // namespace zorvanek
