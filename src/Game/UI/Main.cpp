#include "Game/UI/Main.h"

#include "Engine/Assets/AssetManager.h"
#include "Engine/Graphics/Bitmap.h"
#include "Game/Utils/BuiltIn.h"
#include "Game/Utils/Loader.h"
#include "Platform/SaveStore.h"

#include <fmt/core.h>

namespace zorvanek {

Main::Main(Environment& environment) : _environment(environment)
{
    saveDataObject = &environment.save;
    services = &environment.services;
    animationFramerate = ANIMATION_SPEED_NORMAL;
}

void Main::startGame(AssetManager& assetManager)
{
    const bool hd = HD_Multiplyer > 1;
    _loaderAtlas.addAtlas("Loader", Bitmap::decode(builtin::loaderPicture(hd)), builtin::loaderAtlas(hd));
    loaderTextureAtlas = &_loaderAtlas;
    assets = &assetManager;

    auto& loader = place<Loader>(stageCenter, "0%", 38);
    assets->loadQueue(loader,
                      [&loader](double ratio) { loader.updateText(fmt::format("{:.0f}%", ratio * 100)); });
    openSave();
}

void Main::openSave()
{
    SaveStore& save = _environment.save;
    save.set("AppOpens", std::int64_t{save.getInt("AppOpens").value_or(0)} + 1);
    save.flush();

    const bool fast = save.getInt("AnimationSpeed") == ANIMATION_SPEED_FAST;
    animationFramerate = fast ? ANIMATION_SPEED_FAST : ANIMATION_SPEED_NORMAL;
    sAnimationsOn = save.getBool("AnimationsOn").value_or(true);
}

}  // namespace zorvanek
