#include "Server/Http/Framing.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace zorvanek::server {
namespace {

constexpr std::string_view CHUNKED = "chunked";
std::optional<std::uint64_t> length(std::string_view digits)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                       digits.front() != '-' && digits.front() != '+';
    return whole ? std::optional(value) : std::nullopt;
}

bool isChunked(std::string_view coding)
{
    return sameWord(coding, CHUNKED);
}

Response malformed(std::string_view message)
{
    return errorResponse(Status::BadRequest, message);
}

}  // namespace

std::optional<Response> framingRefusal(const Head& head)
{
    const std::vector<std::string_view>& lengths = head.lengths;
    const std::vector<std::string_view>& codings = head.codings;
    if (!lengths.empty() && !codings.empty())
        return malformed("a request has a Content-Length or a Transfer-Encoding, not both");

    if (!lengths.empty()) {
        const std::optional<std::uint64_t> first = length(lengths.front());
        const bool agreed = std::all_of(lengths.begin(), lengths.end(), [&first](std::string_view other) {
            return first && length(other) == first;
        });
        return agreed ? std::nullopt
                      : std::optional(malformed("the Content-Length cannot be read, or its lines differ"));
    }

    if (!std::all_of(codings.begin(), codings.end(), isChunked))
        return errorResponse(Status::NotImplemented, "the server reads no transfer coding but chunked");
    if (codings.size() > 1)
        return malformed("a body is chunked once");
    return std::nullopt;
}

}  // namespace zorvanek::server
