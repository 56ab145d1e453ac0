/*
 * Drives the map editor by taps and reads the result from its layout. Squares are numbered column
 * by column, and both the taps and painted() depend on that order.
 */
#pragma once

#include "Game/Editor/EditorBoard.h"
#include "Game/Editor/MapEditor.h"
#include "Game/GameTest.h"
#include "Game/Maps/Map.h"

#include <map>

namespace zorvanek::test {

class EditorTest : public GameTest {
protected:
    /// The codes other than empty and void, by column and row.
    using Painted = std::map<std::pair<int, int>, int>;

    void openEditor(drive::Options options = {})
    {
        launchToMenu(std::move(options));
        game().tap("Editor");
        game().waitUntilGone("Editor");
        game().frames(20);
    }

    const MapLayout& layout() { return game().find<MapEditor>()->layout(); }

    /// Where the picture of a square is drawn.
    Rect square(int column, int row)
    {
        return game().find<EditorBoard>()->children().at(column * layout().rows() + row)->stageBounds();
    }

    void tapSquare(int column, int row) { game().tap(square(column, row).center()); }

    Painted painted()
    {
        Painted found;
        // The reverse of square(): with 14 rows, 16 / 14 is column 1 and 16 % 14 is row 2.
        for (int location = 0; location < std::ssize(layout().codes()); ++location)
            if (const MapCode code = layout()[location]; code != MapCode::Empty && code != MapCode::Void)
                found[{location / layout().rows(), location % layout().rows()}] = static_cast<int>(code);
        return found;
    }

    /// Taps a dialog's button and lets the dialog fade.
    void answer(std::string_view button)
    {
        game().tap(button);
        game().frames(20);
    }

    Point centerOf(std::string_view text)
    {
        // Waiting first makes sure the search finds something; it runs from the back, so the last
        // match wins.
        game().wait(text);
        const auto texts = game().texts();
        return std::ranges::find(texts.rbegin(), texts.rend(), text, &drive::ShownText::text)->box.center();
    }
};

}  // namespace zorvanek::test
