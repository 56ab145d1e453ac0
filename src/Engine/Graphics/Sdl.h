#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zorvanek {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// What went wrong, followed by SDL's reason.
inline std::runtime_error sdlError(const std::string& what)
{
    return std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes ownership of what an SDL call returned, or throws if the call failed.
template <class T>
SdlPtr<T> sdlOwn(T* object, const std::string& whatFailed)
{
    if (!object)
        throw sdlError(whatFailed);
    return SdlPtr<T>(object);
}

}  // namespace zorvanek
