#pragma once

#include "Game/BackendConnect/StoredRecords.h"
#include "Game/Monkey/Chance.h"

#include <memory>

namespace zorvanek {
struct GameEntity;
struct PlayerEntity;
}  // namespace zorvanek

namespace zorvanek::test {

class OnlineClient;

/// The world beyond the monkey's device: the real server, and an opponent with a client of its own. While
/// the server is down, nothing else here does anything.
class Outside : private StoredRecords {
public:
    static constexpr const char* OPPONENT = "rival";

    explicit Outside(Chance& chance);
    ~Outside();

    std::string url() const { return server.url(); }
    bool serverUp() const { return _serverUp; }
    void setServerUp(bool up);

    /// The opponent answers its invitations and moves in its games, and now and then gives one up.
    void answer();
    /// It waits for anybody, or takes the seat of whoever is waiting.
    void seekGame(bool ranked);
    void invite(const std::string& playerID);
    void withdraw(const std::string& gameID);
    void surrender(const std::string& gameID);

    /// Plays both sides of a begun game, as if from another device, until `spared` turns before its end.
    void playOn(const std::string& gameID, int spared);
    void editPlayer(const std::string& playerID, const std::function<void(PlayerEntity&)>& change);

private:
    void gather();
    void move(const GameEntity& game);

    Chance& _chance;
    bool _serverUp = true;
    std::unique_ptr<OnlineClient> _opponent;
};

}  // namespace zorvanek::test
