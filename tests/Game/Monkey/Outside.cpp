/*
 * Plays the part of the world beyond the application: a server that comes and goes, and an
 * opponent who is a second client of it. The opponent reads its lists with gather(), acts, and
 * then calls settle(). Moves are worked out on an OnlineMatch rebuilt from the stored game, so the
 * opponent plays by the same rules as the application. While the server is down, every act returns
 * without effect.
 */
#include "Game/Monkey/Outside.h"

#include "Game/BackendConnect/OnlineWorld.h"
#include "Game/Maps/MapManager.h"
#include "Game/OnlinePlay/Match/OnlineMatch.h"
#include "Support/Boards.h"

namespace zorvanek::test {
namespace {

OnlineMatch matchOf(const GameEntity& game)
{
    // The maps are loaded once and shared by all later calls.
    static const MapManager maps;
    return {maps.getMap(game.mapID)->layout, game};
}

void checkTurns(const GameEntity& game)
{
    // Starts from a match that has only the map and replays the stored moves up to the current
    // turn. With a turn number of 3, three moves must be found, and the match must not be over
    // before the last of them. At turn 0 there is nothing to check.
    for (OnlineMatch match = matchOf({.mapID = game.mapID}); match.turnCount() < game.currentTurnNumber;) {
        const std::optional<Move> move = match.nextStoredMove(game);
        if (!move || match.over())
            throw std::runtime_error("an illegal move has been stored");
        match.playTurn(move);
    }
}

}  // namespace

// The opponent signs in under a nickname with braces, angle brackets, quotes and wide letters, so
// every screen that shows it has to cope with them.
Outside::Outside(Chance& chance)
    : _chance(chance),
      _opponent(std::make_unique<OnlineClient>(server.port(),
                                               OnlineIdentity{OPPONENT, "{} <Жёлтый> \"WWWWWWWWWWWWWWWW\""}))
{
    _opponent->settle();
}

Outside::~Outside() = default;

void Outside::setServerUp(bool up)
{
    // Stores the new state and compares it with the old one, so asking for the present state
    // neither starts nor stops anything.
    if (std::exchange(_serverUp, up) == up)
        return;
    if (up)
        server.start();
    else if (_chance.oneIn(2))
        server.kill();
    else
        server.stop();
}

void Outside::gather()
{
    _opponent->closeScreens();
    _opponent->gather();
    _opponent->heard();
}

void Outside::answer()
{
    if (!_serverUp)
        return;
    OnlineClient& opponent = *_opponent;
    gather();
    // Goes through a copy, because accepting or rejecting may change the client's own list. The
    // same holds for the games below.
    for (const InviteEntity& invite : std::vector(opponent->invites())) {
        if (_chance.oneIn(4))
            opponent->rejectInvite(invite.gameID);
        else
            opponent->pushInviteGameToActiveList(invite.gameID);
        opponent.settle();
    }
    // Read after the invitations have settled, so a game accepted just now can already be among
    // them.
    for (const GameEntity& game : std::vector(opponent->games())) {
        checkTurns(game);
        if (!game.isOpen())
            opponent->removeGame(game.id);
        else if (!game.hasFreeSeat() && _chance.oneIn(25))
            opponent->surrenderGameByID(game.id);
        else if (opponent->isItMyTurn(game.id))
            move(game);
        opponent.settle();
    }
}

void Outside::move(const GameEntity& game)
{
    OnlineClient& opponent = *_opponent;
    OnlineMatch match = matchOf(game);
    opponent.openMatch(game.id);
    if (!match.over()) {
        const Move move = randomMove(_chance, match.match());
        // Played on the local match first, so over() already tells the server whether this move
        // ends the game.
        match.playTurn(move);
        opponent.play(static_cast<int>(move.type), move.location, match.over());
    }
    // Also reached without a move, when the stored game was over before the opponent's turn.
    if (match.over())
        opponent->endGame(match.results(game));
}

void Outside::seekGame(bool ranked)
{
    if (!_serverUp)
        return;
    OnlineClient& opponent = *_opponent;
    gather();
    ranked ? opponent->findRankedGames() : opponent->findRandomGames();
    opponent.settle();
    // Opens a game of its own only if there was none to join. The + 1 lets the last small map be
    // drawn too, and the game is either ranked or random, never both.
    if (!(ranked ? opponent->foundRankedGameToJoin() : opponent->foundRandomGameToJoin()))
        opponent->addGame(OnlineMatch::SEATS, {}, _chance.below(MapManager::END_SMALL_INDEX + 1), ranked,
                          !ranked);
    opponent.settle();
}

void Outside::invite(const std::string& playerID)
{
    if (!_serverUp)
        return;
    OnlineClient& opponent = *_opponent;
    opponent->addGame(OnlineMatch::SEATS, {playerID}, _chance.below(MapManager::END_LARGE_INDEX + 1),
                      /*ranked=*/false, /*random=*/false);
    opponent.settle();
}

void Outside::withdraw(const std::string& gameID)
{
    if (!_serverUp)
        return;
    gather();
    (*_opponent)->removeGame(gameID);
    _opponent->settle();
}

void Outside::surrender(const std::string& gameID)
{
    if (!_serverUp)
        return;
    gather();
    (*_opponent)->surrenderGameByID(gameID);
    _opponent->settle();
}

void Outside::playOn(const std::string& gameID, int spared)
{
    // The game may be unknown to the server, and then there is nothing to edit.
    if (!_serverUp || api.get(pathOf<GameEntity>(gameID)).status != 200)
        return;
    edit<GameEntity>(gameID, [&](GameEntity& game) {
        if (game.status != GAME_STATUS_BEGUN)
            return;
        std::vector<Move> moves;
        // Plays the match to its end at random on a copy, then stores all but the last `spared`
        // moves. Of 10 moves with 2 spared, 8 are taken. With 1 move and 2 spared, the signed
        // count gives -1 and none is taken.
        for (OnlineMatch match = matchOf(game); !match.over();)
            match.playTurn(moves.emplace_back(randomMove(_chance, match.match())));
        for (int turn = 0; turn < std::ssize(moves) - spared; ++turn)
            game.takeTurn(static_cast<int>(moves[turn].type), moves[turn].location);
    });
}

void Outside::editPlayer(const std::string& playerID, const std::function<void(PlayerEntity&)>& change)
{
    // `change` is not called when the server is down or does not know the player.
    if (_serverUp && api.get(pathOf<PlayerEntity>(playerID)).status == 200)
        edit<PlayerEntity>(playerID, change);
}

}  // namespace zorvanek::test
