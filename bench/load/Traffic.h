#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace zorvanek::load {

using Seconds = std::chrono::duration<double>;

Seconds timeOf(const std::function<void()>& work);

/// How long each request waited for its answer, gathered from several threads.
class Waits {
public:
    void add(const std::vector<Seconds>& waits);

    /// The wait that this share of them does not exceed, such as 0.99.
    Seconds percentile(double share);

private:
    std::mutex _mutex;
    std::vector<Seconds> _waits;
};

/// A fixed number of requests over connections that each send the next as soon as they have an answer.
struct Traffic {
    int connections;
    int requests;
    std::function<std::string(int number)> compose;  ///< called from several threads
    std::size_t leastAnswerBytes = 0;
    Waits* waits = nullptr;  ///< where to record each request's wait, if anywhere

    /// The time from the first request to the last answer. Throws on an answer that is not a full 200.
    Seconds send(int port) const;
};

}  // namespace zorvanek::load
