#pragma once

#include "Game/BackendConnect/Ladder.h"

namespace zorvanek {

/// Books one ranked game for every seat: statistics and ratings, then leagues and divisions, then places.
///
/// It always ends. If a seat has no sound record nobody is rated; if a league has none, its would-be member
/// stays put.
class RatingChain : private Owner {
public:
    /// `onStored` is called once every seat's statistics, rating and league have been stored, or refused.
    RatingChain(OnlineContext& context, PlayerAccount& account, Ladder& ladder,
                std::vector<OnlinePlayerRankData> results, std::function<void(int change)> onOwnChange,
                std::function<void()> onStored);

    bool finished() const { return _unanswered == 0; }

private:
    /// Counts a request as unanswered until its callback has run. The last answer ends the chain.
    template <class Record>
    RecordStore::OnModified<Record> step(RecordStore::OnModified<Record> callback = {});

    void rateSeats();
    void leagueStep(const PlayerEntity& player);
    void moveInto(const PlayerEntity& player, const LeagueRank& reserved);
    void release(const LeagueRank& division);
    void markForRanking(const LeagueRank& division);

    OnlineContext& _context;
    PlayerAccount& _account;
    Ladder& _ladder;
    std::vector<OnlinePlayerRankData> _results;
    std::function<void(int change)> _onOwnChange;
    std::function<void()> _onStored;
    std::vector<int> _ratingsBefore;  // by seat
    std::vector<LeagueRank> _leaguesToRank;
    int _unanswered = 0;
};

}  // namespace zorvanek
