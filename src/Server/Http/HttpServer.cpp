#include "Server/Http/HttpServer.h"

#include "Server/Http/Framing.h"
#include "Server/Http/Head.h"
#include "Server/Http/Url.h"
#include "Server/Support/Limits.h"
#include "Server/Support/Log.h"

#include <microhttpd.h>

#include <fmt/core.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <utility>

namespace zorvanek::server {
namespace {

/// A body up to this many times over its limit is read and dropped, so that its sender gets to see the
/// refusal; one that says it is longer is refused at once. A chunked body, which does not say, is read to
/// its end or its deadline.
constexpr std::size_t DRAINED_PER_LIMIT = 8;
/// Holds a request's head. Every connection has one, so it decides the server's memory. It has room for
/// more than the longest head, so that the server can refuse that itself; a head that does not fit at all
/// the library refuses on its own.
constexpr std::size_t CONNECTION_BUFFER_BYTES = 2 * limits::HEAD_BYTES;
/// How much of a large answer the library takes at a time: what its buffer has room for besides the head.
constexpr std::size_t ANSWER_BLOCK_BYTES = limits::HEAD_BYTES;
constexpr rlim_t RESERVED_FILES = 96;
constexpr unsigned MIN_THREADS = 2;
constexpr unsigned MAX_THREADS = 8;

/// Takes as many descriptors as the system allows, and gives the connection slots in them, leaving the
/// spare ones and the database's share.
ConnectionSlots connectionSlots(unsigned perClient)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur =
        std::min(files.rlim_max, rlim_t{limits::CONNECTION_SLOTS + limits::SPARE_SLOTS} + RESERVED_FILES);
    setrlimit(RLIMIT_NOFILE, &files);
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t slots = std::max(files.rlim_cur, 2 * RESERVED_FILES + limits::SPARE_SLOTS) - RESERVED_FILES -
                         limits::SPARE_SLOTS;
    return {static_cast<unsigned>(slots), perClient};
}

/// The address that the connection comes from.
const sockaddr& addressOf(MHD_Connection* connection)
{
    return *MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
}

int socketOf(MHD_Connection* connection)
{
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
}

/// What the server keeps of a connection for as long as it lasts. The library holds it for us as the
/// socket's context, so that no request looks up its connection.
struct Kept {
    Watchdog::Watch& watch;
    Peer peer;
};

/// Nothing where the connection could not be set up, and is closing.
Kept* keptOf(MHD_Connection* connection)
{
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return static_cast<Kept*>(info->socket_context);
}

Watchdog::Watch& watchOf(MHD_Connection* connection)
{
    return keptOf(connection)->watch;
}

/// Takes the head's texts; what stays of it is its size and its framing.
Request requestOf(MHD_Connection* connection, Head& head, const TrustedProxies& proxies, const char* method,
                  const char* path)
{
    return {.client = proxies.clientOf(keptOf(connection)->peer, head.forwardedFor),
            .method = method,
            .path = readPath(path),
            .arguments = std::move(head.arguments),
            .authorization = std::move(head.authorization),
            .ifMatch = std::move(head.ifMatch),
            .ifNoneMatch = std::move(head.ifNoneMatch),
            .idempotencyKey = std::move(head.idempotencyKey)};
}

Response bodyTooLarge(std::size_t limit)
{
    return errorResponse(Status::ContentTooLarge,
                         fmt::format("the body is larger than {} KiB", limit / limits::KIB));
}

/// The answer to what the server's functions threw.
Response answerTo(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const Refusal& refusal) {
        return refusal.response();
    } catch (const std::exception& error) {
        logError(error.what());
        return errorResponse(Status::Unavailable, "the server could not answer");
    }
}

