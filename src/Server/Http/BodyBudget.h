#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zorvanek::server {

/// Bounds the memory that all unfinished uploads and unread answers hold together. Small bodies are not
/// counted, so that games go on while somebody floods the server with large ones. The uploads of one
/// address may hold only a share of it, so that one client cannot take it all before anybody else's turn.
class BodyBudget {
public:
    /// What one exchange holds, until it ends.
    class Share {
    public:
        /// `address` names the client; uploads from the same one share their part of the budget.
        Share(BodyBudget& budget, std::string address) : _budget(budget), _address(std::move(address)) {}
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { _budget.giveBack(*this); }

        /// Gives back what it held and asks for an upload of this size, which counts against the client's
        /// part as well. False, holding nothing, without room.
        bool holdUpload(std::size_t bytes) { return _budget.hold(*this, bytes, true); }

        /// Gives back what it held and asks for an answer of this size. False, holding nothing, without room.
        bool holdAnswer(std::size_t bytes) { return _budget.hold(*this, bytes, false); }

    private:
        friend BodyBudget;

        BodyBudget& _budget;
        std::string _address;
        std::size_t _counted = 0;
        bool _upload = false;  // what it holds counts against its address
    };

private:
    bool hold(Share& share, std::size_t bytes, bool upload);
    void giveBack(Share& share);

    std::mutex _mutex;
    std::size_t _held = 0;
    std::unordered_map<std::string, std::size_t> _uploadsByAddress;
};

}  // namespace zorvanek::server
