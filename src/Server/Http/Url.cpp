#include "Server/Http/Url.h"

#include <microhttpd.h>

#include <algorithm>

namespace zorvanek::server {
namespace {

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
    // Most texts have nothing to decode, and every request brings some.
    if (text.find('%') != std::string_view::npos)
        decoded.resize(MHD_http_unescape(decoded.data()));
    return decoded;
}

std::vector<std::string> readPath(std::string_view path)
{
    std::vector<std::string> segments;
    if (!path.starts_with('/'))
        return segments;
    // Walked in place, with no list of views first: every request has a path.
    segments.reserve(std::ranges::count(path, '/'));
    for (std::size_t start = 1;;) {
        const std::size_t end = path.find('/', start);
        segments.push_back(percentDecoded(path.substr(start, end - start)));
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