/// An answer made once and given on any connection, which closes after it.
HttpServer::Canned canned(std::string_view message)
{
    const std::string body = errorResponse(Status::InternalError, message).body;
    HttpServer::Canned answer(
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    if (!answer)
        throw std::runtime_error("cannot make the server's answers");
    MHD_add_response_header(answer.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    MHD_add_response_header(answer.get(), MHD_HTTP_HEADER_CONNECTION, "close");
    return answer;
}

void logFailure(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        logError(error.what());
    } catch (...) {
        logError("an unknown exception");
    }
}

/// Closes the connection from any thread: its own thread sees the hang-up.
void hangUp(MHD_Connection* connection)
{
    shutdown(socketOf(connection), SHUT_RDWR);
}

/// A request's state from its line until its head has come, where the server has cut off its query.
char queryCutMark;

}  // namespace

/// One request, from its head until its answer has left. A step that gives MHD_NO closes the connection.
class HttpServer::Exchange {
public:
    /// Takes the texts of the head, which the request is made of in place.
    Exchange(HttpServer& server, MHD_Connection* connection, Head& head, const char* method, const char* path)
        : _server(server),
          _connection(connection),
          _request(requestOf(connection, head, server._proxies, method, path)),
          _share(server._budget, _request.client, socketOf(connection))
    {
        _request.claimAnswer = [this](std::size_t bytes) { claimAnswer(bytes); };
    }

    ~Exchange()
    {
        if (_deferred)
            _server.endDeferred();
    }

    /// Runs when the head has come, before any of the body is taken.
    MHD_Result begin(const Head& head, bool queryCut)
    {
        if (head.bytes > limits::HEAD_BYTES)
            return refuse(errorResponse(Status::HeadTooLarge, fmt::format("the head is larger than {} KiB",
                                                                          limits::HEAD_BYTES / limits::KIB)));
        if (queryCut)
            return refuse(errorResponse(Status::BadRequest, fmt::format("a query has at most {} arguments",
                                                                        limits::QUERY_ARGUMENTS)));
        if (auto refusal = framingRefusal(head))
            return refuse(std::move(*refusal));
        try {
            _bodyLimit = _server._admit(_request);
            _share.claim(_request.player);
        } catch (...) {
            return send(answerTo(std::current_exception()));
        }
        // The framing has made sure that every line agrees, and is a whole number.
        std::uint64_t announced = 0;
        if (!head.lengths.empty())
            std::from_chars(head.lengths.front().begin(), head.lengths.front().end(), announced);
        return announced > drainedLimit() ? send(bodyTooLarge(_bodyLimit)) : MHD_YES;
    }

    /// Gives the answer at once, and does nothing of the request.
    MHD_Result turnAway(MHD_Response* answer)
    {
        _refused = true;
        return MHD_queue_response(_connection, static_cast<unsigned>(Status::Unavailable), answer);
    }

    MHD_Result receive(std::string_view piece)
    {
        if (_refused)
            return MHD_YES;
        _received += piece.size();
        if (!_dropped && _received <= _bodyLimit) {
            _dropped = !_share.hold(_received);
            if (_dropped)
                std::string().swap(_request.body);
            else
                _request.body += piece;
        }
        return MHD_YES;
    }

    const std::string& client() const { return _request.client; }

    /// Whether the head announces a body: a request without one is whole with its head.
    bool expectBody(const Head& head)
    {
        _bodyComing = !head.codings.empty() || std::ranges::any_of(head.lengths, [](std::string_view length) {
            return length != "0";
        });
        return _bodyComing;
    }

    /// Runs when the request is whole, and again when deferred work has replied.
    MHD_Result answer()
    {
        if (_refused)
            return MHD_YES;
        if (_deferred)
            return send(std::move(_response));
        // Where it has been evicted as its body came, its client has been told so, and nothing of it is
        // done: only a whole body that the budget keeps is acted on.
        if ((_bodyComing && !_server._slots.answering(socketOf(_connection))) || !_share.seal())
            return MHD_NO;
        _server._watchdog.renew(watchOf(_connection));
        if (_received > _bodyLimit)
            return send(bodyTooLarge(_bodyLimit));
        if (_dropped)
            return send(busy().response());
        // A body on its way holds no thread, so only a whole request counts.
        if (!_place.emplace(_server._underWay, _request.client).taken())
            return send(busy().response());

        Outcome outcome = handle();
        if (auto* response = std::get_if<Response>(&outcome))
            return send(std::move(*response));
        return defer(std::get<Deferred>(outcome));
    }

private:
    std::size_t drainedLimit() const { return DRAINED_PER_LIMIT * _bodyLimit; }

