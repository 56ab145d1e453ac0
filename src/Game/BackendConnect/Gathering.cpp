#include "Game/BackendConnect/Gathering.h"

#include "Game/BackendConnect/InviteAnswer.h"
#include "Game/BackendConnect/Playable.h"

#include <algorithm>
#include <map>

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

}  // namespace

void Gathering::start()
{
    cancelCallbacks();
    _hub = _context.hub;
    _games.clear();
    _waitingForPlayer = true;
    update();
}

void Gathering::update()
{
    // The limits on open games are in the player's record.
    if (!_waitingForPlayer || !_account.record())
        return;
    _waitingForPlayer = false;
    _context.store.query<GamePlayerEntity>("playerID", _context.identity.id, *this,
                                           std::bind_front(&Gathering::onLinks, this));
}

void Gathering::loadGames(const std::vector<std::string>& gameIDs,
                          std::function<void(const LoadedGames&)> done)
{
    if (gameIDs.empty())
        return done({});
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
                                            batch->games[i] = loaded;
                                            if (--batch->unanswered == 0 && _hub)
                                                batch->done(batch->games);
                                        });
    }
}

void Gathering::onLinks(const Found<GamePlayerEntity>& links)
{
    if (!_hub)
        return;
    if (links.error.empty())
        return loadGames(gameIDsOf(links.records), [this, links = links.records](const LoadedGames& loaded) {
            dropDeadLinks(links, loaded);
            dropDuplicateLinks(links, loaded);
            doneGatheringGames(loaded);
        });
    _hub->setGamesFailed();
    reportIfUnreachable(_hub, links.error);
}

void Gathering::doneGatheringGames(const LoadedGames& loaded)
{
    int customSlots = _account.record()->customGames;
    int rankedSlots = _account.record()->rankedGames;
    std::vector<GameEntity> kept;
    for (const Loaded<GameEntity>& answer : loaded) {
        const std::optional<GameEntity>& game = answer.record;
        if (!game || !isListed(*game) || findGame(kept, game->id))
            continue;
        if (game->isOpen() && --(game->ranked ? rankedSlots : customSlots) < 0)
            continue;
        kept.push_back(*game);
        kept.back().dateSortVal = game->updateDate;
    }
    std::ranges::stable_sort(kept, {}, &GameEntity::status);
    _games.prepend(std::move(kept));
    _hub->setGamesGathered();
    gatherInvites();
}

void Gathering::dropDeadLinks(const std::vector<GamePlayerEntity>& links, const LoadedGames& loaded)
{
    for (std::size_t i = 0; i < links.size(); ++i) {
        const auto& [game, error] = loaded[i];
        if (error.empty() && !(game && isListed(*game)))
            _context.store.remove(links[i], *this, {});
    }
}

void Gathering::dropDuplicateLinks(const std::vector<GamePlayerEntity>& links, const LoadedGames& loaded)
{
    std::map<std::string, std::size_t> kept;  // by game id: the link that stays
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::optional<GameEntity>& game = loaded[i].record;
        if (!game || !isListed(*game))
            continue;
        const auto [at, first] = kept.try_emplace(links[i].gameID, i);
        if (first)
            continue;
        const std::string own = ownLinkID(*game, _context.identity.id);
        const auto rank = [&own](const GamePlayerEntity& link) {
            return std::pair(link.id != own, std::string_view(link.id));
        };
        std::size_t dropped = i;
        if (rank(links[dropped]) < rank(links[at->second]))
            std::swap(dropped, at->second);
        _context.store.remove(links[dropped], *this, {});
    }
}

bool Gathering::isListed(const GameEntity& game) const
{
    return game.status != GAME_STATUS_REJECTED && isPlayable(game) &&
           game.seatOf(_context.identity.id) != NOT_FOUND;
}

std::size_t Gathering::freeCustomSlots() const
{
    const int inUse = _games.countIncomplete(/*ranked=*/false) + static_cast<int>(_invites.size());
    return static_cast<std::size_t>(std::max(0, _account.record()->customGames - inUse));
}

void Gathering::gatherInvites()
{
    _invites.clear();
    _invitedGames.clear();
    _offered.clear();
    if (freeCustomSlots() == 0)
        return onInvites({});
    _context.store.query<InviteEntity>("invitedIDAndStatus",
                                       queryKey(_context.identity.id, INVITE_STATUS_CREATED), *this,
                                       std::bind_front(&Gathering::onInvites, this));
}

void Gathering::onInvites(Found<InviteEntity> found)
{
    if (!_hub)
        return;
    if (!found.error.empty())
        return _hub->setInvitesFailed();

    _offered = std::move(found.records);
    std::ranges::stable_sort(_offered, std::greater(), &InviteEntity::dateTime);
    takeInvites(0);
}

void Gathering::takeInvites(std::size_t next)
{
    const std::size_t count = std::min(freeCustomSlots(), _offered.size() - next);
    if (count == 0)
        return _hub->setInvitesGathered();
    const std::vector batch(_offered.begin() + static_cast<std::ptrdiff_t>(next),
                            _offered.begin() + static_cast<std::ptrdiff_t>(next + count));
    loadGames(gameIDsOf(batch), [this, batch, next](const LoadedGames& games) {
        for (std::size_t i = 0; i < games.size(); ++i) {
            const auto& [game, error] = games[i];
            if (game && isPlayable(*game)) {
                _invites.push_back(batch[i]);
                _invitedGames.push_back(*game);
            } else if (error.empty()) {
                answerInvite(_context.store, batch[i], INVITE_STATUS_REJECTED, *this);
            }
        }
        takeInvites(next + batch.size());
    });
}

}  // namespace zorvanek
