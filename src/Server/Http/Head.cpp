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

void addToList(std::optional<std::string>& list, const char* line)
{
    list = list ? *list + ", " + line : line;
}

MHD_Result addField(void* head, MHD_ValueKind kind, const char* name, const char* value)
{
    auto& self = *static_cast<Head*>(head);
    self.bytes += std::strlen(name) + (value ? std::strlen(value) : 0) + FIELD_SEPARATOR_BYTES;
    if (!value)
        return MHD_YES;
    if (kind == MHD_GET_ARGUMENT_KIND)
        self.arguments[percentDecoded(name)] = percentDecoded(value);
    else if (strcasecmp(name, MHD_HTTP_HEADER_AUTHORIZATION) == 0 && self.authorization.empty())
        self.authorization = value;
    else if (strcasecmp(name, MHD_HTTP_HEADER_IF_MATCH) == 0)
        addToList(self.ifMatch, value);
    else if (strcasecmp(name, MHD_HTTP_HEADER_IF_NONE_MATCH) == 0)
        addToList(self.ifNoneMatch, value);
    else if (strcasecmp(name, "X-Forwarded-For") == 0)
        addToList(self.forwardedFor, value);
    else if (strcasecmp(name, "Idempotency-Key") == 0 && self.idempotencyKey.empty())
        self.idempotencyKey = value;
    else if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0)
        addItems(self.lengths, value);
    else if (strcasecmp(name, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0)
        addItems(self.codings, value);
    return MHD_YES;
}

}  // namespace

Head readHeadOf(MHD_Connection* connection, const char* method, const char* path)
{
    Head head{.bytes = std::strlen(method) + std::strlen(path)};
    MHD_get_connection_values(connection, static_cast<MHD_ValueKind>(MHD_HEADER_KIND | MHD_GET_ARGUMENT_KIND),
                              addField, &head);
    return head;
}

}  // namespace zorvanek::server
