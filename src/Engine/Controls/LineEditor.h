#pragma once

#include "Engine/Scene/Input.h"

#include <string>

namespace zorvanek {

/// One line of UTF-8 being edited. The caret is a byte offset that always lies between characters.
class LineEditor {
public:
    const std::string& text() const { return _text; }
    std::size_t caret() const { return _caret; }
    bool allSelected() const { return _allSelected; }

    /// Types at the caret or over the selection, leaving out control characters and malformed ones.
    void insert(std::string_view utf8);
    void press(Key key);
    /// Also drops the selection.
    void moveCaret(std::size_t offset);

private:
    /// Erases the selection if there is one, else the given range.
    void erase(std::size_t from, std::size_t to);

    std::string _text;
    std::size_t _caret = 0;
    bool _allSelected = false;
};

}  // namespace zorvanek
