#include "Traffic.h"

#include "Support/HttpConnection.h"

#include <fmt/core.h>

#include <poll.h>

#include <atomic>
#include <deque>
#include <future>
#include <vector>

namespace zorvanek::load {
namespace {

constexpr int OK = 200;
/// Few, because they share the machine with the server.
constexpr int MAX_THREADS = 3;
constexpr int PATIENCE_MS = 30'000;

using Connections = std::deque<test::HttpConnection>;

/// Keeps one request under way on each connection until all have been sent.
void drive(const Traffic& traffic, Connections& connections, std::atomic<int>& sent)
{
    int underWay = 0;
    const auto sendNext = [&](test::HttpConnection& connection) {
        if (const int number = sent++; number < traffic.requests) {
            connection.send(traffic.compose(number));
            ++underWay;
        }
    };

    std::vector<pollfd> sockets;
    for (test::HttpConnection& connection : connections) {
        sockets.push_back({.fd = connection.socket(), .events = POLLIN});
        sendNext(connection);
    }

    while (underWay > 0) {
        if (poll(sockets.data(), sockets.size(), PATIENCE_MS) <= 0)
            throw std::runtime_error("the server has stalled");
        for (std::size_t index = 0; index < sockets.size(); ++index) {
            if (sockets[index].revents == 0)
                continue;
            const test::HttpAnswer answer = connections[index].receive();
            if (answer.status != OK || answer.body.size() < traffic.leastAnswerBytes)
                throw std::runtime_error(fmt::format("bad answer: {} {:.80}", answer.status, answer.body));
            --underWay;
            sendNext(connections[index]);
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
