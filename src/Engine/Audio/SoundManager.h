#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvanek {

class Sound;

/// Plays sounds by name. Volumes run from 0 to 1, and every change of one is a ramp, so nothing clicks.
///
/// Without an audio device it still knows which loops are playing and what has been played.
class SoundManager {
public:
    enum class Repeat { Once, Loop };

    SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    ~SoundManager();

    void addSound(const std::string& name, std::shared_ptr<Sound> sound);

    /// Starts a sound from its beginning, over any that are playing. Throws for an unknown name.
    void play(const std::string& name, double volume, Repeat repeat = Repeat::Once);

    /// Fades one sound out and a loop in. Where the two are the same, it plays on and only takes the volume.
    void crossFade(const std::string& from, const std::string& to, double seconds, double volume);

    void setVolume(const std::string& name, double volume);
    void stopAll();

    /// A sound that is fading out no longer counts.
    bool isPlaying(const std::string& name) const;
    /// The volume that a playing sound has or is fading to; 0 for any other.
    double volume(const std::string& name) const;
    /// The last few dozen sounds started, oldest first.
    const std::deque<std::string>& recentlyPlayed() const { return _recentlyPlayed; }

private:
    class Voice;

    void start(const std::string& name, double volume, Repeat repeat, double fadeSeconds);
    const Voice* find(const std::string& name) const;

    std::map<std::string, std::shared_ptr<Sound>> _sounds;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::deque<std::string> _recentlyPlayed;
};

}  // namespace zorvanek
