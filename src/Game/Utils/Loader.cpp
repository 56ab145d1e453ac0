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

}  // namespace zorvanek
