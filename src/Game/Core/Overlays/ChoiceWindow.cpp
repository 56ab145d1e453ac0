/*
 * Fills a titled window with either a column of buttons or a question and two answers. Both ways
 * measure the free room from the background and header that the constructor makes, and both send
 * their buttons through addButton, so taps follow the same rules.
 */
#include "Game/Core/Overlays/ChoiceWindow.h"

#include "Game/Utils/KX_Button.h"

namespace zorvanek {

ChoiceWindow::ChoiceWindow(std::string title, double width, double height)
{
    createbackground(width, height);
    createHeader(std::move(title));
}

void ChoiceWindow::offer(std::vector<Choice> choices, double buttonWidth)
{
    // The gaps between the buttons and around them are all alike.
    const auto count = static_cast<double>(choices.size());
    const double height = overlayButtonHeight() * hTenPercent;
    // Three buttons 50 high in a room of 310 leave 160, which makes four gaps of 40.
    const double gap = (_background.bottom() - _header.bottom() - count * height) / (count + 1);
    Point center(stageCenter.x, _header.bottom() + gap + height / 2);
    for (Choice& choice : choices) {
        addButton(center, buttonWidth, std::move(choice));
        center.y += height + gap;
    }
}

void ChoiceWindow::ask(std::string question, Action yes, Action no)
{
    constexpr double BUTTON_WIDTH = 2;
    const double height = overlayButtonHeight() * hTenPercent;
    const double buttonsY = _background.bottom() - height;
    const Rect room(_background.x, _header.bottom(), _background.width,
                    buttonsY - height / 2 - _header.bottom());
    addText(room.center(), room.size() - tenths(0.4, 0), std::move(question),
            dekar(38).with(Overflow::Shrink));

    const double inset = (0.2 + BUTTON_WIDTH / 2) * wTenPercent;
    addButton({_background.x + inset, buttonsY}, BUTTON_WIDTH, {"Yes", std::move(yes)});
    addButton({_background.right() - inset, buttonsY}, BUTTON_WIDTH, {"No", std::move(no)});
}

void ChoiceWindow::addButton(Point center, double width, Choice choice)
{
    auto& button = place<KX_Button>(center, width, overlayButtonHeight(), choice.caption, 32);
    button.setAlpha(choice.enabled ? 1 : 0.5);
    button.setTouchable(choice.enabled);
    onTap(button, [this, choice = std::move(choice)] {
        // Taps during the fade-out are dropped, so a second button cannot act after one has closed
        // the window.
        if (closing())
            return;
        // The fade starts before the action, because the action may dispose the owner and this
        // window with it.
        if (choice.closesWindow)
            startFadeOut();
        if (choice.action)
            choice.action();
    });
}

}  // namespace zorvanek
