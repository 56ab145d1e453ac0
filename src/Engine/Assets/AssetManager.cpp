/*
 * Decodes queued pictures and sounds on worker threads and stores the results, in queue order,
 * from a callback that runs every frame. enqueue fills _jobs, loadQueue starts a task for each
 * job, and collect passes finished jobs to store, with _stored as the index of the next one. Files
 * must be queued before loadQueue, since a job added later has no running task behind its future.
 */
#include "Engine/Assets/AssetManager.h"

#include "Engine/Audio/Sound.h"
#include "Engine/Graphics/Bitmap.h"

#include <SDL_thread.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <variant>

namespace zorvanek {
namespace {

constexpr std::size_t LOCKSTEP_FILES_PER_FRAME = 8;

using Decoded = std::variant<Bitmap, std::shared_ptr<Sound>>;

/// SDL keeps its last error per thread, and frees it by itself only on threads of its own.
struct SdlWorker {
    ~SdlWorker() { SDL_TLSCleanup(); }
};

Decoded decode(const std::filesystem::path& file)
{
    // Destroyed on a return and on a throw alike, once the decoding is over.
    const SdlWorker worker;
    if (file.extension() == ".png")
        return Bitmap::load(file);
    return Sound::load(file);
}

std::vector<char> readFile(const std::filesystem::path& file)
{
    std::vector<char> content(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content));
    return content;
}

}  // namespace

struct AssetManager::Job {
    std::filesystem::path file;
    std::filesystem::path atlasDescription;
    std::future<Decoded> result;
};

AssetManager::AssetManager(std::string folder, double scale, Pace pace)
    : TextureLibrary(scale), _folder(std::move(folder)), _pace(pace)
{}

// Job is complete only here. Futures from std::async wait in their destructors, so destroying the
// manager during a load blocks until the running decoders finish.
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const std::string& fileName)
{
    const std::filesystem::path file = std::filesystem::path(_folder) / fileName;
    if (!std::filesystem::is_regular_file(file))
        throw std::runtime_error("the asset " + file.string() + " is missing");
    // With an empty queue the index wraps round to the largest size_t, and at throws
    // std::out_of_range.
    if (file.extension() == ".xml")
        _jobs.at(_jobs.size() - 1).atlasDescription = file;
    else
        _jobs.push_back({.file = file});
}

void AssetManager::loadQueue(const Owner& owner, std::function<void(double)> progress)
{
    _progress = owner.guard(std::move(progress));
    for (Job& job : _jobs)
        job.result = std::async(std::launch::async, decode, job.file);
    _loading.everyFrame([this] { collect(); });
}

void AssetManager::collect()
{
    const std::size_t before = _stored;
    // Lockstep asks only how many files this frame has stored, and store then waits for each: 20
    // files take 8, 8 and 4 over three frames. Background stops at the first unfinished job, even
    // if later ones are ready.
    const auto due = [&](const Job& job) {
        return _pace == Pace::Lockstep ? _stored - before < LOCKSTEP_FILES_PER_FRAME
                                       : job.result.wait_for(0s) == std::future_status::ready;
    };
    while (_stored < _jobs.size() && due(_jobs[_stored]))
        store(_jobs[_stored++]);

    // An empty queue gets here on the first frame and reports 1 at once.
    if (_stored == _jobs.size()) {
        _loading.cancelCallbacks();
        _progress(1);
    } else if (_stored > before) {
        _progress(static_cast<double>(_stored) / static_cast<double>(_jobs.size()));
    }
}

void AssetManager::store(Job& job)
{
    // Waits if the worker is still busy, and rethrows here what decode threw there.
    Decoded decoded = job.result.get();
    const std::string name = job.file.stem();
    if (auto* sound = std::get_if<std::shared_ptr<Sound>>(&decoded))
        _sounds[name] = std::move(*sound);
    else if (job.atlasDescription.empty())
        addPicture(name, std::get<Bitmap>(std::move(decoded)));
    else
        addAtlas(name, std::get<Bitmap>(std::move(decoded)), readFile(job.atlasDescription));
}

std::shared_ptr<Sound> AssetManager::sound(std::string_view name) const
{
    const auto found = _sounds.find(name);
    if (found == _sounds.end())
        throw std::runtime_error("unknown sound \"" + std::string(name) + '"');
    return found->second;
}

}  // namespace zorvanek
