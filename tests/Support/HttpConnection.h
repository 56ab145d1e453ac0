#pragma once

#include "System/Descriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvanek::test {

struct HttpAnswer {
    int status = 0;  ///< 0 where the connection closed instead
    std::string body;
    std::string etag;
    std::string cursor;  ///< a query's Next-Cursor
    std::string retryAfter;
};

/// An address of this machine for each of many clients, as if each came from a machine of its own: the
/// server holds only so many connections from one address.
std::string clientAddress(int client);

/// A blocking connection to a loopback port. It sends whatever it is given, HTTP or not.
class HttpConnection {
public:
    /// Where nobody listens, the connection is closed from the start. It comes from `from`, an address of
    /// this machine, so that one test can be several clients.
    explicit HttpConnection(int port, const std::string& from = "127.0.0.1");
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// False once the connection is closed.
    bool send(std::string_view bytes);

    /// Waits for the next answer. Throws after a minute of silence.
    HttpAnswer receive();

    /// Whether `receive` has something to report, which includes that the connection closed or that the
    /// server said it would close it.
    bool hasNews() const;

    int socket() const { return _socket.number(); }

private:
    std::optional<HttpAnswer> takeAnswer();

    Descriptor _socket;
    std::string _received;
    bool _closing = false;
};

}  // namespace zorvanek::test
