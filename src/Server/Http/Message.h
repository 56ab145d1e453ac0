#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanek::server {

enum class Status : unsigned {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    RequestTimeout = 408,
    PreconditionFailed = 412,
    ContentTooLarge = 413,
    TooManyRequests = 429,
    HeadTooLarge = 431,
    InternalError = 500,
    NotImplemented = 501,
    Unavailable = 503,
    InsufficientStorage = 507,
};

/// Named texts: the arguments of a URL, the fields of a form, or the top level of a JSON object.
using Fields = std::map<std::string, std::string, std::less<>>;

/// A whole request, already decoded. A header that was not sent is empty, or nothing where an empty one
/// means something else.
struct Request {
    /// Who sent it, as `partyOf` names the client: the limits and shares of the server are per party.
    std::string client;
    /// The signed-in player, once a token has been checked; empty before, and for requests that need none.
    std::string player;
    std::string method;
    std::vector<std::string> path;
    Fields arguments;
    std::string authorization;
    std::optional<std::string> ifMatch;
    std::optional<std::string> ifNoneMatch;
    std::string idempotencyKey;
    std::string body;
    /// Set by the server: claims room for an answer of this many bytes against the client and `player`,
    /// before any of it is read, and throws a refusal that asks the client to come back where there is none.
    std::function<void(std::size_t bytes)> claimAnswer;
};

struct Response {
    Status status = Status::Ok;
    std::string body = "{}";
    std::string etag;
    /// Where a full page of a query's answer ends: the next page asks for what comes after it.
    std::string cursor;
    /// For a refusal that is lifted with time: how long the client should wait before it asks again.
    std::optional<std::chrono::seconds> retryAfter;
};

Response errorResponse(Status status, std::string_view message);

/// Thrown where a request turns out to be unacceptable; the client gets the status and the message.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& message,
            std::optional<std::chrono::seconds> retryAfter = std::nullopt)
        : std::runtime_error(message), _status(status), _retryAfter(retryAfter)
    {}

    Response response() const;

private:
    Status _status;
    std::optional<std::chrono::seconds> _retryAfter;
};

/// The server had no room for the request just now.
Refusal busy();

/// Refuses a text that is empty or too long to be a name.
void checkName(std::string_view text, std::string_view what);

/// The field's text; refuses a request that lacks it.
const std::string& requiredField(const Fields& fields, std::string_view name);

/// The field's text, which has to be fit for a name.
const std::string& requiredName(const Fields& fields, std::string_view name);

}  // namespace zorvanek::server
