/*
 * Turns key presses and typed bytes into changes of a string, a caret offset and a flag for
 * "everything selected". Typing filters its input first. Typing and the two deleting keys then go
 * through erase(), which widens its range to the whole text when that is selected, and which drops
 * the selection by way of moveCaret().
 */
#include "Engine/Controls/LineEditor.h"

#include "Engine/Text/Utf8.h"

#include <bit>

namespace zorvanek {
namespace {

/// Whether the bytes are one well-formed character that is no control character. A malformed one could not
/// be saved or sent as it is.
bool isPrintable(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1)
        return lead >= ' ' && lead <= '~';
    if (std::countl_one(lead) != std::ssize(character))
        return false;
    // Strips the length marker from the first byte: for two bytes 0x7F >> 2 is 0x1F, so C3 A9
    // gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> character.size());
    for (const char byte : character.substr(1))
        code = code << 6 | (byte & 0x3F);
    // Two-byte codes start at 0xA0 rather than 0x80 to leave out the control characters 0x80 to
    // 0x9F. The other two bounds reject characters written with more bytes than they need.
    const char32_t lowest = character.size() == 2 ? 0xA0 : character.size() == 3 ? 0x800 : 0x10000;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowest && code <= 0x10FFFF && !surrogate;
}

}  // namespace

void LineEditor::insert(std::string_view utf8)
{
    std::string typed;
    while (!utf8.empty()) {
        const std::string_view character = utf8::prefix(utf8, 1);
        if (isPrintable(character))
            typed += character;
        utf8.remove_prefix(character.size());
    }
    if (typed.empty())
        return;
    // An empty range, so it matters only with a selection: it then clears the text and puts the
    // caret at 0, which the next two lines rely on. Input that was filtered away entirely has
    // returned before this and leaves the selection standing.
    erase(_caret, _caret);
    _text.insert(_caret, typed);
    _caret += typed.size();
}

void LineEditor::press(Key key)
{
    switch (key) {
    case Key::Backspace:
        return erase(utf8::previous(_text, _caret), _caret);
    case Key::Delete:
        return erase(_caret, utf8::next(_text, _caret));
    case Key::Left:
        return moveCaret(_allSelected ? 0 : utf8::previous(_text, _caret));
    case Key::Right:
        return moveCaret(utf8::next(_text, _caret));
    case Key::Home:
        return moveCaret(0);
    case Key::End:
        return moveCaret(_text.size());
    case Key::SelectAll:
        _caret = _text.size();
        _allSelected = true;
        return;
    case Key::Enter:
        return;
    }
}

void LineEditor::moveCaret(std::size_t offset)
{
    _caret = offset;
    _allSelected = false;
}

void LineEditor::erase(std::size_t from, std::size_t to)
{
    if (_allSelected) {
        from = 0;
        to = _text.size();
    }
    _text.erase(from, to - from);
    moveCaret(from);
}

}  // namespace zorvanek
