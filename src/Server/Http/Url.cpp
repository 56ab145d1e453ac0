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
    decoded.resize(MHD_http_unescape(decoded.data()));
    return decoded;
}

std::vector<std::string> readPath(std::string_view path)
{
    std::vector<std::string> segments;
    if (path.starts_with('/'))
        for (const std::string_view segment : split(path.substr(1), '/'))
            segments.push_back(percentDecoded(segment));
    return segments;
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