    /// Answers a malformed request and closes its connection, whose next bytes nobody can tell apart.
    MHD_Result refuse(Response response)
    {
        _closing = true;
        return send(std::move(response));
    }

    /// An answer that the budget counts takes its place among the player's requests under way, and its
    /// room, before the handler reads it.
    void claimAnswer(std::size_t bytes)
    {
        if (!BodyBudget::counts(bytes))
            return;
        _share.claim(_request.player);
        if (!_place->claim(_request.player) || !_share.hold(bytes))
            throw busy();
    }

    Outcome handle()
    {
        try {
            return _server._handler(_request);
        } catch (...) {
            return answerTo(std::current_exception());
        }
    }

    MHD_Result defer(const Deferred& work)
    {
        _deferred = _server.beginDeferred();
        if (!_deferred)
            return send(errorResponse(Status::Unavailable, "the server is stopping"));
        _place.reset();

        MHD_suspend_connection(_connection);
        work([this](Response response) {
            _response = std::move(response);
            MHD_resume_connection(_connection);
        });
        return MHD_YES;
    }

    MHD_Result send(Response response)
    {
        std::string().swap(_request.body);
        // A read learns its player only as it is answered. What the share holds, the upload or the room
        // claimed for the answer, gives way to the answer, and only growth beyond it has to fit.
        _share.claim(_request.player);
        _response = _share.hold(response.body.size()) ? std::move(response) : busy().response();
        const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> message(composed(),
                                                                                     MHD_destroy_response);
        if (!message)
            return MHD_NO;

        MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
        // The library closes the connection after an answer that says so.
        if (_closing)
            MHD_add_response_header(message.get(), MHD_HTTP_HEADER_CONNECTION, "close");
        if (!_response.etag.empty())
            MHD_add_response_header(message.get(), MHD_HTTP_HEADER_ETAG, _response.etag.c_str());
        if (!_response.cursor.empty())
            MHD_add_response_header(message.get(), "Next-Cursor", _response.cursor.c_str());
        if (_response.retryAfter)
            MHD_add_response_header(message.get(), MHD_HTTP_HEADER_RETRY_AFTER,
                                    std::to_string(_response.retryAfter->count()).c_str());
        if (_response.status == Status::Unauthorized)
            MHD_add_response_header(message.get(), MHD_HTTP_HEADER_WWW_AUTHENTICATE, "Bearer");
        return MHD_queue_response(_connection, static_cast<unsigned>(_response.status), message.get());
    }

    /// The body is sent from `_response`, without a copy. One that the budget counts is handed out as the
    /// client takes it, so that a client that takes none of it keeps it only for the short wait.
    MHD_Response* composed()
    {
        if (!BodyBudget::counts(_response.body.size()))
            return MHD_create_response_from_buffer(_response.body.size(), _response.body.data(),
                                                   MHD_RESPMEM_PERSISTENT);
        return MHD_create_response_from_callback(_response.body.size(), ANSWER_BLOCK_BYTES, handOut, this,
                                                 nullptr);
    }

    /// Only copies, which cannot fail.
    static ssize_t handOut(void* exchange, std::uint64_t position, char* buffer, std::size_t room) noexcept
    {
        auto& self = *static_cast<Exchange*>(exchange);
        self._server._watchdog.hurry(watchOf(self._connection));
        const std::size_t bytes = std::min(room, self._response.body.size() - position);
        std::copy_n(self._response.body.data() + position, bytes, buffer);
        // Once the last of it is out, it is the client's: its room goes back to the budget now, where the
        // end of the exchange may come only at the library's next round, after the client has asked again.
        if (position + bytes == self._response.body.size())
            self._share.hold(0);
        return static_cast<ssize_t>(bytes);
    }

