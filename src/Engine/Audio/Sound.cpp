/*
 * Decodes an mp3 file to interleaved stereo floats and lets the mixer play them in place. load
 * decodes only while the device is open, and the constructor then lays a chunk over _samples
 * without copying them. The vector must therefore not be changed or reallocated while the chunk
 * lives.
 */
#include "Engine/Audio/Sound.h"

#include "Engine/Audio/AudioDevice.h"

#include <SDL_mixer.h>
#include <fmt/core.h>
#include <mpg123.h>

#include <algorithm>
#include <stdexcept>

namespace zorvanek {
namespace {

/// The mixer could do this too, but only one file at a time. Nothing for a file that holds no sound.
std::vector<float> decodeMp3(const std::filesystem::path& file)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owner(mpg123_new(nullptr, nullptr),
                                                                         &mpg123_delete);
    mpg123_handle* decoder = owner.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Leaves one permitted output format, so that mpg123 converts to the device's format or fails.
    mpg123_format_none(decoder);
    mpg123_format(decoder, AudioDevice::SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    // The scan makes the length exact rather than estimated. Asking for the format first keeps the
    // read below from stopping at once to announce it.
    if (mpg123_open(decoder, file.c_str()) != MPG123_OK || mpg123_scan(decoder) != MPG123_OK ||
        mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK)
        return {};

    // The length counts samples per channel, so one second gives 44100 * 2 floats. A negative
    // length means an error and becomes an empty result.
    std::vector<float> samples(std::max<off_t>(0, mpg123_length(decoder)) * AudioDevice::CHANNELS);
    std::size_t bytes = 0;
    mpg123_read(decoder, samples.data(), samples.size() * sizeof(float), &bytes);
    samples.resize(bytes / sizeof(float));
    return samples;
}

}  // namespace

Sound::Sound(std::vector<float> samples) : _samples(std::move(samples))
{
    if (AudioDevice::isOpen())
        _chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(_samples.data()),
                                       static_cast<Uint32>(_samples.size() * sizeof(float))));
}

std::shared_ptr<Sound> Sound::load(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw std::runtime_error(fmt::format("missing sound {}", file.string()));

    std::vector<float> samples;
    if (AudioDevice::isOpen()) {
        samples = decodeMp3(file);
        if (samples.empty())
            throw std::runtime_error(fmt::format("the sound {} is damaged", file.string()));
    }
    return std::make_shared<Sound>(std::move(samples));
}

void Sound::Release::operator()(Mix_Chunk* chunk) const
{
    // Frees only the chunk's header, since the samples belong to the vector.
    Mix_FreeChunk(chunk);
}

}  // namespace zorvanek
