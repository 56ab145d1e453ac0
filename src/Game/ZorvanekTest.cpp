#include "Game/ZorvanekTest.h"

#include "BuildSettings.h"
#include "Engine/Random.h"
#include "Engine/Text/Font.h"
#include "Game/Main.h"
#include "Game/Sound/SoundController.h"
#include "Game/UI/SignIn/SignIn.h"
#include "Game/Utils/BuiltIn.h"
#include "Platform/HttpClient.h"
#include "Platform/Process/Spawn.h"
#include "Platform/SaveStore.h"

#include <fmt/core.h>

namespace zorvanek {
namespace {

constexpr Color STAGE_COLOR = 0x060722;
constexpr int NOTES_PER_SCALE = 8;
/// How long saves that are still on their way may hold up the exit.
constexpr auto EXIT_GRACE = 3s;

/// Beside the folder of the running program, in a build tree and an installation alike.
std::filesystem::path assetFolder()
{
    return programFolder().parent_path() / settings::ASSET_FOLDER;
}

}  // namespace

ZorvanekTest::ZorvanekTest(const Launch& launch, Environment environment)
    : _environment(std::move(environment)),
      _assets(assetFolder(), launch.profile.scaleFactor, launch.loading),
      _stage(launch.profile.stageSize, STAGE_COLOR, launch.camera)
{
    setMetrics(launch.profile, launch.pixelsPerInch);
    gameRandom() = Random(launch.seed);
    MainStatics::matchSeeds = Random(~launch.seed);
    Font::add(std::string(HEADING_FONT), builtin::headingFont());
    Font::add(std::string(BODY_FONT), builtin::bodyFont());
    Font::addFallback(builtin::fallbackFont());
    queueAssets();

    _main = _stage.root().add<Main>(_environment);
    _main->startGame(_assets);
}

ZorvanekTest::~ZorvanekTest()
{
    // The screens go first, while everything that Main holds for them is still there.
    _main->disposeChildren();
    _stage.destroyDisposed();
    _environment.save.flush();
    _main->signIn().finish(EXIT_GRACE);
}

void ZorvanekTest::frame()
{
    _environment.http.pump();
    _main->signIn().update(std::chrono::round<std::chrono::milliseconds>(FRAME_TIME));
    if (_active)
        _stage.step();
}

void ZorvanekTest::setActive(bool active)
{
    _active = active;
    if (active) {
        SoundController::unPauseAudio();
    } else {
        // The ends of touches under way may never come, and a button would stay pressed until touched again.
        _stage.endTouches();
        SoundController::pauseAudio();
        _environment.save.flush();
    }
}

void ZorvanekTest::queueAssets()
{
    const bool hd = HD_Multiplyer > 1;
    const auto queuePicture = [&](std::string_view name, std::string_view extension = "png") {
        _assets.enqueue(fmt::format("{}{}.{}", hd ? "HD_" : "", name, extension));
    };
    const auto queueAtlas = [&](std::string_view name) {
        queuePicture(name);
        queuePicture(name, "xml");
    };
    const auto queueSound = [&](std::string_view name) { _assets.enqueue(fmt::format("{}.mp3", name)); };

    for (const char* team : {"Blue", "Green", "Red", "Yellow"}) {
        if (hd) {
            queueAtlas(fmt::format("{}Sprites_1", team));
            queueAtlas(fmt::format("{}Sprites_2", team));
        } else {
            queueAtlas(fmt::format("{}Sprites", team));
        }
    }
    queueAtlas("GameSprites");
    for (const char* picture : {"DarkCircle", "LightCircle", "Zorvanek_Bubble"})
        queuePicture(picture);

    queueSound("zorvanek_in_game_2");
    queueSound("zorvanek_menu");
    for (const char scale : {'C', 'D', 'E'})
        for (int note = 1; note <= NOTES_PER_SCALE; ++note)
            queueSound(fmt::format("{}_{}", scale, note));
    queueSound("Lose");
    queueSound("Win");
    if (deviceFamily == DeviceFamily::IOS || deviceFamily == DeviceFamily::Desktop)
        queueSound("zorvanek_in_game_1");
}

}  // namespace zorvanek
