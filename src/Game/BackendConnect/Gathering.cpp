/*
 * Works in two halves, each a chain of callbacks. start() clears the state and update() begins
 * reading links once the player's record is there; onLinks() loads their games page by page until
 * doneGatheringGames() hands the chosen ones to GameList. Only then are invitations read, because
 * the free slots are counted from that list. The hub attached at the start is told how each half
 * ended.
 */
#include "Game/BackendConnect/Gathering.h"

#include "Game/BackendConnect/InviteAnswer.h"
#include "Game/BackendConnect/Playable.h"
#include "Records/Ids.h"

#include <algorithm>

namespace zorvanek {
namespace {

std::vector<std::string> gameIDsOf(const auto& records)
{
    std::vector<std::string> ids;
    ids.reserve(records.size());
    for (const auto& record : records)
        ids.push_back(record.gameID);
    return ids;
}

/// A load that the service answered by saying that there is no such game.
bool isAbsent(const Loaded<GameEntity>& answer)
{
    return !answer.record && answer.error.empty();
}

}  // namespace

void Gathering::start()
{
    // Answers still due to an earlier gathering would otherwise add their games to the state
    // cleared below.
    cancelCallbacks();
    _hub = _context.hub;
    _games.clear();
    _loaded.clear();
    _askedGames.clear();
    _absentGames.clear();
    _waitingForPlayer = true;
    update();
}

void Gathering::update()
{
    // The limits on open games are in the player's record.
    if (!_waitingForPlayer || !_account.record())
        return;
    // Lowered before the request, so that repeated calls of update() start only one reading.
    _waitingForPlayer = false;
    _context.store.readPages<GamePlayerEntity>({.playerID = _context.identity.id}, "playerID", *this,
                                               std::bind_front(&Gathering::onLinks, this));
}

void Gathering::loadGames(const std::vector<std::string>& gameIDs,
                          std::function<void(const LoadedGames&)> done)
{
    // With nothing to load no answer would ever bring the count to zero, so `done` is called
    // directly.
    if (gameIDs.empty())
        return done({});
    // Shared by the callbacks of one call, which keep it alive until the last has answered.
    struct Batch {
        LoadedGames games;
        std::size_t unanswered;
        std::function<void(const LoadedGames&)> done;
    };
    const auto batch =
        std::make_shared<Batch>(Batch{LoadedGames(gameIDs.size()), gameIDs.size(), std::move(done)});
    for (std::size_t i = 0; i < gameIDs.size(); ++i) {
        _context.store.load<GameEntity>(gameIDs[i], *this,
                                        [this, batch, i](const Loaded<GameEntity>& loaded) {
                                            // Answers may come in any order, and each goes to the
                                            // place of its id. For three ids answered as 2, 0, 1,
                                            // the answer for 1 brings the count to zero and hands
                                            // over the whole list. If the hub has gone by then,
                                            // the chain stops here.
                                            batch->games[i] = loaded;
                                            if (--batch->unanswered == 0 && _hub)
                                                batch->done(batch->games);
                                        });
    }
}

bool Gathering::isOwnLink(const GamePlayerEntity& link) const
{
    return records::isId(link.gameID) && link.playerID == _context.identity.id;
}

void Gathering::onLinks(const Found<GamePlayerEntity>& page, const RecordStore::NextPage& next)
{
    if (!_hub)
        return;
    if (!page.error.empty()) {
        _hub->setGamesFailed();
        return reportIfUnreachable(_hub, page.error);
    }
    // Holds repeated links too, since each link to an absent game is to be deleted. Links to A, B,
    // A give A, B, A here, but only A, B in `firsts`.
    std::vector<GamePlayerEntity> own;
    std::vector<GamePlayerEntity> firsts;  // the first link of each game, which it is loaded by
    std::ranges::copy_if(page.records, std::back_inserter(own), std::bind_front(&Gathering::isOwnLink, this));
    for (const GamePlayerEntity& link : own) {
        // The set outlasts the page, so a game asked for on an earlier page is not loaded again.
        if (_askedGames.insert(link.gameID).second)
            firsts.push_back(link);
    }
    loadGames(gameIDsOf(firsts), [this, own, firsts, next](const LoadedGames& loaded) {
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            // loadGames() keeps the order of the ids, so answer i belongs to firsts[i].
            if (isAbsent(loaded[i]))
                _absentGames.insert(firsts[i].gameID);
            _loaded.push_back(loaded[i]);
        }
        // Has to follow the loop that fills _absentGames. As that set also covers earlier pages, a
        // later link to the same absent game is deleted without another load.
        dropLinksToAbsentGames(own);
        // As many games as one page of links would list, if nothing were passed over.
        if (next && countListed() < BackendClient::QUERY_LIMIT)
            return next();
        // Reached when the pages run out or enough games are listed.
        doneGatheringGames();
    });
}

void Gathering::dropLinksToAbsentGames(const std::vector<GamePlayerEntity>& links)
{
    for (const GamePlayerEntity& link : links) {
        if (_absentGames.contains(link.gameID))
            _context.store.remove(link, *this, {});
    }
}

