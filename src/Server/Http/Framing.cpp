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

/// Whether the lines name a coding besides `chunked`, however they are spelt otherwise.
bool namesAnotherCoding(const std::vector<std::string_view>& lines)
{
    std::vector<std::string_view> items;
    for (const std::string_view line : lines)
        addItems(items, line);
    return std::any_of(items.begin(), items.end(),
                       [](std::string_view item) { return !item.empty() && !isChunked(item); });
}

Response malformed(std::string_view message)
{
    return errorResponse(Status::BadRequest, message);
}

}  // namespace

std::optional<Response> framingRefusal(const Head& head)
{
    if (head.oddLine)
        return malformed("each line of a head is a field with a name, on a line of its own");
    if (head.hosts > 1 || (head.hosts == 0 && !head.http10))
        return malformed("a request names its Host once");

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

    // The library takes a body for chunked where the first line says `chunked` alone, in any case, and
    // reads one of any other coding to the connection's end. So that a body is chunked just where both
    // read it so, the server takes no other spelling.
    if (codings.empty() || (codings.size() == 1 && isChunked(codings.front())))
        return std::nullopt;
    if (namesAnotherCoding(codings))
        return errorResponse(Status::NotImplemented, "the server reads no transfer coding but chunked");
    return malformed("a chunked body says so once, in one line of `chunked` alone");
}

}  // namespace zorvanek::server
