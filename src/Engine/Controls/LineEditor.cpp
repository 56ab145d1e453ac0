#include "Engine/Controls/LineEditor.h"

#include "Engine/Text/Utf8.h"

namespace zorvanek {

void LineEditor::insert(std::string_view utf8)
{
    std::string typed(utf8);
    std::erase_if(typed, [](unsigned char byte) { return byte < ' ' || byte == '\x7F'; });
    if (typed.empty())
        return;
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