int Gathering::countListed() const
{
    return static_cast<int>(std::ranges::count_if(_loaded, [this](const Loaded<GameEntity>& answer) {
        return answer.record && isListed(*answer.record);
    }));
}

void Gathering::doneGatheringGames()
{
    // Counted down as open games are kept. The record can be read because update() starts no
    // reading without it.
    int customSlots = _account.record()->customGameLimit();
    int rankedSlots = _account.record()->rankedGameLimit();
    std::vector<GameEntity> kept;
    for (const Loaded<GameEntity>& answer : _loaded) {
        const std::optional<GameEntity>& game = answer.record;
        if (!game || !isListed(*game) || findGame(kept, game->id))
            continue;
        // Only open games use a slot, each from its own kind. With two custom slots, the third
        // open custom game brings the count to -1 and is passed over, while finished games are
        // still kept. The order of the links decides who gets a slot.
        if (game->isOpen() && --(game->ranked ? rankedSlots : customSlots) < 0)
            continue;
        kept.push_back(*game);
        kept.back().dateSortVal = game->updateDate;
    }
    // Stable, so games of equal status stay in the order of their links.
    std::ranges::stable_sort(kept, {}, &GameEntity::status);
    _games.prepend(std::move(kept));
    _hub->setGamesGathered();
    gatherInvites();
}

bool Gathering::isListed(const GameEntity& game) const
{
    return game.status != GAME_STATUS_REJECTED && isPlayable(game) &&
           game.seatOf(_context.identity.id) != NOT_FOUND;
}

bool Gathering::isJoinable(const GameEntity& game) const
{
    return game.isOpen() && game.hasFreeSeat() && isPlayable(game) &&
           game.seatOf(_context.identity.id) == NOT_FOUND;
}

std::size_t Gathering::freeCustomSlots() const
{
    // An invitation already taken counts as a slot, as accepting it would need one: a limit of 5
    // with three incomplete games and one invitation leaves 1. The lower bound of 0 matters,
    // because a negative number would turn into a huge size.
    const int inUse = _games.countIncomplete(/*ranked=*/false) + static_cast<int>(_invites.size());
    return static_cast<std::size_t>(std::max(0, _account.record()->customGameLimit() - inUse));
}

void Gathering::gatherInvites()
{
    _invites.clear();
    _invitedGames.clear();
    _offered.clear();
    _moreInvites = {};
    if (freeCustomSlots() == 0)
        return _hub->setInvitesGathered();
    const InviteEntity open{.invitedID = _context.identity.id, .status = INVITE_STATUS_OPEN};
    _context.store.readPages<InviteEntity>(open, "invitedIDAndStatus", *this,
                                           std::bind_front(&Gathering::onInvites, this));
}

bool Gathering::isOpenToMe(const InviteEntity& invite) const
{
    return records::isId(invite.gameID) && invite.invitedID == _context.identity.id &&
           invite.status == INVITE_STATUS_OPEN;
}

void Gathering::onInvites(Found<InviteEntity> page, RecordStore::NextPage next)
{
    if (!_hub)
        return;
    if (!page.error.empty())
        return _hub->setInvitesFailed();

    std::erase_if(page.records, std::not_fn(std::bind_front(&Gathering::isOpenToMe, this)));
    std::ranges::stable_sort(page.records, std::greater(), &InviteEntity::dateTime);
    // Only the new page is sorted, before it is appended, so positions already worked through do
    // not move. Taking then begins at the page's first invitation.
    const std::size_t first = _offered.size();
    std::ranges::move(page.records, std::back_inserter(_offered));
    _moreInvites = std::move(next);
    takeInvites(first);
}

void Gathering::takeInvites(std::size_t next)
{
    // With two free slots and five offers, 0 and 1 are loaded first. If only one can be joined,
    // one slot is left and the next call takes offer 2. `next` never passes the end, so the
    // subtraction cannot wrap.
    const std::size_t count = std::min(freeCustomSlots(), _offered.size() - next);
    if (count == 0) {
        // Emptied before the call, because onInvites() stores the following page in the same
        // member.
        if (freeCustomSlots() > 0 && _moreInvites)
            return std::exchange(_moreInvites, {})();
        return _hub->setInvitesGathered();
    }
    const std::vector batch(_offered.begin() + static_cast<std::ptrdiff_t>(next),
                            _offered.begin() + static_cast<std::ptrdiff_t>(next + count));
    loadGames(gameIDsOf(batch), [this, batch, next](const LoadedGames& games) {
        for (std::size_t i = 0; i < games.size(); ++i) {
            // Both lists grow together, so an invitation and its game share an index. A load that
            // failed with an error leaves the invitation open and unshown.
            if (games[i].record && isJoinable(*games[i].record)) {
                _invites.push_back(batch[i]);
                _invitedGames.push_back(*games[i].record);
            } else if (isAbsent(games[i])) {
                // It would take up a slot for ever, and its game can never come back.
                answerInvite(_context.store, batch[i], INVITE_STATUS_REJECTED, *this);
            }
        }
        // Advances by all that were loaded, not by those accepted, so no offer is tried twice and
        // the calls come to an end.
        takeInvites(next + batch.size());
    });
}

}  // namespace zorvanek
