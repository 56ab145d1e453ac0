#pragma once

#include "Engine/Assets/TextureLibrary.h"
#include "Engine/Scene/Actor.h"

#include <map>

namespace zorvanek {

class Sound;

/// Loads the packaged files on worker threads while the frames keep coming, and serves them by file name
/// without extension; an atlas serves its textures by their own names. A missing or damaged file throws a
/// std::runtime_error that names it.
class AssetManager : public TextureLibrary {
public:
    enum class Pace {
        Background,  ///< a frame takes what happens to be ready
        Lockstep,    ///< a frame waits for its share, so that loading always takes as many frames
    };

    AssetManager(std::string folder, double scale, Pace pace);
    ~AssetManager();

    /// A .png, an .mp3, or the .xml that makes the .png queued just before it an atlas.
    void enqueue(const std::string& fileName);
    /// Reports the share loaded whenever it grows; the last report, and no other, is exactly 1.
    void loadQueue(const Owner& owner, std::function<void(double)> progress);

    std::shared_ptr<Sound> sound(std::string_view name) const;

private:
    struct Job;

    void collect();
    void store(Job& job);

    std::string _folder;
    Pace _pace;
    std::vector<Job> _jobs;
    std::size_t _stored = 0;
    std::function<void(double)> _progress;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> _sounds;
    Actor _loading;
};

}  // namespace zorvanek
