#pragma once

#include "Engine/Owner.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvanek {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

struct HttpResponse {
    int status = 0;  ///< 0 when no complete answer came; `error` then says why
    std::string body;
    std::string etag;    ///< as sent, quotes included, ready for If-Match
    std::string cursor;  ///< the Next-Cursor header, which continues a query after a full page
    std::string error;

    bool answered() const { return status != 0; }
    bool ok() const { return status >= 200 && status < 300; }
};

/// HTTP and HTTPS requests that never hold up a frame. Certificates are verified, redirects not followed.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Whether a request that has had no answer within its timeout fails. A driven run waits for every
    /// answer instead, so that what it does depends on its input and not on the machine's speed.
    enum class Timeouts { Apply, Ignore };

    explicit HttpClient(Timeouts timeouts = Timeouts::Apply);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// The callback runs exactly once, from a later pump(), unless its owner has gone by then. The request
    /// is carried through either way.
    void send(HttpRequest request, const Owner& owner, Callback callback = {});

    /// Moves the requests on and runs the callbacks of those that have ended. Call once a frame.
    void pump();

    bool busy() const;

    /// Pumps, sleeping in between, until no request is left: those that callbacks send are waited for too.
    /// False if the time ran out first.
    bool waitUntilIdle(std::chrono::milliseconds limit);
    /// Moves the requests on, sleeping in between, until each has ended, and runs no callback: they wait
    /// for the next pump(). False if the time ran out first.
    bool waitUntilEnded(std::chrono::milliseconds limit);

private:
    class Transfer;
    struct State;
    std::unique_ptr<State> _state;
};

/// Percent-encodes a text for use as one segment of a path or one value of a query.
std::string urlEncode(std::string_view text);

/// "name=value&name=value", encoded: a query, or the body of a form.
std::string formEncode(const HttpFields& fields);

}  // namespace zorvanek
