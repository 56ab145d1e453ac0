/*
 * Gives the screens one object to call and passes their calls on to the component that does the
 * work. The components share one OnlineContext, which holds the identity, the friends and the
 * attached hub, and reach each other through references set at construction. Waiting work moves on
 * in update(), which has to run each frame. Queries by game id search the gathered lists, and
 * those on the current game fall back to a blank record.
 */
#include "Game/BackendConnect/EntityManager.h"

#include "Game/BackendConnect/Booking.h"
#include "Game/BackendConnect/FriendList.h"
#include "Game/BackendConnect/GameSearch.h"
#include "Game/BackendConnect/Gathering.h"

#include <algorithm>

namespace zorvanek {
namespace {

// The pointer leads into the given list and is good only until that list changes. It is null for
// an id without an invitation, so accepting or rejecting such an id does nothing and the hub hears
// nothing.
const InviteEntity* findInvite(const std::vector<InviteEntity>& invites, const std::string& gameID)
{
    const auto invite = std::ranges::find(invites, gameID, &InviteEntity::gameID);
    return invite == invites.end() ? nullptr : &*invite;
}

std::vector<int> lastOf(const std::vector<int>& list, int count)
{
    // Clamped so that the start never lies before the list: of {4, 7, 9}, a count of 2 gives {7,
    // 9}, a count of 5 the whole list, and 0 or less an empty one.
    return {list.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list)), list.end()};
}

}  // namespace

// Members are built in this order and destroyed in reverse. The components take references to
// members above them, so each must stay below all that it is given. As an Owner, the struct also
// stands for this object in requests such as the one in refreshPlayer().
struct EntityManager::Components : Owner {
    explicit Components(OnlineSetup setup) : context(std::move(setup)) {}

    OnlineContext context;
    std::optional<BackendPlayer> player;
    PlayerAccount account{context};
    FriendList friends{context};
    PushSender push{context, account};
    GameList games{context};
    Gathering gathering{context, account, games};
    Seating seating{context, account, games, push};
    GameSearch randomSearch{Seating::Join::Random, context, account, seating};
    GameSearch rankedSearch{Seating::Join::Ranked, context, account, seating};
    MatchLink match{context, games, push};
    Ladder ladder{context, account};
    Booking booking{context, account, games, match, push, ladder};
};

EntityManager::EntityManager(OnlineSetup setup) : _parts(std::make_unique<Components>(std::move(setup))) {}

// Defined here, where Components is complete, because unique_ptr has to delete it.
EntityManager::~EntityManager() = default;

void EntityManager::update()
{
    _parts->gathering.update();
    _parts->push.update();
    _parts->booking.update();
    _parts->games.tellUnlisted();
}

void EntityManager::attachHub(HubListener& hub, const Owner& owner)
{
    _parts->context.hub = {hub, owner};
}

void EntityManager::attachMatch(MatchListener& match, const Owner& owner)
{
    _parts->match.open(match, owner);
}

const OnlineIdentity& EntityManager::identity() const
{
    return _parts->context.identity;
}

void EntityManager::setCurrentPlayer()
{
    // refreshPlayerEntity() takes a filled player as the sign that a login has been made. The
    // friends are checked here and again in reloadPlayerFriends(), so the check runs whichever of
    // login and list comes last.
    _parts->player = _parts->context.backend.session().currentPlayer();
    _parts->account.loadOrCreate();
    _parts->friends.checkIfPlayersHaveZorvanek();
}

const BackendPlayer* EntityManager::currentPlayer() const
{
    return _parts->player ? &*_parts->player : nullptr;
}

const PlayerEntity* EntityManager::currentPlayerEntity() const
{
    return _parts->account.record();
}

void EntityManager::refreshPlayerEntity()
{
    _parts->account.refresh();
    // Where the load at the login failed, there is nothing to refresh, and every gathering would wait in
    // vain.
    if (_parts->player)
        _parts->account.loadOrCreate();
}

void EntityManager::refreshPlayer()
{
    // The callback ignores its text, so the caller learns nothing of the outcome from it.
    _parts->context.backend.session().refreshPlayer(*_parts, [](const std::string&) {});
}

void EntityManager::saveCurrentPlayer()
{
    _parts->account.saveNickname();
}

const std::vector<PlayerRecord>& EntityManager::players() const
{
    return _parts->context.friends;
}

void EntityManager::reloadPlayerFriends(std::vector<PlayerRecord> friends)
{
    _parts->context.friends = std::move(friends);
    _parts->friends.checkIfPlayersHaveZorvanek();
}

void EntityManager::setPushNotificationServerAddress()
{
    _parts->push.loadRelaysWhenSignedIn();
}

void EntityManager::setPlayerAPNSTokenID()
{
    _parts->push.publishTokenWhenKnown();
}

void EntityManager::gatherGamesFromPlayerID()
{
    _parts->gathering.start();
}

const std::vector<GameEntity>& EntityManager::games() const
{
    return _parts->games.games();
}

const std::vector<InviteEntity>& EntityManager::invites() const
{
    return _parts->gathering.invites();
}

const std::vector<GameEntity>& EntityManager::invitedGames() const
{
    return _parts->gathering.invitedGames();
}

const GameEntity* EntityManager::findInvitedGameFromID(const std::string& gameID) const
{
    return findGame(invitedGames(), gameID);
}

int EntityManager::getTotalNumberIncompleteGames() const
{
    return _parts->games.countIncomplete(/*ranked=*/false);
}

int EntityManager::getTotalNumberIncompleteRankedGames() const
{
    return _parts->games.countIncomplete(/*ranked=*/true);
}

