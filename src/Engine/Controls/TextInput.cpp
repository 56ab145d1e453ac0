/*
 * Shows the part of a typed line that fits the field, starting at the byte offset _firstShown.
 * Text and keys go to _editor, which knows nothing of the display, so the handlers that change it
 * end with refresh(). That picks the new _firstShown, cuts the text to the width and places caret
 * and selection. Touches go the other way: placeCaret() turns a distance into an offset, counting
 * from the _firstShown that the last refresh() left.
 */
#include "Engine/Controls/TextInput.h"

#include "Engine/Display/Quad.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/Utf8.h"

#include <cmath>

namespace zorvanek {
namespace {

constexpr int BLINK_FRAMES = 16;
constexpr double SELECTION_ALPHA = 0.25;
/// Faint enough to read as a hint beside typed text, clear enough to read at all.
constexpr double HINT_ALPHA = 0.5;
constexpr int EM_PER_CARET_WIDTH = 18;
/// Bounds the search through characters that have no width.
constexpr int MAX_SHOWN_CHARACTERS = 256;

}  // namespace

TextInput::TextInput(Point size, std::string_view hint, const TextStyle& style, double margin)
    : Box(size),
      _font(Font::named(style.font)),
      _fontSize(std::max(1, static_cast<int>(std::lround(style.size)))),
      _selection(add<Quad>(Point(0, std::min<double>(_fontSize, size.y)), style.color, SELECTION_ALPHA)),
      _field(add<TextField>(Point(size.x - 2 * margin, size.y), "",
                            style.with(HAlign::Left).with(VAlign::Center).with(Overflow::OneLine))),
      _hintField(add<TextField>(_field.size(), std::string(hint), _field.style())),
      _caret(add<Quad>(Point(std::max(1, _fontSize / EM_PER_CARET_WIDTH), _selection.height()), style.color))
{
    _field.setX(margin);
    _hintField.setX(margin);
    _hintField.setAlpha(HINT_ALPHA);
    _selection.setPosition({margin, (size.y - _selection.height()) / 2});
    _caret.setY(_selection.y());
    _caret.setVisible(false);
    refresh();

    onTouch(*this, [this](const Touch& touch) {
        if (touch.phase != TouchPhase::Began)
            return;
        focus();
        placeCaret(_field.stageToLocal(touch.position).x);
    });
    // Frames 0 to 15 show the caret and 16 to 31 hide it. Since refresh() sets the count back to
    // 0, the caret is solid right after a key or a touch.
    onFrame([this] { _caret.setAlpha(_blinkFrame++ / BLINK_FRAMES % 2 == 0 ? 1 : 0); });
}

void TextInput::focus()
{
    Stage::current().setFocus(*this, *this);
    _caret.setVisible(true);
}

void TextInput::textEntered(std::string_view utf8)
{
    _editor.insert(utf8);
    refresh();
}

void TextInput::keyPressed(Key key)
{
    _editor.press(key);
    refresh();
    if (key == Key::Enter)
        submitted.emit();
}

void TextInput::focusLost()
{
    _caret.setVisible(false);
    // Moving the caret to where it already is serves to drop the selection.
    _editor.moveCaret(_editor.caret());
    refresh();
}

void TextInput::placeCaret(double x)
{
    const std::size_t left = _firstShown + bytesThatFit(_firstShown, x);
    const std::size_t right = utf8::next(typed(), left);
    // Picks the closer edge of the touched character, the left one on a tie: with edges at 20 and
    // 30, a touch at 24 is 4 from the left and 6 from the right, so it goes left.
    const bool nearerLeft = x - widthOf(_firstShown, left) <= widthOf(_firstShown, right) - x;
    _editor.moveCaret(nearerLeft ? left : right);
    refresh();
}

void TextInput::refresh()
{
    const std::size_t caret = _editor.caret();
    // Slides the window no further than the caret demands. A caret before the window becomes its
    // start; one beyond the right edge pulls the start up to the earliest offset that still shows
    // it. The bounds are in order because earliestShownWith() returns at most its argument.
    _firstShown = std::clamp(_firstShown, earliestShownWith(caret), caret);
    // After a deletion the tail may no longer fill the field. Going back to the earliest start
    // that still shows the end brings hidden text in from the left instead of leaving a gap.
    _firstShown = std::min(_firstShown, earliestShownWith(typed().size()));
    _field.setText(typed().substr(_firstShown, bytesThatFit(_firstShown, _field.width())));
    _hintField.setVisible(typed().empty());

    const int caretX = widthOf(_firstShown, caret);
    _caret.setX(_field.x() + caretX);
    // Selecting everything puts the caret at the end of the text, so its distance from the field's
    // left edge is also the width to highlight.
    _selection.setWidth(_editor.allSelected() ? caretX : 0);
    _blinkFrame = 0;
}

std::size_t TextInput::earliestShownWith(std::size_t end) const
{
    std::size_t start = end;
    for (int shown = 0; start > 0 && shown < MAX_SHOWN_CHARACTERS; ++shown) {
        const std::size_t earlier = utf8::previous(typed(), start);
        // Measures the whole run up to `end` at each step back. If even the last character is too
        // wide, the result is `end` itself.
        if (widthOf(earlier, end) > _field.width())
            break;
        start = earlier;
    }
    return start;
}

std::size_t TextInput::bytesThatFit(std::size_t from, double width) const
{
    return _font.bytesThatFit(std::string_view(typed()).substr(from), _fontSize, static_cast<int>(width));
}

int TextInput::widthOf(std::size_t from, std::size_t to) const
{
    return _font.widthOf(std::string_view(typed()).substr(from, to - from), _fontSize);
}

}  // namespace zorvanek
