#include "Server/Http/Url.h"

#include <microhttpd.h>

#include <algorithm>

namespace zorvanek::server {
namespace {

/// As many as the longest of the server's own paths has.
constexpr std::size_t USUAL_SEGMENTS = 4;

/// Decodes `text` where it holds an escape: most texts hold none, and every request brings some.
void decodeInPlace(std::string& text)
{
    if (text.find('%') != std::string::npos)
        text.resize(MHD_http_unescape(text.data()));
}

std::string formDecoded(std::string_view text)
{
    std::string spaced(text);
    std::ranges::replace(spaced, '+', ' ');
    return percentDecoded(spaced);
}

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string percentDecoded(std::string_view text)
{
    std::string decoded(text);
    decodeInPlace(decoded);
    return decoded;
}

std::vector<std::string> readPath(std::string_view path)
{
    std::vector<std::string> segments;
    if (!path.starts_with('/'))
        return segments;
    // Walked in place, with no list of views first: every request has a path.
    segments.reserve(USUAL_SEGMENTS);
    for (std::size_t start = 1;;) {
        const std::size_t end = path.find('/', start);
        decodeInPlace(segments.emplace_back(path.substr(start, end - start)));
        if (end == std::string_view::npos)
            return segments;
        start = end + 1;
    }
}

Fields readForm(std::string_view form)
{
    Fields fields;
    for (const std::string_view pair : split(form, '&'))
        if (const auto equals = pair.find('='); equals != std::string_view::npos)
            fields[formDecoded(pair.substr(0, equals))] = formDecoded(pair.substr(equals + 1));
    return fields;
}

}  // namespace zorvanek::server
