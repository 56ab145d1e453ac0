#include "Engine/Audio/Sound.h"

#include "Engine/Audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <mutex>
#include <stdexcept>

namespace zorvanek {

std::shared_ptr<Sound> Sound::load(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw std::runtime_error(fmt::format("missing sound {}", file.string()));

    auto sound = std::make_shared<Sound>();
    if (AudioDevice::isOpen()) {
        static std::mutex decoding;  // the mixer's decoders share state
        const std::lock_guard lock(decoding);
        // Mix_LoadWAV would leave the file open when it does not know the format.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(file.c_str(), "rb"),
                                                                        &SDL_RWclose);
        if (source)
            sound->_samples.reset(Mix_LoadWAV_RW(source.get(), 0));
        if (!sound->_samples)
            throw std::runtime_error(fmt::format("cannot read sound {}: {}", file.string(), Mix_GetError()));
    }
    return sound;
}

void Sound::Release::operator()(Mix_Chunk* samples) const
{
    Mix_FreeChunk(samples);
}

}  // namespace zorvanek
