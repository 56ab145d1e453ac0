#include "Server/Http/Head.h"

#include "Server/Http/Url.h"

#include <microhttpd.h>

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace zorvanek::server {
namespace {

constexpr std::string_view BLANKS = " \t";
/// What a field's line adds besides its name and value: ": " and CR LF.
constexpr std::size_t FIELD_SEPARATOR_BYTES = 4;

std::string_view trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

void addToList(std::optional<std::string>& list, std::string_view line)
{
    if (list)
        list->append(", ").append(line);
    else
        list.emplace(line);
}

MHD_Result addField(void* head, MHD_ValueKind kind, const char* nameBytes, std::size_t nameSize,
                    const char* valueBytes, std::size_t valueSize)
{
    auto& self = *static_cast<Head*>(head);
    self.bytes += nameSize + valueSize + FIELD_SEPARATOR_BYTES;
    if (!valueBytes)
        return MHD_YES;
    const std::string_view name(nameBytes, nameSize);
    const std::string_view value(valueBytes, valueSize);
    if (kind == MHD_GET_ARGUMENT_KIND)
        self.arguments[percentDecoded(name)] = percentDecoded(value);
    else if (sameWord(name, MHD_HTTP_HEADER_AUTHORIZATION) && self.authorization.empty())
        self.authorization = value;
    else if (sameWord(name, MHD_HTTP_HEADER_IF_MATCH))
        addToList(self.ifMatch, value);
    else if (sameWord(name, MHD_HTTP_HEADER_IF_NONE_MATCH))
        addToList(self.ifNoneMatch, value);
    else if (sameWord(name, "X-Forwarded-For"))
        addToList(self.forwardedFor, value);
    else if (sameWord(name, "Idempotency-Key") && self.idempotencyKey.empty())
        self.idempotencyKey = value;
    else if (sameWord(name, MHD_HTTP_HEADER_CONTENT_LENGTH))
        addItems(self.lengths, value);
    else if (sameWord(name, MHD_HTTP_HEADER_TRANSFER_ENCODING))
        self.codings.push_back(value);
    return MHD_YES;
}

}  // namespace

void addItems(std::vector<std::string_view>& items, std::string_view line)
{
    for (;;) {
        const auto comma = line.find(',');
        items.push_back(trimmed(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return;
        line.remove_prefix(comma + 1);
    }
}

bool sameWord(std::string_view word, std::string_view wanted)
{
    // The lengths come first: most fields of a head are none that the server reads.
    return word.size() == wanted.size() && strncasecmp(word.data(), wanted.data(), wanted.size()) == 0;
}

Head readHeadOf(MHD_Connection* connection, const char* method, const char* path)
{
    Head head{.bytes = std::strlen(method) + std::strlen(path)};
    MHD_get_connection_values_n(
        connection, static_cast<MHD_ValueKind>(MHD_HEADER_KIND | MHD_GET_ARGUMENT_KIND), addField, &head);
    return head;
}

}  // namespace zorvanek::server