    HttpServer& _server;
    MHD_Connection* _connection;
    Request _request;
    Response _response;
    BodyBudget::Share _share;
    std::optional<RequestsUnderWay::Place> _place;  // from when the request is whole, but for its commit
    std::size_t _bodyLimit = 0;
    std::size_t _received = 0;
    bool _dropped = false;  // the budget had no room for the upload
    bool _deferred = false;
    bool _closing = false;  // the request was malformed
    bool _refused = false;  // past its client's limit
    bool _bodyComing = false;
};

/// The library's C interface. It keeps an `Exchange` for us in each request's `state`.
struct HttpServer::Callbacks {
    /// No exception leaves a callback, where the library would end the server; each step says what becomes
    /// of its connection where it fails.
    static void onConnection(void* server, MHD_Connection* connection, void** kept,
                             MHD_ConnectionNotificationCode event)
    {
        auto& self = *static_cast<HttpServer*>(server);
        const int socket = socketOf(connection);
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            self._connections.started(socket);
            // A connection that cannot be set up is closed.
            try {
                auto made = std::make_unique<Kept>(self._watchdog.watch(socket),
                                                   self._proxies.peerOf(addressOf(connection)));
                *kept = made.release();
            } catch (...) {
                logFailure(std::current_exception());
                hangUp(connection);
            }
            return;
        }
        const std::unique_ptr<Kept> ended(static_cast<Kept*>(std::exchange(*kept, nullptr)));
        try {
            self._slots.leave(socket);
            self._watchdog.forget(socket);
        } catch (...) {
            logFailure(std::current_exception());
        }
        self._connections.closed();
    }

    /// The library parses every argument of a query into the connection's memory, which a few hundred of
    /// them fill, and then closes the connection without an answer. So a longer query is cut off here,
    /// before the library parses it, and refused once the head has come.
    static void* onRequestLine(void*, const char* uri, MHD_Connection*) noexcept
    {
        // The line is the library's own writable copy, which it reads on from here.
        char* const query = std::strchr(const_cast<char*>(uri), '?');
        if (!query ||
            std::count(query, query + std::strlen(query), '&') < std::ptrdiff_t{limits::QUERY_ARGUMENTS})
            return nullptr;
        std::memset(query, 0, std::strlen(query));
        return &queryCutMark;
    }

    static MHD_Result onRequest(void* server, MHD_Connection* connection, const char* path,
                                const char* method, const char* version, const char* upload,
                                std::size_t* uploadSize, void** state)
    {
        auto& self = *static_cast<HttpServer*>(server);
        try {
            if (auto* exchange = static_cast<Exchange*>(*state); exchange && *state != &queryCutMark)
                return *uploadSize > 0 ? exchange->receive({upload, std::exchange(*uploadSize, 0)})
                                       : exchange->answer();
            if (!keptOf(connection))
                return MHD_NO;
            return beginExchange(self, connection, method, path, version, state);
        } catch (...) {
            logFailure(std::current_exception());
            return MHD_queue_response(connection, static_cast<unsigned>(Status::InternalError),
                                      self._failure.get());
        }
    }

    /// A request's head has come.
    static MHD_Result beginExchange(HttpServer& self, MHD_Connection* connection, const char* method,
                                    const char* path, const char* version, void** state)
    {
        self._watchdog.hurry(watchOf(connection));
        const bool cut = std::exchange(*state, nullptr) == &queryCutMark;
        Head head = readHeadOf(connection, method, path, version);
        auto made = std::make_unique<Exchange>(self, connection, head, method, path);
        Exchange& exchange = *made;
        // The library holds it from here, so that a failure below cannot end it while an answer that
        // reads from it is queued.
        *state = made.release();
        // Behind a proxy, only the head names the client whose limit the connection is held to.
        if (!self._slots.busy(socketOf(connection), exchange.client(), exchange.expectBody(head)))
            return exchange.turnAway(self._overLimit.get());
        return exchange.begin(head, cut);
    }

    static void onRequestEnded(void* server, MHD_Connection* connection, void** state,
                               MHD_RequestTerminationCode)
    {
        if (*state == &queryCutMark)
            *state = nullptr;
        auto& self = *static_cast<HttpServer*>(server);
        try {
            const std::unique_ptr<Exchange> ended(static_cast<Exchange*>(std::exchange(*state, nullptr)));
            if (keptOf(connection)) {
                self._watchdog.renew(watchOf(connection));
                self._slots.idle(socketOf(connection));
            }
        } catch (...) {
            // Its marks are unknown: the connection is closed, and takes no further request.
            logFailure(std::current_exception());
            hangUp(connection);
        }
    }

    /// Decoding is left to `readHead`, which splits the path first.
    static std::size_t keepEncoded(void*, MHD_Connection*, char* text) { return std::strlen(text); }
};

