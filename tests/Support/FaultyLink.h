#pragma once

#include "System/Descriptor.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace zorvanek::test {

/// Stands between one client and the server, and loses or delays what a test tells it to. It has no thread:
/// requests pass only in pump(), so a fault's action may do anything that the test may.
class FaultyLink {
public:
    /// NotFound: the request does not reach the server, and the link answers 404 with a page of its own, as
    /// a proxy may.
    enum class Loss { None, Request, Answer, NotFound };

    struct Fault {
        /// It strikes requests that begin with this, such as "PUT /v1/records/GameEntity".
        std::string request;
        Loss loss = Loss::None;
        int times = 1;
        /// Runs once the server has answered and before the client knows, which makes that answer stale.
        std::function<void()> meanwhile;
    };

    static constexpr int ALWAYS = 1'000'000;

    explicit FaultyLink(int serverPort);
    FaultyLink(const FaultyLink&) = delete;
    FaultyLink& operator=(const FaultyLink&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    void inject(Fault fault) { _faults.push_back(std::move(fault)); }
    /// Drops the faults that have not struck yet.
    void clear() { _faults.clear(); }
    /// Faults that have not yet struck as often as they were meant to.
    int faultsLeft() const { return static_cast<int>(_faults.size()); }
    /// How many of the requests so far began with this.
    int count(const std::string& request) const;

    void pump();

private:
    struct Caller {
        explicit Caller(int number) : socket(number) {}

        Descriptor socket;
        std::string received;
    };

    Fault takeFaultFor(const std::string& request);
    void serve(const Caller& caller);

    int _serverPort;
    Descriptor _socket;
    int _port = 0;
    std::list<Caller> _callers;
    std::vector<Fault> _faults;
    std::vector<std::string> _requests;
};

}  // namespace zorvanek::test
