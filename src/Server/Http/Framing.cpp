#include "Server/Http/Framing.h"

#include <microhttpd.h>

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace zorvanek::server {
namespace {

constexpr std::string_view CHUNKED = "chunked";
constexpr std::string_view BLANKS = " \t";

std::string_view trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

/// The items of every line of the head's fields that bear one name, in the order sent.
struct FieldItems {
    const char* name;
    std::vector<std::string_view> items;

    static MHD_Result add(void* field, MHD_ValueKind, const char* name, const char* value)
    {
        auto& self = *static_cast<FieldItems*>(field);
        if (strcasecmp(name, self.name) != 0)
            return MHD_YES;
        for (std::string_view rest = value ? value : "";;) {
            const auto comma = rest.find(',');
            self.items.push_back(trimmed(rest.substr(0, comma)));
            if (comma == std::string_view::npos)
                return MHD_YES;
            rest.remove_prefix(comma + 1);
        }
    }
};

std::vector<std::string_view> fieldItems(MHD_Connection* connection, const char* name)
{
    FieldItems field{name, {}};
    MHD_get_connection_values(connection, MHD_HEADER_KIND, FieldItems::add, &field);
    return field.items;
}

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
    return coding.size() == CHUNKED.size() && strncasecmp(coding.data(), CHUNKED.data(), CHUNKED.size()) == 0;
}

Response malformed(std::string_view message)
{
    return errorResponse(Status::BadRequest, message);
}

}  // namespace

std::optional<Response> framingRefusal(MHD_Connection* connection)
{
    const std::vector<std::string_view> lengths = fieldItems(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const std::vector<std::string_view> codings = fieldItems(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING);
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
