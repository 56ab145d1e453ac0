#pragma once

#include "Server/Http/Acceptor.h"
#include "Server/Http/BodyBudget.h"
#include "Server/Http/ConnectionCount.h"
#include "Server/Http/ConnectionSlots.h"
#include "Server/Http/Listener.h"
#include "Server/Http/Message.h"
#include "Server/Http/RequestsUnderWay.h"
#include "Server/Http/TrustedProxies.h"
#include "Server/Http/Watchdog.h"

#include <memory>
#include <optional>
#include <variant>

struct MHD_Daemon;
struct MHD_Response;

namespace zorvanek::server {

/// Delivers an answer: exactly once, from any thread.
using Reply = std::function<void(Response)>;

/// Work that has to wait for something. It is started at once; the connection sleeps until it replies.
using Deferred = std::function<void(Reply)>;

using Outcome = std::variant<Response, Deferred>;

/// The size of the pool of threads that serves HTTP.
unsigned httpThreads();

/// What a client may take of the server.
struct ClientLimits {
    /// For answering, and between requests. A new connection may have less to send its first request's
    /// head, and a request for its body.
    std::chrono::milliseconds timeout;
    /// The per-client limit on connections at once. Any beyond are closed at once, or behind a trusted proxy
    /// answered 503 and closed once their head names the client.
    unsigned connectionsPerClient;
    /// Whose forwarding header names the client.
    TrustedProxies trustedProxies;
};

/// Serves HTTP on a pool of threads for as long as it lives. Its two functions run on all of them at once,
/// and either may throw a `Refusal`, which is the answer.
class HttpServer {
public:
    /// Looks at a request whose head has come, before any of its body is taken, and gives the most bytes
    /// that the body may have. Where it checks a token, it names the player in the request.
    using Admission = std::function<std::size_t(Request& head)>;
    /// Answers a whole request.
    using Handler = std::function<Outcome(Request&)>;

    HttpServer(Listener& listener, const ClientLimits& limits, Admission admit, Handler handler);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Waits until all deferred work has been answered.
    ~HttpServer();

    /// An answer that the library gives on any connection.
    using Canned = std::unique_ptr<MHD_Response, void (*)(MHD_Response*)>;

private:
    class Exchange;
    struct Callbacks;

    /// False once the server is stopping.
    bool beginDeferred();
    void endDeferred();

    Canned _failure;    // for what the server did not foresee
    Canned _overLimit;  // 503, for a connection past its client's limit
    TrustedProxies _proxies;
    Admission _admit;
    Handler _handler;
    Watchdog _watchdog;
    ConnectionSlots _slots;
    BodyBudget _budget;
    RequestsUnderWay _underWay;
    std::mutex _mutex;
    std::condition_variable _deferredEnded;
    int _deferred = 0;
    bool _stopping = false;
    ConnectionCount _connections;
    MHD_Daemon* _daemon = nullptr;
    std::optional<Acceptor> _acceptor;  // made once the library has started, and stopped before it stops
};

}  // namespace zorvanek::server
