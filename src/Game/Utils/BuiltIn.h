#pragma once

#include <span>

/// The files that are compiled into the program, because they are needed before anything is loaded.
namespace zorvanek::builtin {

using File = std::span<const char>;

File headingFont();
File bodyFont();
File fallbackFont();
File loaderPicture(bool hd);
File loaderAtlas(bool hd);
File icon();
File particles();

}  // namespace zorvanek::builtin
