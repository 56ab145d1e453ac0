#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace zorvanek {

/// A sound file, decoded and ready to play.
class Sound {
public:
    /// Safe on any thread. Throws for a file that is missing or cannot be decoded. While no audio device
    /// is open nothing is decoded, and the sound is a silent one.
    static std::shared_ptr<Sound> load(const std::filesystem::path& file);

    /// Null for a silent sound.
    Mix_Chunk* samples() const { return _samples.get(); }

private:
    struct Release {
        void operator()(Mix_Chunk* samples) const;
    };

    std::unique_ptr<Mix_Chunk, Release> _samples;
};

}  // namespace zorvanek
