#include "Game/Utils/Loader.h"

#include "Engine/Assets/TextureLibrary.h"
#include "Engine/Display/Clip.h"

namespace zorvanek {

Loader::Loader(std::string caption, double fontSize, bool animated)
{
    auto& spinner =
        add<Clip>(loaderTextureAtlas->textures(animated ? "Loader_" : "Loader_025"), animationFramerate);
    spinner.centerAt();
    if (animated)
        spinner.loop();
    _loadingText =
        addText({0, 0.9 * spinner.height()}, tenths(5, 1), std::move(caption), questrial(fontSize));
}

void Loader::darkenBehind()
{
    // Like a window's backdrop, but the screen behind stays in charge of its touches.
    auto& backing = add<Quad>(stageSize(), BLACK, BACKDROP_ALPHA);
    backing.centerAt();
    backing.setTouchable(false);
    addChildAt(backing, 0);
}

}  // namespace zorvanek
