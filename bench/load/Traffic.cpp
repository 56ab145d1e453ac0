/*
 * Sends a fixed number of requests over many connections and times the whole exchange.
 * Traffic::send opens the connections, deals them out to at most three threads and runs drive in
 * each of them. The threads draw request numbers from one shared counter, so a faster thread
 * simply sends more. Each gathers its waits in a vector of its own and hands them to Waits in one
 * go, which keeps the lock out of the request loop.
 */
#include "Traffic.h"

#include "Support/HttpConnection.h"
#include "System/Descriptor.h"

#include <fmt/core.h>

#include <sys/epoll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <future>
#include <span>
#include <vector>

namespace zorvanek::load {
namespace {

constexpr int OK = 200;
/// Few, because they share the machine with the server.
constexpr int MAX_THREADS = 3;
constexpr int PATIENCE_MS = 30'000;
constexpr int EVENTS_PER_WAIT = 64;

using Connections = std::deque<test::HttpConnection>;

/// The sockets that have something to read, as the kernel keeps track of them.
struct ReadySockets {
    ReadySockets()
    {
        if (!file.isOpen())
            throw std::runtime_error("cannot watch the connections");
    }

    Descriptor file{epoll_create1(EPOLL_CLOEXEC)};
};

/// Keeps one request under way on each connection until all have been sent. Waiting costs as much as the
/// answers that came, not as much as the connections: with poll(), a thousand idle sockets cost the
/// generator more than the server spends on the loads.
void drive(const Traffic& traffic, Connections& connections, std::atomic<int>& sent)
{
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> sentAt(connections.size());
    std::vector<Seconds> waits;
    int underWay = 0;
    // Drawing from the shared counter means that no number is sent twice; a connection that draws
    // one past the end stays idle from then on. The request is composed before the clock is read,
    // so that composing it does not count as waiting.
    const auto sendNext = [&](std::size_t index) {
        if (const int number = sent++; number < traffic.requests) {
            const std::string request = traffic.compose(number);
            sentAt[index] = Clock::now();
            connections[index].send(request);
            ++underWay;
        }
    };

    const ReadySockets ready;
    for (std::size_t index = 0; index < connections.size(); ++index) {
        epoll_event watched{.events = EPOLLIN, .data = {.u64 = index}};
        // The index comes back with each event, which is how the loop below finds the connection
        // and its start time.
        epoll_ctl(ready.file.number(), EPOLL_CTL_ADD, connections[index].socket(), &watched);
        sendNext(index);
    }

    std::array<epoll_event, EVENTS_PER_WAIT> events{};
    while (underWay > 0) {
        const int count = epoll_wait(ready.file.number(), events.data(), events.size(), PATIENCE_MS);
        if (count <= 0)
            throw std::runtime_error("the server has stalled");
        for (const epoll_event& event : std::span(events).first(count)) {
            const std::size_t index = event.data.u64;
            const test::HttpAnswer answer = connections[index].receive();
            if (traffic.waits)
                waits.push_back(Clock::now() - sentAt[index]);
            if (answer.status != OK || answer.body.size() < traffic.leastAnswerBytes)
                throw std::runtime_error(fmt::format("bad answer: {} {:.80}", answer.status, answer.body));
            --underWay;
            sendNext(index);
        }
    }
    if (traffic.waits)
        traffic.waits->add(waits);
}

}  // namespace

Seconds timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

void Waits::add(const std::vector<Seconds>& waits)
{
    const std::lock_guard lock(_mutex);
    _waits.insert(_waits.end(), waits.begin(), waits.end());
}

Seconds Waits::percentile(double share)
{
    const std::lock_guard lock(_mutex);
    if (_waits.empty())
        return {};
    // The rank is cut to a whole index: of 300 waits, a share of 0.99 gives 0.99 * 299 = 296.01,
    // so index 296. The share must lie between 0 and 1.
    const auto rank =
        _waits.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(_waits.size() - 1));
    std::ranges::nth_element(_waits, rank);
    return *rank;
}

Seconds Traffic::send(int port) const
{
    std::vector<Connections> groups(std::min(connections, MAX_THREADS));
    // Dealt in turn, so that group sizes differ by one at most: five connections make groups of 2,
    // 2 and 1. They are opened here, ahead of the timing.
    for (int number = 0; number < connections; ++number)
        groups[number % groups.size()].emplace_back(port, test::clientAddress(number));

    return timeOf([&] {
        std::atomic<int> sent = 0;
        std::vector<std::future<void>> threads;
        threads.reserve(groups.size());
        for (Connections& group : groups)
            threads.push_back(std::async(std::launch::async, [&] { drive(*this, group, sent); }));
        // get() passes on what drive threw. The futures not yet asked then wait for their threads
        // as they are destroyed, so `sent` and `groups` outlive their users.
        for (auto& thread : threads)
            thread.get();
    });
}

}  // namespace zorvanek::load
