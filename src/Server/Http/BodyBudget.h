#pragma once

#include <atomic>
#include <cstddef>

namespace zorvanek::server {

/// Bounds the memory that all unfinished uploads and unread answers hold together. Small bodies are not
/// counted, so that games go on while somebody floods the server with large ones.
class BodyBudget {
public:
    /// What one exchange holds, until it ends.
    class Share {
    public:
        explicit Share(BodyBudget& budget) : _budget(budget) {}
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { _budget._held -= _counted; }

        /// Gives back what it held and asks for a body of this size. False, holding nothing, without room.
        bool resize(std::size_t bytes);

    private:
        BodyBudget& _budget;
        std::size_t _counted = 0;
    };

private:
    std::atomic<std::size_t> _held = 0;
};

}  // namespace zorvanek::server
