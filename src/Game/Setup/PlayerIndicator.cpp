/*
 * Draws a counter as a single image whose texture name follows from the team, so a new colour only
 * swaps the texture.
 */
#include "Game/Setup/PlayerIndicator.h"

namespace zorvanek {

PlayerIndicator::PlayerIndicator(Team team) : _picture(addImage({}, pictureName(team)))
{
    _picture.setScale(0.7);
}

std::string PlayerIndicator::pictureName(Team team)
{
    return team == Team::None ? "PlayerCounter" : std::string(teamName(team)) + "_Stage01";
}

void PlayerIndicator::changeColor(Team team)
{
    _picture.setTexture(texture(pictureName(team)));
}

}  // namespace zorvanek
