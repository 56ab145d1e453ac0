/*
 * Files the button icons with their pressed versions, the ticked box, the page turners, the user
 * icon and two lobby cards. Drawings are looked up by id in the icon sheet and tinted at the
 * moment of drawing. That happens when the album is rendered, after addIcons has returned, so
 * closures may refer only to the static ICONS table and to the Sources, which the caller must keep
 * alive until then.
 */
#include "Pictures/Catalogue.h"

namespace zorvanek::art {

namespace {

constexpr Size BUTTON_ICON{36, 36};
constexpr Color PRESSED = rgb(0x888FB0);

// The id finds the drawing in the sheet, and the names are what the album files it under. A null
// pressedName means that there is no pressed picture.
struct Icon {
    const char* id;
    const char* name;
    const char* pressedName = nullptr;
};

// The names go out exactly as spelt here, including the mix of _Down and _down, so whatever looks
// a picture up must use the same spelling.
constexpr Icon ICONS[] = {{"close", "Zorvanek_BTN_X", "Zorvanek_BTN_X_Down"},
                          {"back", "Zorvanek_BTN_Back", "Zorvanek_BTN_Back_Down"},
                          {"help", "Zorvanek_BTN_Help", "Zorvanek_BTN_Help_down"},
                          {"undo", "Zorvanek_BTN_Undo", "Zorvanek_BTN_Undo_down"},
                          {"options", "Zorvanek_BTN_Options", "Zorvanek_BTN_Down"},
                          {"step", "StepBTN_Off", "StepBTN_On"},
                          {"photo-post", "Facebook", "Facebook_Active"},
                          {"short-post", "Twitter", "Twitter_Active"},
                          {"play", "Zorvanek_BTN_Play"},
                          {"pause", "Zorvanek_BTN_Pause"},
                          {"trophy", "Zorvanek_BTN_Achivements"},
                          {"medal", "Zorvanek_BTN_GameCenter"},
                          {"zoom-in", "ZoomIn_Off"},
                          {"zoom-out", "ZoomOut_off"},
                          {"lock", "Padlock"},
                          {"box", "CheckBoxUp"}};

void addPageTurners(Album& album, const Sources& sources, const std::string& suffix, const Color& color)
{
    constexpr Size SIZE{92, 32};
    // The colour is copied, while the sources are only referred to.
    album.add("BTN_Next" + suffix, SIZE, [=, &sources](Canvas& canvas) {
        sources.button.trace(canvas, "Next", {-11, 0}, 27).fill(color);
        canvas.placed({{32, 0}}, [&] { sources.icons.draw(canvas, "chevron", color); });
    });
    album.add("BTN_Back" + suffix, SIZE, [=, &sources](Canvas& canvas) {
        sources.button.trace(canvas, "Back", {11, 0}, 27).fill(color);
        // The same chevron serves both ways: half a turn makes it point left, and the offsets of
        // word and chevron change sign.
        canvas.placed({{-32, 0}, 1, TURN / 2}, [&] { sources.icons.draw(canvas, "chevron", color); });
    });
}

/// The large picture of a card in the online lobby: an icon that lives in a cell.
void addCardPicture(Album& album, const Sources& sources, const char* name, const char* id,
                    const Palette& palette)
{
    album.add(name, {150, 150}, [=, &sources](Canvas& canvas) {
        // 60 of cell and 14 of glow come to 74, just within the picture's half side of 75.
        drawRoundMembrane(canvas, 60, palette, {.glow = 14, .depth = 9, .skin = 2.4});
        canvas.glowing(palette.body, 9, [&] {
            canvas.placed({.scale = 2.4}, [&] { sources.icons.draw(canvas, id, WHITE); });
        });
    });
}

}  // namespace

void addIcons(Album& album, const Sources& sources)
{
    const IconSheet& sheet = sources.icons;
    for (const Icon& icon : ICONS) {
        // Capturing by reference holds here because icon names an element of the static table, not
        // a copy local to the loop.
        album.add(icon.name, BUTTON_ICON, [&](Canvas& canvas) { sheet.draw(canvas, icon.id, WHITE); });
        if (icon.pressedName != nullptr)
            album.add(icon.pressedName, BUTTON_ICON,
                      [&](Canvas& canvas) { sheet.draw(canvas, icon.id, PRESSED); });
    }
    album.add("CheckBoxDown", BUTTON_ICON, [&](Canvas& canvas) {
        // The tint goes first, so that the box's outline and the tick lie on top of it.
        canvas.roundedBox({}, {12, 12}, 6).fill(GREEN.body.faded(0.45));
        sheet.draw(canvas, "box", GREEN.body);
        sheet.draw(canvas, "tick", WHITE);
    });
    addPageTurners(album, sources, "", WHITE);
    addPageTurners(album, sources, "_Down", PRESSED);

    album.add("UserIcon", {72, 72}, [&](Canvas& canvas) {
        canvas.placed({.scale = 2.2}, [&] { sheet.draw(canvas, "user", WHITE); });
    });
    addCardPicture(album, sources, "NewGame", "plus", GREEN);
    addCardPicture(album, sources, "Ladder", "podium", YELLOW);
}

}  // namespace zorvanek::art
