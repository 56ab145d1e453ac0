#include "Game/GameTest.h"

namespace zorvanek::test {

drive::Driver& GameTest::launch(drive::Options options)
{
    if (options.dataDir.empty())
        options.dataDir = _folder.path();
    _game.reset();
    _game = std::make_unique<drive::Driver>(std::move(options));
    return *_game;
}

}  // namespace zorvanek::test
