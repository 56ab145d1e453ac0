#include "Traffic.h"

#include "Support/HttpConnection.h"

#include <fmt/core.h>

#include <sys/epoll.h>
#include <unistd.h>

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
        if (file < 0)
            throw std::runtime_error("cannot watch the connections");
    }
    ReadySockets(const ReadySockets&) = delete;
    ReadySockets& operator=(const ReadySockets&) = delete;
    ~ReadySockets() { close(file); }

    int file = epoll_create1(EPOLL_CLOEXEC);
};

/// Keeps one request under way on each connection until all have been sent. Waiting costs as much as the
/// answers that came, not as much as the connections: with poll(), a thousand idle sockets cost the
/// generator more than the server spends on the loads.
void drive(const Traffic& traffic, Connections& connections, std::atomic<int>& sent)
{
    int underWay = 0;
    const auto sendNext = [&](test::HttpConnection& connection) {
        if (const int number = sent++; number < traffic.requests) {
            connection.send(traffic.compose(number));
            ++underWay;
        }
    };

    const ReadySockets ready;
    for (std::size_t index = 0; index < connections.size(); ++index) {
        epoll_event watched{.events = EPOLLIN, .data = {.u64 = index}};
        epoll_ctl(ready.file, EPOLL_CTL_ADD, connections[index].socket(), &watched);
        sendNext(connections[index]);
    }

    std::array<epoll_event, EVENTS_PER_WAIT> events{};
    while (underWay > 0) {
        const int count = epoll_wait(ready.file, events.data(), events.size(), PATIENCE_MS);
        if (count <= 0)
            throw std::runtime_error("the server has stalled");
        for (const epoll_event& event : std::span(events).first(count)) {
            test::HttpConnection& connection = connections[event.data.u64];
            const test::HttpAnswer answer = connection.receive();
            if (answer.status != OK || answer.body.size() < traffic.leastAnswerBytes)
                throw std::runtime_error(fmt::format("bad answer: {} {:.80}", answer.status, answer.body));
            --underWay;
            sendNext(connection);
        }
    }
}

}  // namespace

Seconds timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Seconds Traffic::send(int port) const
{
    std::vector<Connections> groups(std::min(connections, MAX_THREADS));
    for (int number = 0; number < connections; ++number)
        groups[number % groups.size()].emplace_back(port);

    return timeOf([&] {
        std::atomic<int> sent = 0;
        std::vector<std::future<void>> threads;
        threads.reserve(groups.size());
        for (Connections& group : groups)
            threads.push_back(std::async(std::launch::async, [&] { drive(*this, group, sent); }));
        for (auto& thread : threads)
            thread.get();
    });
}

}  // namespace zorvanek::load
