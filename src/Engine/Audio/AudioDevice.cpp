#include "Engine/Audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace zorvanek {
namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr float CEILING = 0.95F;
constexpr float RECOVERY_PER_SAMPLE = 1.0F / AudioDevice::SAMPLE_RATE;

/// Where there is no sound card, ALSA writes a line for each place that it looks in. The one line that
/// says that the game plays without sound is enough.
void keepQuiet(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
               const char* /*format*/, ...)
{}

}  // namespace

AudioDevice::AudioDevice()
{
    snd_lib_error_set_handler(&keepQuiet);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _opened =
        started && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0;
    if (!_opened) {
        fmt::print(stderr, "zorvanek: playing without sound: {}\n", SDL_GetError());
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(VOICES);
    Mix_SetPostMix(&AudioDevice::limit, this);
}

AudioDevice::~AudioDevice()
{
    if (!_opened)
        return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

/// Dozens of notes can start on the same frame. Turning the mix down for a moment keeps them from clipping.
void AudioDevice::limit(void* device, unsigned char* stream, int bytes)
{
    float& gain = static_cast<AudioDevice*>(device)->_limiterGain;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        gain = std::min(1.0F, gain + RECOVERY_PER_SAMPLE);
        if (std::abs(sample) * gain > CEILING)
            gain = CEILING / std::abs(sample);
        sample *= gain;
    }
}

}  // namespace zorvanek
