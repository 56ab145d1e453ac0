#include "Game/UI/Menu/Title.h"

#include "Engine/Random.h"

#include <array>

namespace zorvanek {
namespace {

constexpr Point WANDERING_AREA{50, 50};
constexpr double DRIFT_SPEED = 0.1;
constexpr Seconds LETTER_INTERVAL = 0.4s;
constexpr Seconds LETTER_FADE = 0.6s;

constexpr std::string_view SYMBOL = "Title_Symbol";

struct Letter {
    std::string_view texture;
    int gapsAfter;  ///< the first letters tuck into each other
};

constexpr auto LETTERS = std::to_array<Letter>({
    {"Title_Z", -1},
    {"Title_o", -1},
    {"Title_r", 1},
    {"Title_v", 1},
    {SYMBOL, 1},
    {"Title_n", 1},
    {"Title_e", 1},
    {"Title_k", 0},
});

}  // namespace

Title::Title(Point home) : _drift(*this, Rect::centeredOn(home, WANDERING_AREA))
{
    setPosition(home);
    setTouchable(false);
    addImage({}, HD_Multiplyer > 1 ? "HD_Zorvanek_Bubble" : "Zorvanek_Bubble");
    addLetters();
    after(LETTER_INTERVAL, [this] { revealLetter(); });
    onFrame([this] { _drift.step(DRIFT_SPEED); });
}

void Title::addLetters()
{
    Node& row = add();
    double x = 0;
    for (const Letter& letter : LETTERS) {
        auto& image = row.add<Image>(texture(letter.texture));
        image.setAlpha(0);
        image.setX(x);
        x += image.width() + letter.gapsAfter * wTenPercent / 10;
        if (letter.texture == SYMBOL) {
            image.setY(-image.height() / 4);
            _symbol = image;
        } else {
            _hiddenLetters.emplace_back(image);
        }
    }
    row.setPivot(row.size() / 2);
    row.setY(hTenPercent / 4);
}

void Title::revealLetter()
{
    const auto picked =
        _hiddenLetters.begin() + gameRandom().roundedUpTo(static_cast<int>(_hiddenLetters.size()) - 1);
    (*picked)->tween(LETTER_FADE, {.alpha = 1});
    _hiddenLetters.erase(picked);

    if (_hiddenLetters.empty())
        after(LETTER_FADE, [this] { _symbol->tween(LETTER_FADE, {.alpha = 1}); });
    else
        after(LETTER_INTERVAL, [this] { revealLetter(); });
}

}  // namespace zorvanek
