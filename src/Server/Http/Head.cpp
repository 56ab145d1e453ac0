#include "Server/Http/Head.h"

#include "Server/Http/Url.h"

#include <microhttpd.h>

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace zorvanek::server {
namespace {

constexpr std::string_view BLANKS = " \t";
/// What a field's line adds besides its name and value: ": " and CR LF.
constexpr std::size_t FIELD_SEPARATOR_BYTES = 4;
/// The characters of a token besides letters and digits.
constexpr std::string_view TOKEN_SIGNS = "!#$%&'*+-.^_`|~";
/// A line ends with CR LF, or with a lone LF.
constexpr std::ptrdiff_t CR_LF_BYTES = 2;
constexpr std::ptrdiff_t LF_BYTES = 1;

static_assert(MHD_VERSION == 0x00097500, "HeadWalk follows how libmicrohttpd 0.9.75 leaves a head");

/// Compares pointers that the library gives, which need not point into one array.
bool within(const char* pointer, const char* from, const char* to)
{
    return !std::less<>()(pointer, from) && !std::less<>()(to, pointer);
}

/// Walks a head as libmicrohttpd 0.9.75 leaves it in the connection's memory, to find the lines that it
/// did not read as fields. The library reads the head in place, from the method on: each CR and each LF
/// that ends a line becomes a NUL, and so does the colon after a name, while the blanks before a value
/// stay; the fields point into it, in the order sent. A line with no name ends the head there, unseen,
/// and what follows it is read as the next request; a line that begins with a blank is joined to the name
/// of the field before it, which the library then keeps elsewhere, or leaves its blanks behind. So every
/// byte of a plain head is the request line, a field or the separators that the walk expects, and anything
/// else was such a line. The one that leaves nothing to tell it by is a colon alone after the last field,
/// where a lone LF and CR LF are mixed so that its NULs are as many as an empty line's.
class HeadWalk {
public:
    /// The library counts the head's bytes from the method to the empty line that ends it, included.
    HeadWalk(const char* method, const char* version, std::size_t bytes)
        : _cursor(version + std::strlen(version)),
          _end(method + bytes),
          _plain(bytes > 0 && within(_cursor, method, _end))
    {}

    /// The next field, which has to begin where the line before it ended.
    void field(std::string_view name, std::string_view value)
    {
        _plain = _plain && stepOverLineEnd(name.data()) && stepOver(name.size()) && stepOverColon() &&
                 stepOverBlanks(value.data()) && stepOver(value.size());
    }

    /// Whether the head, once its fields are taken, ends with the end of the last line and an empty line.
    bool plain() { return _plain && stepOverLineEnd(_end - (_end - _cursor) / 2) && stepOverLineEnd(_end); }

private:
    /// Each line has to end as the request line does, so that no line end can pass for another line.
    bool stepOverLineEnd(const char* next)
    {
        if (!within(next, _cursor, _end))
            return false;
        const std::ptrdiff_t bytes = next - _cursor;
        if (_lineEnd == 0 && (bytes == CR_LF_BYTES || bytes == LF_BYTES))
            _lineEnd = bytes;
        const bool plain = _lineEnd != 0 && bytes == _lineEnd &&
                           std::all_of(_cursor, next, [](char byte) { return byte == '\0'; });
        _cursor = next;
        return plain;
    }

    bool stepOver(std::size_t bytes)
    {
        if (_end - _cursor < static_cast<std::ptrdiff_t>(bytes))
            return false;
        _cursor += bytes;
        return true;
    }

    bool stepOverColon() { return _cursor != _end && *_cursor++ == '\0'; }

    bool stepOverBlanks(const char* value)
    {
        if (!within(value, _cursor, _end))
            return false;
        const bool plain =
            std::all_of(_cursor, value, [](char byte) { return BLANKS.find(byte) != BLANKS.npos; });
        _cursor = value;
        return plain;
    }

    const char* _cursor;
    const char* const _end;
    std::ptrdiff_t _lineEnd = 0;  // not known until the first line has ended
    bool _plain;
};

bool isToken(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char byte) {
        const char lower = static_cast<char>(byte | ' ');
        return (byte >= '0' && byte <= '9') || (lower >= 'a' && lower <= 'z') ||
               TOKEN_SIGNS.find(byte) != TOKEN_SIGNS.npos;
    });
}

/// What the walk over a head's fields fills.
struct Reading {
    Head& head;
    HeadWalk walk;
};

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

MHD_Result addField(void* reading, MHD_ValueKind kind, const char* nameBytes, std::size_t nameSize,
                    const char* valueBytes, std::size_t valueSize)
{
    auto& [self, walk] = *static_cast<Reading*>(reading);
    self.bytes += nameSize + valueSize + FIELD_SEPARATOR_BYTES;
    if (!valueBytes)
        return MHD_YES;
    const std::string_view name(nameBytes, nameSize);
    const std::string_view value(valueBytes, valueSize);
    if (kind == MHD_GET_ARGUMENT_KIND) {
        self.arguments[percentDecoded(name)] = percentDecoded(value);
        return MHD_YES;
    }
    walk.field(name, value);
    self.oddLine = self.oddLine || !isToken(name) || value.find('\r') != std::string_view::npos;
    if (sameWord(name, MHD_HTTP_HEADER_HOST))
        ++self.hosts;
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

Head readHeadOf(MHD_Connection* connection, const char* method, const char* path, const char* version)
{
    Head head{.bytes = std::strlen(method) + std::strlen(path),
              .http10 = std::string_view(version) == MHD_HTTP_VERSION_1_0};
    const auto* size = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    Reading reading{head, HeadWalk(method, version, size ? size->header_size : 0)};
    MHD_get_connection_values_n(
        connection, static_cast<MHD_ValueKind>(MHD_HEADER_KIND | MHD_GET_ARGUMENT_KIND), addField, &reading);
    head.oddLine = head.oddLine || !reading.walk.plain();
    return head;
}

}  // namespace zorvanek::server