bool EntityManager::isItMyTurn(const std::string& gameID) const
{
    // Only the listed games are searched, so a game found just among the invitations gives false.
    const GameEntity* game = findGame(games(), gameID);
    return game && game->seatOf(identity().id) == game->activePlayerIndex;
}

bool EntityManager::amIFirstPlayer(const std::string& gameID) const
{
    const GameEntity* game = findGame(games(), gameID);
    return game && game->seatOf(identity().id) == 0;
}

bool EntityManager::hasPlayerTakenATurn(const std::string& gameID) const
{
    const GameEntity* game = findGame(games(), gameID);
    if (!game)
        game = findInvitedGameFromID(gameID);
    if (!game)
        return true;
    const int seat = game->seatOf(identity().id);
    // Holds as long as the seats move in the order 0, 1, 2: seat 1 has not moved while the turn
    // number is 1, and has from 2 on. A game in which this player has no seat gives false.
    return seat != NOT_FOUND && game->currentTurnNumber > seat;
}

bool EntityManager::haveAllPlayersJoinedGame(const std::string& gameID) const
{
    const GameEntity* game = findGame(games(), gameID);
    return game && !game->hasFreeSeat();
}

void EntityManager::pushInviteGameToActiveList(const std::string& gameID)
{
    if (const InviteEntity* invite = findInvite(invites(), gameID))
        _parts->seating.accept(*invite);
}

void EntityManager::rejectInvite(const std::string& gameID)
{
    if (const InviteEntity* invite = findInvite(invites(), gameID))
        _parts->seating.reject(*invite);
}

void EntityManager::removeGame(const std::string& gameID)
{
    _parts->seating.removeGame(gameID);
}

void EntityManager::surrenderGameByID(const std::string& gameID)
{
    _parts->games.surrender(gameID);
}

void EntityManager::addGame(int numOfPlayers, const std::vector<std::string>& invitedIDs, int mapID,
                            bool ranked, bool random)
{
    _parts->seating.addGame(numOfPlayers, invitedIDs, mapID, ranked, random);
}

void EntityManager::findRandomGames()
{
    _parts->randomSearch.start();
}

void EntityManager::findRankedGames()
{
    _parts->rankedSearch.start();
}

bool EntityManager::seekingRandomGame() const
{
    return _parts->randomSearch.seeking();
}

bool EntityManager::seekingRankedGame() const
{
    return _parts->rankedSearch.seeking();
}

bool EntityManager::foundRandomGameToJoin() const
{
    return _parts->randomSearch.found();
}

bool EntityManager::foundRankedGameToJoin() const
{
    return _parts->rankedSearch.found();
}

void EntityManager::setCurrentGameIndex(const std::string& gameID)
{
    _parts->games.setCurrent(gameID);
}

int EntityManager::currentGameIndex() const
{
    const GameEntity* game = _parts->games.current();
    // The subtraction needs current() to point into the very vector that games() returns; the
    // third game gives 2.
    return game ? static_cast<int>(game - games().data()) : NOT_FOUND;
}

const GameEntity& EntityManager::currentGame() const
{
    // Static, because a reference to it is returned and must outlive the call. It lets the getters
    // for the current game run without a null check.
    static const GameEntity none;
    const GameEntity* game = _parts->games.current();
    return game ? *game : none;
}

// Use the same count here and for the cell types, so that the entries of both results belong to
// the same turns.
std::vector<int> EntityManager::getSubsetOfTurnLocationsForCurrentGame(int count) const
{
    return lastOf(currentGame().turnLocations, count);
}

std::vector<int> EntityManager::getSubsetOfTurnCellTypesForCurrentGame(int count) const
{
    return lastOf(currentGame().turnCellTypes, count);
}

std::string EntityManager::whoSurrenderedGame() const
{
    const int seat = whoSurrenderedGameIndex();
    return seat == NOT_FOUND ? std::string() : currentGame().players[seat];
}

void EntityManager::takeTurnForCurrentGame(int cellType, int location, bool gameOver)
{
    _parts->match.takeTurn(cellType, location, gameOver);
}

bool EntityManager::takingTurn() const
{
    return _parts->match.takingTurn();
}

void EntityManager::updateCurrentGameForTurns()
{
    _parts->match.poll(MatchLink::Poll::ForTurns);
}

void EntityManager::updateCurrentGameNotForTurns()
{
    _parts->match.poll(MatchLink::Poll::NotForTurns);
}

void EntityManager::surrenderCurrentGame()
{
    _parts->match.surrender();
}

void EntityManager::endGame(std::vector<OnlinePlayerRankData> results)
{
    // The id and the surrendered seat of the current game are taken at once, so a later change of
    // the current game does not redirect the results. Without a current game they are dropped, and
    // a second call before the booking starts replaces the first.
    _parts->booking.endGame(std::move(results));
}

bool EntityManager::bookingPending() const
{
    // In the client that books, this stays true until the change that marks the game as booked has
    // been answered; in others, until their claim has failed.
    return _parts->booking.pending();
}

bool EntityManager::calculatingRanks() const
{
    // Only ranked games start a rating chain, so booking a custom game never makes this true.
    return _parts->booking.calculatingRanks();
}

void EntityManager::generateCurrentLadder()
{
    _parts->ladder.generate();
}

const std::vector<PlayerEntity>& EntityManager::currentLadder() const
{
    return _parts->ladder.current();
}

// Not a plain query: it uses up the news and updates what the two getters below return, so read
// them after this call.
LeagueNews EntityManager::checkForLeague()
{
    return _parts->ladder.checkForLeague();
}

std::string EntityManager::currentLeague2Player() const
{
    return _parts->ladder.lastSeenLeague();
}

int EntityManager::currentRank2Player() const
{
    return _parts->ladder.lastSeenRank();
}

}  // namespace zorvanek
