#pragma once

#include "Engine/Controls/LineEditor.h"
#include "Engine/Text/TextField.h"

namespace zorvanek {

/// A field for one line of any length, which slides to keep the caret in view. It draws no background. A
/// touch gives it the keyboard. While it is empty it shows a hint, faintly, which is never part of the text
/// and takes no caret: the hint is what the field stands for until something is typed.
class TextInput : public Box, private KeyboardTarget {
public:
    /// The text stands `margin` inside the left and right edges.
    TextInput(Point size, std::string_view hint, const TextStyle& style, double margin = 5);

    /// What has been typed.
    const std::string& typed() const { return _editor.text(); }
    /// What has been typed, or the hint while nothing is.
    const std::string& value() const { return typed().empty() ? _hintField.text() : typed(); }
    void focus();

    /// The Enter key.
    Signal<> submitted;

private:
    void textEntered(std::string_view utf8) override;
    void keyPressed(Key key) override;
    void focusLost() override;

    void placeCaret(double x);
    void refresh();
    /// The earliest offset from which the text up to `end` fits into the field.
    std::size_t earliestShownWith(std::size_t end) const;
    std::size_t bytesThatFit(std::size_t from, double width) const;
    int widthOf(std::size_t from, std::size_t to) const;

    LineEditor _editor;
    const Font& _font;
    int _fontSize;
    Node& _selection;
    TextField& _field;
    TextField& _hintField;
    Node& _caret;
    std::size_t _firstShown = 0;
    int _blinkFrame = 0;
};

}  // namespace zorvanek
