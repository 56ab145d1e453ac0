/*
 * Builds the error answers and the checks that throw them: a failed check throws a `Refusal`,
 * which later turns itself into a response with the same status and message.
 */
#include "Server/Http/Message.h"

#include "Server/Http/Json.h"
#include "Server/Support/Limits.h"

#include <fmt/core.h>

namespace zorvanek::server {

Response errorResponse(Status status, std::string_view message)
{
    // Doubled braces stand for single ones, and `jsonText` brings the quotes: the message no "x"
    // gives {"error":"no \"x\""}.
    return {.status = status, .body = fmt::format(R"({{"error":{}}})", jsonText(message))};
}

Response Refusal::response() const
{
    Response response = errorResponse(_status, what());
    response.retryAfter = _retryAfter;
    return response;
}

Refusal busy()
{
    return {Status::Unavailable, "the server is busy", limits::BUSY_RETRY_AFTER};
}

void checkName(std::string_view text, std::string_view what)
{
    // Counts bytes, not characters, and a text of exactly `NAME_BYTES` passes.
    if (text.empty() || text.size() > limits::NAME_BYTES)
        throw Refusal(Status::BadRequest,
                      fmt::format("{} must be 1 to {} bytes long", what, limits::NAME_BYTES));
}

const std::string& requiredField(const Fields& fields, std::string_view name)
{
    const auto field = fields.find(name);
    if (field == fields.end())
        throw Refusal(Status::BadRequest, fmt::format("{} is missing", name));
    // A field that is present but empty passes here. The reference points into `fields`, so it
    // must not outlive them.
    return field->second;
}

const std::string& requiredName(const Fields& fields, std::string_view name)
{
    const std::string& text = requiredField(fields, name);
    checkName(text, name);
    return text;
}

}  // namespace zorvanek::server
