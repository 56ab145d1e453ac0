/*
 * Starts the real application for a test and brings it to its main menu, where launch has to come
 * first because reachMenu works on the driver that it creates.
 */
#include "Game/GameTest.h"

#include "Game/UI/Menu/MainMenu.h"

namespace zorvanek::test {

drive::Driver& GameTest::launch(drive::Options options)
{
    if (options.dataDir.empty())
        options.dataDir = _folder.path();
    // Ends the old game before the next is built; assignment alone would construct the new driver
    // while the old one still lived.
    _game.reset();
    _game = std::make_unique<drive::Driver>(std::move(options));
    return *_game;
}

drive::Driver& GameTest::reachMenu()
{
    if (!game().save().has("sOnlineNickname"))
        game().save().set("sOnlineNickname", "Tester");
    const auto menuIsUp = [this] {
        const MainMenu* menu = game().find<MainMenu>();
        return menu && menu->alive();
    };
    game().runUntil(menuIsUp, "the main menu");
    game().waitUntilGone("Welcome Back");
    return game();
}

drive::Driver& GameTest::launchToMenu(drive::Options options)
{
    launch(std::move(options));
    return reachMenu();
}

}  // namespace zorvanek::test
