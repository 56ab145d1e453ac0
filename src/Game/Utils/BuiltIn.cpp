/*
 * Hands out the files linked into the program as spans over their bytes. Nothing is copied or
 * freed, and the bytes stay in place for the whole run, so a span can be kept.
 */
#include "Game/Utils/BuiltIn.h"

// Defined by zorvanek_embed in CMakeLists.txt.
extern "C" const char headingFontBegin[], headingFontEnd[];
// Each pair marks a file's first byte and the place just past its last.
extern "C" const char bodyFontBegin[], bodyFontEnd[];
extern "C" const char fallbackFontBegin[], fallbackFontEnd[];
extern "C" const char loaderPictureBegin[], loaderPictureEnd[];
extern "C" const char loaderAtlasBegin[], loaderAtlasEnd[];
extern "C" const char hdLoaderPictureBegin[], hdLoaderPictureEnd[];
extern "C" const char hdLoaderAtlasBegin[], hdLoaderAtlasEnd[];
extern "C" const char iconBegin[], iconEnd[];
extern "C" const char particlesBegin[], particlesEnd[];

namespace zorvanek::builtin {

File headingFont()
{
    return {headingFontBegin, headingFontEnd};
}

File bodyFont()
{
    return {bodyFontBegin, bodyFontEnd};
}

File fallbackFont()
{
    return {fallbackFontBegin, fallbackFontEnd};
}

File loaderPicture(bool hd)
{
    return hd ? File(hdLoaderPictureBegin, hdLoaderPictureEnd) : File(loaderPictureBegin, loaderPictureEnd);
}

// Pass the same `hd` as for the picture, since an atlas holds positions within one picture.
File loaderAtlas(bool hd)
{
    return hd ? File(hdLoaderAtlasBegin, hdLoaderAtlasEnd) : File(loaderAtlasBegin, loaderAtlasEnd);
}

File icon()
{
    return {iconBegin, iconEnd};
}

File particles()
{
    return {particlesBegin, particlesEnd};
}

}  // namespace zorvanek::builtin
