#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace zorvanek {

/// A sound, decoded and ready to play. One that is made while no audio device is open is silent.
class Sound {
public:
    /// Left and right by turns, at the device's rate.
    explicit Sound(std::vector<float> samples);

    /// Decodes an mp3 file; several threads may do so at once. Throws for a file that is missing or, if
    /// there is a device to play it on, cannot be decoded.
    static std::shared_ptr<Sound> load(const std::filesystem::path& file);

    const std::vector<float>& samples() const { return _samples; }
    /// Null for a silent sound.
    Mix_Chunk* chunk() const { return _chunk.get(); }

private:
    struct Release {
        void operator()(Mix_Chunk* chunk) const;
    };

    std::vector<float> _samples;
    /// The mixer's view of the samples.
    std::unique_ptr<Mix_Chunk, Release> _chunk;
};

}  // namespace zorvanek
