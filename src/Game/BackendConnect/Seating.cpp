/*
 * Creates, joins, declines and removes online games by changing records in a shared store, with
 * most outcomes handled in callbacks. Joining runs through takeSeat, which tests and changes the
 * stored game in one modification; accept builds on it and settles the invitation afterwards.
 * Removal first collects the player's links to the game, and withdraw then calls off a game that
 * is still open, closes its open invitations and deletes the links. The hub is captured when a
 * request starts and tested before it is told anything.
 */
#include "Game/BackendConnect/Seating.h"

#include "Game/BackendConnect/InviteAnswer.h"
#include "Game/BackendConnect/Playable.h"
#include "Platform/SecureRandom.h"

#include <limits>

namespace zorvanek {
namespace {

// Appends without naming a seat, which is why both callers run it straight after addPlayer. League
// and rank are added for ranked games only.
void addStanding(GameEntity& game, const PlayerEntity& player)
{
    game.playerScores.push_back(player.scores[game.gameType]);
    if (!game.ranked)
        return;
    game.playerLeagues.push_back(player.league2Player);
    game.playerRanks.push_back(player.ranks[GAME_TYPE_2_PLAYER]);
}

// A lost connection gets its own message, and any other error names the game. Without a hub
// nothing is reported.
void reportNotRemoved(const Attached<HubListener>& hub, const std::string& gameID, const std::string& error)
{
    if (hub && error == SERVICE_UNREACHABLE)
        hub->addInternetConnectivityError();
    else if (hub)
        hub->gameNotRemoved(gameID);
}

}  // namespace

void Seating::addGame(int numOfPlayers, const std::vector<std::string>& invitedIDs, int mapID, bool ranked,
                      bool random)
{
    const PlayerEntity* player = _account.record();
    if (!player)
        return;
    const OnlineIdentity& me = _context.identity;
    // One reading of the clock serves the game and its invitations, so their dates agree.
    const Timestamp now = _context.now();
    GameEntity game{.id = secureRandomHex(),
                    .mapID = mapID,
                    .numOfPlayers = numOfPlayers,
                    .league = ranked ? std::optional(player->league2Player) : std::nullopt,
                    .ranked = ranked,
                    .random = random,
                    .creationDate = now,
                    .updateDate = now};
    game.addPlayer(me.id, me.nickname);
    addStanding(game, *player);

    // The creation is queued and its answer is not awaited, so the game is linked, held and made
    // current at once from the local record.
    _context.store.create(game, Delivery::Queued, *this);
    _games.link(game);
    _games.hold(game);
    _games.setCurrent(game.id);
    // Nobody is invited by name to a ranked or random game, so invitedIDs is ignored for these.
    if (ranked || random)
        return;
    for (const std::string& invitedID : invitedIDs) {
        const InviteEntity invite{secureRandomHex(),  game.id, me.nickname, invitedID,
                                  INVITE_STATUS_OPEN, now};
        _context.store.create(invite, Delivery::Queued, *this);
        _push.sendPushNotificationWithPlayerLoad(invitedID,
                                                 "You're invited to a game with " + pushName(me.nickname));
    }
}

// A missing record counts as no seat, and so does a rejected game that still lists the player.
bool Seating::seatsMe(const Loaded<GameEntity>& game) const
{
    return game.record && game.record->status != GAME_STATUS_REJECTED &&
           game.record->seatOf(_context.identity.id) != NOT_FOUND;
}

void Seating::takeSeat(const std::string& gameID, Join join, OnJoined done)
{
    // Works on copies, since it may run after takeSeat has returned. All tests come before the
    // first change, so a refusal leaves the game as it was. The seatOf test keeps a player who
    // joins twice from filling two seats.
    const auto sitDown = [me = _context.identity, player = *_account.record(), join](GameEntity& game) {
        if (!game.isOpen() || !isPlayable(game) || !game.hasFreeSeat() || game.seatOf(me.id) != NOT_FOUND)
            return false;
        game.addPlayer(me.id, me.nickname);
        if (join != Join::Random)
            addStanding(game, player);
        return true;
    };
    const auto onAnswer = [this, gameID, done = std::move(done)](const Modified<GameEntity>& result) {
        // Asks whether the player sits in the game, not whether this call made the change. Where
        // sitDown refused because the player already had a seat, the answer still counts as
        // seated.
        const bool seated = seatsMe(result);
        if (seated) {
            _games.link(*result.record);
            _games.hold(*result.record);
            if (!_context.match)  // a late answer must not swap the game under an open match
                _games.setCurrent(gameID);
        } else if (!result.error.empty()) {
            // The store may have given the seat all the same, and then the opponent is waiting.
            _context.store.loadPatiently<GameEntity>(gameID, *this, [this](const Loaded<GameEntity>& game) {
                if (seatsMe(game))
                    _games.link(*game.record);
            });
        }
        // Runs for success and failure alike, and does not wait for the patient load above. A
        // caller may thus be told of an error although the game is linked later.
        done(seated, result);
    };
    // Only the store's answer tells whether the seat was won, so this change is not queued as the
    // others here are.
    _context.store.modify<GameEntity>(gameID, sitDown, Delivery::Confirmed, *this, onAnswer);
}

void Seating::accept(const InviteEntity& invite)
{
    takeSeat(invite.gameID, Join::Invited,
             [this, invite, hub = _context.hub](bool seated, const Loaded<GameEntity>& game) {
                 // After an error it is not known whether the seat was taken, so the invitation is
                 // left unanswered.
                 if (!game.error.empty()) {
                     if (hub && game.error == SERVICE_UNREACHABLE)
                         hub->addInternetConnectivityError();
                     else if (hub)
                         hub->inviteNotAccepted(invite.gameID);
                     return;
                 }
                 // An invitation to a game that is gone would take up a slot for ever. One to a game that
                 // cannot be joined now stays as it is, for its game may yet be mended, and no list shows it.
                 if (seated || !game.record)
                     answerInvite(_context.store, invite,
                                  seated ? INVITE_STATUS_ACCEPTED : INVITE_STATUS_REJECTED, *this);
                 if (hub && seated)
                     hub->launchGameInOnlinePlay(invite.gameID);
                 else if (hub)
                     hub->inviteNoLongerExists();
             });
}

void Seating::reject(const InviteEntity& invite)
{
    // Only a waiting game is called off, so declining late does not end a game that has moved on.
    // The invitation is closed either way.
    const auto callOff = [now = _context.now()](GameEntity& game) {
        if (game.status != GAME_STATUS_WAITING)
            return false;
        game.status = GAME_STATUS_REJECTED;
        game.updateDate = now;
        return true;
    };
    _games.change(invite.gameID, callOff, Delivery::Queued);
    answerInvite(_context.store, invite, INVITE_STATUS_REJECTED, *this);
}

void Seating::removeGame(const std::string& gameID)
{
    const std::string& me = _context.identity.id;
    // Anyone may write a link under any key: only the player's own links to the game are the player's.
    const auto isMine = [gameID, me](const GamePlayerEntity& link) {
        return link.gameID == gameID && link.playerID == me;
    };
    // The limit is the largest there is, because the player may have several links to one game and
    // each has to go.
    _context.store.collect<GamePlayerEntity>(
        {.gameID = gameID, .playerID = me}, "gameIDAndPlayerID", isMine,
        std::numeric_limits<std::size_t>::max(), *this,
        [this, gameID, hub = _context.hub](const Found<GamePlayerEntity>& links) {
            if (links.error.empty())
                return withdraw(gameID, links.records, hub);
            reportNotRemoved(hub, gameID, links.error);
        });
}

void Seating::withdraw(const std::string& gameID, const std::vector<GamePlayerEntity>& links,
                       const Attached<HubListener>& hub)
{
    if (links.empty()) {  // removed from another device meanwhile
        if (hub)
            hub->returnToOnlineGamesList();
        return;
    }
    // A game no longer open keeps its status, and merely loses this player's links.
    const auto callOff = [](GameEntity& game) {
        if (!game.isOpen())
            return false;
        game.status = GAME_STATUS_REJECTED;
        return true;
    };
    _games.change(gameID, callOff, Delivery::Queued);

    // Anyone may invite anyone to the game, so there may be several. Each is closed on its own, for the
    // server lets the player close only those that the player sent or received, and a refusal must leave the
    // others to close.
    const auto isOpenInvitation = [gameID](const InviteEntity& invite) {
        return invite.gameID == gameID && invite.status == INVITE_STATUS_OPEN;
    };
    _context.store.collect<InviteEntity>(
        {.gameID = gameID}, "gameID", isOpenInvitation, std::numeric_limits<std::size_t>::max(), *this,
        [this](const Found<InviteEntity>& invites) {
            for (const InviteEntity& invite : invites.records)
                answerInvite(_context.store, invite, INVITE_STATUS_REJECTED, *this);
        });

    // Shared by the callbacks of all the deletions, so that the hub hears once, after the last
    // answer. With three links, unanswered goes 3, 2, 1, 0; if the second deletion fails, its
    // error is kept and reported when the third has answered.
    struct Removal {
        std::size_t unanswered;
        std::string error;
    };
    // The full count is set before the first deletion is sent, so an early answer cannot bring it
    // to zero while links remain.
    const auto removal = std::make_shared<Removal>(Removal{links.size(), {}});
    for (const GamePlayerEntity& link : links) {
        _context.store.remove(link, *this, [gameID, hub, removal](const std::string& error) {
            if (removal->error.empty())
                removal->error = error;
            if (--removal->unanswered > 0 || !hub)
                return;
            if (removal->error.empty())
                hub->returnToOnlineGamesList();
            else
                reportNotRemoved(hub, gameID, removal->error);
        });
    }
}

}  // namespace zorvanek