unsigned httpThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), MIN_THREADS, MAX_THREADS);
}

HttpServer::HttpServer(Listener& listener, const ClientLimits& limits, Admission admit, Handler handler)
    : _failure(canned("the server failed")),
      _overLimit(canned("too many connections from this client")),
      _proxies(limits.trustedProxies),
      _admit(std::move(admit)),
      _handler(std::move(handler)),
      _watchdog(std::min<std::chrono::milliseconds>(limits::HEAD_AND_BODY_TIMEOUT, limits.timeout),
                limits.timeout),
      _slots(connectionSlots(limits.connectionsPerClient)),
      _underWay(limits::REQUESTS_UNDER_WAY_PER_THREAD * httpThreads()),
      _connections([this](int socket) { _slots.leave(socket); })
{
    const unsigned connectionLimit = _slots.count() + limits::SPARE_SLOTS;
    // Not epoll: in that mode the library stalls when 128 requests arrive at once. The acceptor takes the
    // connections, and the library gives each to a thread by its socket's number. The server keeps the
    // count of connections itself: a thread of the library that is handed one past its own share stops for
    // good, so the library's shares are made too large for any thread to reach.
    // clang-format off
    _daemon = MHD_start_daemon(
        MHD_USE_POLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr,
        Callbacks::onRequest, this,
        MHD_OPTION_THREAD_POOL_SIZE, httpThreads(),
        MHD_OPTION_CONNECTION_LIMIT, httpThreads() * connectionLimit,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_BUFFER_BYTES,
        MHD_OPTION_NOTIFY_CONNECTION, Callbacks::onConnection, this,
        MHD_OPTION_NOTIFY_COMPLETED, Callbacks::onRequestEnded, this,
        MHD_OPTION_UNESCAPE_CALLBACK, Callbacks::keepEncoded, this,
        MHD_OPTION_URI_LOG_CALLBACK, Callbacks::onRequestLine, this,
        MHD_OPTION_END);
    // clang-format on
    if (!_daemon)
        throw std::runtime_error("cannot start the HTTP threads");
    try {
        _acceptor.emplace(
            listener.release(), [this, connectionLimit] { return _connections.below(connectionLimit); },
            [this](int socket, const sockaddr& peer, socklen_t size) {
                // Counted before the library can end it, and first, since it may find that an earlier
                // connection with the socket's number has gone.
                _connections.handOver(socket);
                // A client past its limit is turned away here, which costs a flood of connections the least.
                const Peer from = _proxies.peerOf(peer);
                if (!_slots.enter(socket, from.party, from.proxy)) {
                    close(socket);
                    _connections.refused(socket);
                    return;
                }
                // The library closes the socket itself where it refuses the connection.
                if (MHD_add_connection(_daemon, socket, &peer, size) != MHD_YES) {
                    _connections.refused(socket);
                    _slots.leave(socket);
                }
            });
    } catch (...) {
        MHD_stop_daemon(_daemon);  // its threads would call back into a server that was never made
        throw;
    }
}

HttpServer::~HttpServer()
{
    _acceptor.reset();
    {
        std::unique_lock lock(_mutex);
        _stopping = true;
        _deferredEnded.wait(lock, [this] { return _deferred == 0; });
    }
    MHD_stop_daemon(_daemon);
}

bool HttpServer::beginDeferred()
{
    const std::lock_guard lock(_mutex);
    if (!_stopping)
        ++_deferred;
    return !_stopping;
}

void HttpServer::endDeferred()
{
    const std::lock_guard lock(_mutex);
    --_deferred;
    _deferredEnded.notify_one();
}

}  // namespace zorvanek::server
