#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace zorvanek::server {

/// Bounds the memory that all unfinished uploads and unread answers hold together. Small bodies are not
/// counted, so that games go on while somebody floods the server with large ones. What a body holds counts
/// against its client's address and, once known, its player: where the budget runs short, the party that
/// holds the most gives way to one that holds less, so that nobody can take it all before anybody else's
/// turn, from however many addresses or under however many names.
class BodyBudget {
    /// One whom the budget counts against: an address, as `partyOf` names it, or a signed-in player. The
    /// kind keeps a player apart from an address of the same name.
    struct Party {
        enum class Kind : bool { Address, Player };

        Kind kind;
        std::string name;  ///< empty for no one

        bool operator==(const Party&) const = default;
    };

public:
    /// What one exchange holds, until it ends.
    class Share {
    public:
        /// `address` names the client. `socket` is its connection, which the budget shuts down to take the
        /// share back; the share has to end before the socket is closed.
        Share(BodyBudget& budget, const std::string& address, int socket);
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share();

        /// From now on it counts against the player as well.
        void claim(const std::string& player);

        /// Holds a body of this size in place of what it held. False, holding what it held, without room.
        bool hold(std::size_t bytes);

        /// The upload is whole, and is about to be acted on: from now on the budget does not take it back,
        /// since its memory stays until then. False where the budget has taken it back already. The next
        /// `hold` ends it.
        bool seal();

    private:
        friend BodyBudget;

        BodyBudget& _budget;
        Party _address;
        Party _player;  // of no one while nobody has signed in
        int _socket;
        /// Changed under the budget's lock, by the budget too where it takes the share back. Its own thread
        /// reads them without the lock: a share that counts nothing is out of the budget's reach, so most
        /// exchanges never take the lock at all.
        std::atomic<std::size_t> _counted = 0;
        std::atomic<bool> _revoked = false;  // the budget took it back
        bool _sealed = false;                // under the budget's lock
    };

    /// Whether a body of this size counts: smaller ones are left out.
    static bool counts(std::size_t bytes);

private:
    struct PartyHash {
        std::size_t operator()(const Party& party) const;
    };
    using Holdings = std::unordered_map<Party, std::size_t, PartyHash>;

    void add(const Party& party, std::size_t bytes);
    void remove(const Party& party, std::size_t bytes);
    void count(Share& share, std::size_t bytes);
    /// What the more demanding of the share's parties holds.
    std::size_t heldBy(const Share& share) const;
    /// Shuts down the largest of the holds that it may take back of the party that holds the most, if that
    /// is more than `asking` holds, or else of the next. False where nobody gives way.
    bool revokeFor(std::size_t asking);

    std::mutex _mutex;
    std::size_t _held = 0;
    Holdings _byParty;
    std::unordered_set<Share*> _holding;  // the shares that hold counted bytes
};

}  // namespace zorvanek::server
