#pragma once

#include "Engine/Assets/TextureLibrary.h"
#include "Game/UI/Environment.h"
#include "Game/Utils/Widget.h"

namespace zorvanek {

/// The root of the display tree, and the hub that opens and removes every top-level screen.
class Main : public Widget {
public:
    explicit Main(Environment& environment);

    /// Takes the asset manager whose queue holds the packaged files, and starts loading them.
    void startGame(AssetManager& assetManager);

private:
    void openSave();

    Environment& _environment;
    TextureLibrary _loaderAtlas{scaleFactor};
};

}  // namespace zorvanek
