/*
 * Keeps three toggle buttons and a caption in step with one chosen difficulty. The constructor and
 * each tap go through select, which resets all the buttons and rewrites the caption. The fades act
 * on the whole widget and leave the choice alone.
 */
#include "Game/Campaign/DifficultySelector.h"

namespace zorvanek {
namespace {

struct Choice {
    Difficulty difficulty;
    const char* name;
    const char* picture;
};

constexpr std::array<Choice, 3> CHOICES{{{Difficulty::Easy, "Easy", "Green_Stage01"},
                                         {Difficulty::Medium, "Medium", "Yellow_Stage01"},
                                         {Difficulty::Hard, "Hard", "Red_Stage01"}}};

constexpr double BUTTON_WIDTH = 0.5;
constexpr double BUTTON_HEIGHT = 0.8;
constexpr double UNCHOSEN_ALPHA = 0.5;
constexpr Seconds FADE_TIME = 1s;

}  // namespace

DifficultySelector::DifficultySelector(Use use)
    : _captionStart(use == Use::Campaign ? "Campaign Difficulty: " : "AI Difficulty: ")
{
    const bool column = use == Use::LocalSetup && isPhone();
    const double scale = isPhone() ? 1.2 : 1;
    // Counting in i - 1 gives -1, 0 and 1 steps, which puts Medium on the origin in a row and in a
    // column alike.
    const Point step = (column ? tenths(0, BUTTON_HEIGHT) : tenths(BUTTON_WIDTH, 0)) * 1.5;
    for (int i = 0; i < std::ssize(CHOICES); ++i) {
        const Choice& choice = CHOICES[i];
        auto& button =
            place<KX_Button>(step * (i - 1), BUTTON_WIDTH, BUTTON_HEIGHT, choice.picture, choice.picture);
        button.setToggle(true);
        button.setScale(scale);
        // choice refers into the static CHOICES table, so the captured reference outlives the
        // constructor.
        onTap(button, [this, &choice] { select(choice.difficulty); });
        _buttons[i] = button;
    }

    const Point captionSize(scaled(300), scaled(30));
    _caption = addText({0, _buttons.front()->bounds().y - captionSize.y / 2}, captionSize, "", dekar(20));
    _caption->setTouchable(false);

    // Has to follow the buttons and the caption, since it writes to all of them.
    select(_difficulty);
    setAlpha(0);
    setVisible(false);
}

void DifficultySelector::fadeIN()
{
    _fade.cancel();
    // A finished fade out leaves the widget invisible, so raising alpha alone would not bring it
    // back.
    setVisible(true);
    _fade = tween(FADE_TIME, {.alpha = 1});
}

void DifficultySelector::fadeOUT()
{
    _fade.cancel();
    _fade = tween(FADE_TIME, {.alpha = 0}, [this] { setVisible(false); });
}

void DifficultySelector::select(Difficulty difficulty)
{
    _difficulty = difficulty;
    for (std::size_t i = 0; i < CHOICES.size(); ++i) {
        const bool chosen = CHOICES[i].difficulty == difficulty;
        _buttons[i]->setAlpha(chosen ? 1 : UNCHOSEN_ALPHA);
        // The chosen button is the one that stays up; the other two are held down.
        _buttons[i]->setDown(!chosen);
        if (chosen)
            _caption->setText(_captionStart + CHOICES[i].name);
    }
}

}  // namespace zorvanek
