/*
 * Plays named sounds on mixer channels, one Voice for each playing. play and crossFade both go
 * through start, which clears away voices that are over and adds a new one. The calling thread
 * sets a voice's target and step, while the audio thread moves its gain and reports the channel's
 * end, all through atomics. The mixer keeps a pointer to the voice, so voices live behind
 * unique_ptr and cannot be copied.
 */
#include "Engine/Audio/SoundManager.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Sound.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>
#include <stdexcept>

namespace zorvanek {
namespace {

/// Heard as immediate, yet long enough not to click.
constexpr double INSTANT_SECONDS = 0.03;
constexpr std::size_t REMEMBERED_SOUNDS = 64;
/// Channels that only loops take, so that no flurry of effects can keep the music from starting.
constexpr int LOOP_CHANNELS = 6;
constexpr int NO_CHANNEL = -1;

// Effects search from channel 6 up, so they can fill at most 42 of the 48, while loops may take
// any. When nothing is free the voice stays without a channel.
int freeChannel(SoundManager::Repeat repeat)
{
    for (int channel = repeat == SoundManager::Repeat::Loop ? 0 : LOOP_CHANNELS;
         channel < AudioDevice::VOICES; ++channel)
        if (!Mix_Playing(channel))
            return channel;
    return NO_CHANNEL;
}

}  // namespace

/// One playing of a sound. It scales the samples itself: the mixer's volumes come in audible steps.
class SoundManager::Voice {
public:
    // Without a fade the gain starts at full volume, so that an effect keeps its attack; otherwise
    // it rises from 0.
    Voice(std::string name, std::shared_ptr<Sound> sound, Repeat repeat, double volume, double fadeSeconds)
        : _name(std::move(name)),
          _sound(std::move(sound)),
          _looping(repeat == Repeat::Loop),
          _gain(fadeSeconds > 0 ? 0.0F : static_cast<float>(volume))
    {
        fadeTo(volume, fadeSeconds);
        if (_sound->chunk() && AudioDevice::isOpen())
            _channel = freeChannel(repeat);
        if (_channel == NO_CHANNEL)
            return;
        // Set before playing starts, because the audio thread may clear it at any time after that.
        // If playing fails, unregistering the effects calls finished, which clears it again.
        _audible = true;
        Mix_RegisterEffect(_channel, &Voice::scale, &Voice::finished, this);
        if (Mix_PlayChannel(_channel, _sound->chunk(), _looping ? -1 : 0) < 0)
            Mix_UnregisterAllEffects(_channel);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    // Halting calls finished before it returns, so the mixer no longer holds this pointer when the
    // members go. A voice that has ended must leave the channel alone, as another voice may have
    // it by now.
    ~Voice()
    {
        if (_audible)
            Mix_HaltChannel(_channel);
    }

    // A loop counts as playing until it is stopped, even without a channel, so the music's state
    // is the same on a machine without sound. An effect counts only while its channel runs.
    bool plays(const std::string& name) const { return _name == name && !_stopped && (_looping || _audible); }
    bool over() const { return !_audible && (_stopped || !_looping); }
    double volume() const { return _volume; }

    void fadeTo(double volume, double seconds)
    {
        const double samples =
            std::max(seconds, INSTANT_SECONDS) * AudioDevice::SAMPLE_RATE * AudioDevice::CHANNELS;
        // The larger of the two volumes sets the pace, so a fade may end early: from 1 to 0.8 over
        // 2 seconds takes 0.4 seconds. Left and right samples count separately, as scale steps
        // once for each.
        _step = static_cast<float>(std::max<double>(volume, _gain) / samples);
        _target = static_cast<float>(volume);
        _volume = volume;
    }

    void stop(double seconds)
    {
        // Lets the fade reach silence before the channel is halted: a stop over 2 seconds expires
        // after 2100 ms.
        constexpr int LATENCY_MS = 100;
        _stopped = true;
        fadeTo(0, seconds);
        if (_audible)
            Mix_ExpireChannel(_channel, static_cast<int>(seconds * 1000) + LATENCY_MS);
    }

private:
    // These two run on the audio thread.
    static void scale(int /*channel*/, void* stream, int bytes, void* self)
    {
        auto& voice = *static_cast<Voice*>(self);
        const float target = voice._target;
        const float step = voice._step;
        float gain = voice._gain;
        for (float& sample : std::span(static_cast<float*>(stream), bytes / sizeof(float))) {
            // The clamp makes the gain land exactly on the target instead of swinging around it.
            gain += std::clamp(target - gain, -step, step);
            sample *= gain;
        }
        voice._gain = gain;
    }
    static void finished(int /*channel*/, void* self) { static_cast<Voice*>(self)->_audible = false; }

    std::string _name;
    std::shared_ptr<Sound> _sound;
    bool _looping;
    bool _stopped = false;
    double _volume = 0;
    int _channel = NO_CHANNEL;
    std::atomic<bool> _audible = false;
    std::atomic<float> _gain;
    std::atomic<float> _target = 0;
    std::atomic<float> _step = 0;
};

SoundManager::SoundManager() = default;
SoundManager::~SoundManager() = default;

void SoundManager::addSound(const std::string& name, std::shared_ptr<Sound> sound)
{
    // Voices that are already playing keep the sound they started with, through their own shared
    // pointer.
    _sounds[name] = std::move(sound);
}

void SoundManager::play(const std::string& name, double volume, Repeat repeat)
{
    start(name, volume, repeat, repeat == Repeat::Loop ? INSTANT_SECONDS : 0);
}

void SoundManager::start(const std::string& name, double volume, Repeat repeat, double fadeSeconds)
{
    const auto sound = _sounds.find(name);
    if (sound == _sounds.end())
        throw std::out_of_range("unknown sound " + name);

    std::erase_if(_voices, [](const auto& voice) { return voice->over(); });
    _voices.push_back(std::make_unique<Voice>(name, sound->second, repeat, volume, fadeSeconds));

    _recentlyPlayed.push_back(name);
    if (_recentlyPlayed.size() > REMEMBERED_SOUNDS)
        _recentlyPlayed.pop_front();
}

void SoundManager::crossFade(const std::string& from, const std::string& to, double seconds, double volume)
{
    // A loop that already plays is not started twice; it only moves to the new volume, in
    // INSTANT_SECONDS rather than over the whole cross-fade.
    if (isPlaying(to))
        setVolume(to, volume);
    else
        start(to, volume, Repeat::Loop, seconds);
    for (const auto& voice : _voices)
        if (from != to && voice->plays(from))
            voice->stop(seconds);
}

void SoundManager::setVolume(const std::string& name, double volume)
{
    for (const auto& voice : _voices)
        if (voice->plays(name))
            voice->fadeTo(volume, INSTANT_SECONDS);
}

void SoundManager::stopAll()
{
    // Includes voices that are already fading out, whose longer fades are cut short.
    for (const auto& voice : _voices)
        voice->stop(INSTANT_SECONDS);
}

const SoundManager::Voice* SoundManager::find(const std::string& name) const
{
    const auto found = std::ranges::find_if(_voices, [&](const auto& voice) { return voice->plays(name); });
    return found == _voices.end() ? nullptr : found->get();
}

bool SoundManager::isPlaying(const std::string& name) const
{
    return find(name) != nullptr;
}

double SoundManager::volume(const std::string& name) const
{
    // Gives the volume last asked for, not the gain that a running fade has reached.
    const Voice* voice = find(name);
    return voice ? voice->volume() : 0;
}

}  // namespace zorvanek
