#pragma once

#include "Records/Keys.h"

#include <string>

namespace zorvanek {

namespace detail {
inline std::string keyPart(const std::string& text)
{
    return records::escapedPart(text);
}
/// Else a literal would be taken for a flag.
inline std::string keyPart(const char* text)
{
    return records::escapedPart(text);
}
inline std::string keyPart(int number)
{
    return std::to_string(number);
}
inline std::string keyPart(bool flag)
{
    return flag ? "true" : "false";
}
}  // namespace detail

/// A query tests one property only, so combined conditions are stored as one text: "0|false|true".
template <class First, class... Rest>
std::string queryKey(const First& first, const Rest&... rest)
{
    return (detail::keyPart(first) + ... + (records::KEY_SEPARATOR + detail::keyPart(rest)));
}

}  // namespace zorvanek
