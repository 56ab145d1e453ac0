#include "Game/UI/Menu/Prompts.h"

#include "Game/Utils/KX_Button.h"
#include "Platform/Services/DeviceServices.h"

namespace zorvanek {
namespace {

constexpr double MESSAGE_SIZE = 36;

const char* whyOnlineIsUnavailable(bool internet)
{
    if (!internet)
        return "Please connect to the internet";
    if (MainStatics::isIOS() && !MainStatics::services->gamePlatform->isAuthenticated())
        return "Please connect to Game \nCenter to play online.";
    return "Online is currently unavailable";
}

}  // namespace

Prompt::Prompt(std::string message, const TextStyle& style, Action closed) : _closed(std::move(closed))
{
    createbackground(6, 4.5);
    addText(stageCenter - tenths(0, 1), tenths(5.6, 2), std::move(message), style);
}

void Prompt::addOkButton()
{
    onTap(place<KX_Button>(stageCenter + tenths(0, 1), 1, 1, "OK", 36), [this] { startFadeOut(); });
}

void Prompt::death()
{
    dispose();
    if (_closed)
        _closed();
}

OnlineUnavailable::OnlineUnavailable(bool internet)
    : Prompt(whyOnlineIsUnavailable(internet), questrial(MESSAGE_SIZE), {})
{
    addOkButton();
}

InviteNoLongerExists::InviteNoLongerExists(Action closed)
    : Prompt("Sorry that game has been removed", questrial(MESSAGE_SIZE), std::move(closed))
{
    addOkButton();
}

EnjoyTheGame::EnjoyTheGame(std::function<void(bool)> answered)
    : Prompt("Are you enjoying the game?", questrial(MESSAGE_SIZE),
             [this, answered = std::move(answered)] { answered(_answer); })
{
    addAnswer("Yes", -1, true);
    addAnswer("No", 1, false);
}

void EnjoyTheGame::addAnswer(const char* caption, double side, bool answer)
{
    const double height = isPhone() ? 1 : 0.75;
    onTap(place<KX_Button>(stageCenter + tenths(1.2 * side, height), 2, height, caption, 32), [this, answer] {
        _answer = answer;
        startFadeOut();
    });
}

}  // namespace zorvanek
