#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvanek::test {

struct HttpAnswer {
    int status = 0;  ///< 0 where the connection closed instead
    std::string body;
    std::string etag;
    std::string cursor;  ///< a query's Next-Cursor
};

/// A blocking connection to a loopback port. It sends whatever it is given, HTTP or not.
class HttpConnection {
public:
    /// Where nobody listens, the connection is closed from the start.
    explicit HttpConnection(int port);
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection();

    /// False once the connection is closed.
    bool send(std::string_view bytes);

    /// Waits for the next answer. Throws after a minute of silence.
    HttpAnswer receive();

    /// Whether `receive` has something to report, which includes that the connection closed.
    bool hasNews() const;

    int socket() const { return _socket; }

private:
    std::optional<HttpAnswer> takeAnswer();

    int _socket;
    std::string _received;
};

}  // namespace zorvanek::test
