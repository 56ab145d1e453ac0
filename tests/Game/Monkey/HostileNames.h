/*
 * Gives awkward text to whatever types into the game: each call draws one entry of a fixed list
 * through the caller's Chance and keeps no randomness of its own.
 */
#pragma once

#include "Game/Monkey/Chance.h"

#include <array>
#include <string>

namespace zorvanek::test {

/// A name that is awkward for a text field, a save file, a URL, a record or a format string.
inline std::string hostileName(Chance& chance)
{
    using namespace std::string_literals;
    // Built once, on the first call. The s suffix makes a string of the literal's full length, so
    // "nul\0inside" keeps its 10 characters, where a plain char pointer would end after "nul".
    static const std::array NAMES{""s,
                                  "   "s,
                                  "Same"s,
                                  "a,b;c|d=e&f"s,
                                  "4,4,4,"s,
                                  "\"quoted\" \\ '"s,
                                  "<a>&amp;]]>"s,
                                  "{} {0:d} %s %n %"s,
                                  "../../x?y#z"s,
                                  "'; DROP TABLE records; --"s,
                                  "two\nlines\r\tand a tab"s,
                                  "nul\0inside"s,
                                  "Жёлтый 細胞 🦠"s,
                                  "e\u0301\u0301\u0301 \u200B\uFEFF"s,
                                  "cut\xE2\x82"s,
                                  "\xFF\xC0\x80\xED\xA0\x80"s,
                                  std::string(3000, 'W')};
    return chance.among(NAMES);
}

}  // namespace zorvanek::test
