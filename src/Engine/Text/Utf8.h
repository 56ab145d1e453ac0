#pragma once

#include <algorithm>
#include <string_view>

/// Steps through UTF-8 by characters. Malformed text is stepped through too, never past its ends.
namespace zorvanek::utf8 {

inline constexpr std::size_t LONGEST_CHARACTER = 4;

constexpr bool continues(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The offset of the character after the one at `offset`.
constexpr std::size_t next(std::string_view text, std::size_t offset)
{
    const std::size_t limit = std::min(offset + LONGEST_CHARACTER, text.size());
    if (offset < limit)
        ++offset;
    while (offset < limit && continues(text[offset]))
        ++offset;
    return offset;
}

/// The offset of the character before the one at `offset`.
constexpr std::size_t previous(std::string_view text, std::size_t offset)
{
    if (offset > 0)
        --offset;
    while (offset > 0 && continues(text[offset]))
        --offset;
    return offset;
}

constexpr std::size_t length(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = next(text, offset))
        ++characters;
    return characters;
}

/// Stands for a byte that starts no whole character, which no typeface has.
inline constexpr char32_t MALFORMED = 0xFFFFFFFF;

/// The code point of the character at `offset`.
constexpr char32_t at(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t end = next(text, offset);
    const std::size_t size = end - offset;
    const std::size_t expected = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (size != expected)
        return MALFORMED;
    char32_t character = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = offset + 1; i < end; ++i)
        character = character << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    return character;
}

/// The first `characters` characters, or all if there are fewer.
constexpr std::string_view prefix(std::string_view text, std::size_t characters)
{
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters)
        end = next(text, end);
    return text.substr(0, end);
}

/// The whole characters that fit in `bytes` bytes, or all of the text if it fits.
constexpr std::string_view prefixOfBytes(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && continues(text[end]))
        --end;
    return text.substr(0, end);
}

}  // namespace zorvanek::utf8
