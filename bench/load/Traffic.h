#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zorvanek::load {

using Seconds = std::chrono::duration<double>;

Seconds timeOf(const std::function<void()>& work);

/// A fixed number of requests over connections that each send the next as soon as they have an answer.
struct Traffic {
    int connections;
    int requests;
    std::function<std::string(int number)> compose;  ///< called from several threads
    std::size_t leastAnswerBytes = 0;

    /// The time from the first request to the last answer. Throws on an answer that is not a full 200.
    Seconds send(int port) const;
};

}  // namespace zorvanek::load
