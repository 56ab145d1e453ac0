#include "Engine/Text/Font.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Sdl.h"
#include "Engine/Text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <optional>

namespace zorvanek {
namespace {

/// No line of the widest stage holds more; the limit keeps an endless name from being shaped whole.
constexpr std::size_t MAX_LINE_CHARACTERS = 1024;
constexpr std::size_t USUAL_LINE_CHARACTERS = 32;

struct Library {
    Library() { TTF_Init(); }
    ~Library()
    {
        fonts.clear();
        fallback.reset();
        TTF_Quit();
    }

    std::map<std::string, Font, std::less<>> fonts;
    std::optional<Font> fallback;
};

Library& library()
{
    static Library instance;
    return instance;
}

std::string terminated(std::string_view line)
{
    return std::string(utf8::prefix(line, MAX_LINE_CHARACTERS));
}

int widthIn(TTF_Font* font, const std::string& text)
{
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

void drawIn(TTF_Font* font, const std::string& text, int left, int baseline, Bitmap& target)
{
    const SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}));
    if (!glyphs)  // nothing in the text has any width
        return;

    const int top = baseline - TTF_FontAscent(font);
    for (int y = std::max(0, -top); y < std::min(glyphs->h, target.height() - top); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(glyphs->pixels) + y * glyphs->pitch / 4;
        for (int x = std::max(0, -left); x < std::min(glyphs->w, target.width() - left); ++x) {
            std::uint32_t& pixel = target.at(left + x, top + y);
            pixel = std::max(pixel, (row[x] >> 24) * 0x01010101U);
        }
    }
}

bool provides(TTF_Font* font, char32_t character)
{
    return TTF_GlyphIsProvided32(font, character) != 0;
}

}  // namespace

struct Font::Face {
    int size;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
    std::uint64_t lastUse;
};

/// A stretch of a line that one typeface draws.
struct Font::Run {
    TTF_Font* font;
    std::string text;
};

void Font::add(const std::string& name, std::span<const char> fileContent)
{
    library().fonts.try_emplace(name, fileContent);
}

const Font& Font::named(std::string_view name)
{
    const auto found = library().fonts.find(name);
    if (found == library().fonts.end())
        throw std::runtime_error("unknown font \"" + std::string(name) + '"');
    return found->second;
}

void Font::addFallback(std::span<const char> fileContent)
{
    library().fallback.emplace(fileContent);
}

Font::Font(std::span<const char> fileContent) : _fileContent(fileContent) {}

Font::~Font() = default;

const Font::Face& Font::face(int size) const
{
    ++_uses;
    const auto open = std::ranges::find(_faces, size, &Face::size);
    if (open != _faces.end()) {
        open->lastUse = _uses;
        return *open;
    }

    SDL_RWops* source = SDL_RWFromConstMem(_fileContent.data(), static_cast<int>(_fileContent.size()));
    TTF_Font* font = TTF_OpenFontRW(source, 1, size);
    if (!font)
        throw sdlError("cannot open a font");
    // Whole-pixel advances space small text unevenly.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    if (_faces.size() == MOST_OPEN_SIZES)
        _faces.erase(std::ranges::min_element(_faces, {}, &Face::lastUse));
    return _faces.emplace_back(Face{size, {font, TTF_CloseFont}, _uses});
}

std::size_t Font::openSizes() const
{
    return _faces.size();
}

/// The line cut where it passes between this font and the fallback, which draws only what this font lacks.
/// So a line that this font covers is one run, measured and drawn whole as it always was.
std::vector<Font::Run> Font::runs(std::string_view line, int size) const
{
    std::string text = terminated(line);
    TTF_Font* own = face(size).font.get();
    const std::optional<Font>& fallback = library().fallback;
    // The fallback opens at this size only once a character needs it.
    const auto fontFor = [&](char32_t character) {
        if (!fallback || provides(own, character))
            return own;
        TTF_Font* other = fallback->face(size).font.get();
        return provides(other, character) ? other : own;
    };
    std::vector<Run> runs;
    TTF_Font* runFont = own;
    std::size_t start = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = utf8::next(text, offset)) {
        TTF_Font* font = fontFor(utf8::at(text, offset));
        if (font != runFont) {
            if (offset > start)
                runs.push_back({runFont, text.substr(start, offset - start)});
            runFont = font;
            start = offset;
        }
    }
    if (start < text.size())
        runs.push_back({runFont, start == 0 ? std::move(text) : text.substr(start)});
    return runs;
}

int Font::widthOf(std::string_view line, int size) const
{
    int width = 0;
    for (const Run& run : runs(line, size))
        width += widthIn(run.font, run.text);
    return width;
}

std::size_t Font::bytesThatFit(std::string_view line, int size, int width) const
{
    // TTF_MeasureUTF8 counts glyphs, which ligatures make fewer than characters. So search: upwards first,
    // to shape little more of a long text than fits.
    line = utf8::prefix(line, MAX_LINE_CHARACTERS);
    const auto fit = [&](std::size_t characters) {
        return widthOf(utf8::prefix(line, characters), size) <= width;
    };
    const std::size_t length = utf8::length(line);
    std::size_t fitting = 0;
    std::size_t tooMany = USUAL_LINE_CHARACTERS;
    for (; fit(tooMany); tooMany *= 2) {
        if (tooMany >= length)
            return line.size();
        fitting = tooMany;
    }
    while (fitting + 1 < tooMany) {
        const std::size_t middle = (fitting + tooMany) / 2;
        (fit(middle) ? fitting : tooMany) = middle;
    }
    return utf8::prefix(line, fitting).size();
}

void Font::draw(std::string_view line, int size, int left, int baseline, Bitmap& target) const
{
    const std::vector<Run> parts = runs(line, size);
    for (const Run& run : parts) {
        drawIn(run.font, run.text, left, baseline, target);
        if (&run != &parts.back())
            left += widthIn(run.font, run.text);
    }
}

}  // namespace zorvanek
