#pragma once

namespace zorvanek {

/// The sound output, open for as long as this lives. Where it cannot be opened, or there is no such
/// object at all, the game is silent and plays on.
class AudioDevice {
public:
    /// The output is always stereo floating point at this rate; SDL converts for the hardware.
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;
    /// How many sounds can be heard at once.
    static constexpr int VOICES = 48;

    /// Says on stderr why there will be no sound, if so.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    static bool isOpen();

private:
    static void limit(void* device, unsigned char* stream, int bytes);

    bool _opened = false;
    float _limiterGain = 1;  // the audio thread's
};

}  // namespace zorvanek
