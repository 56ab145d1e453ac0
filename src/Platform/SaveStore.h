#pragma once

#include "Platform/SaveFile.h"
#include "Platform/SaveLock.h"
#include "Platform/SaveMerge.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanek {

/// All settings and progress: a flat map of typed values, kept in one file that only its owner can read.
///
/// A key that is missing, or holds another type than the one asked for, reads as nothing.
///
/// Copies of the game that run at once share the file. Each change of a key carries the moment when this copy
/// made it, and the file keeps beside each key the timestamp of its last change: a flush writes this copy's
/// changes over what the file holds by then, each where it is later than the file's change of that key. No
/// copy writes the file without its lock.
class SaveStore {
public:
    using Value = SaveValue;

    static constexpr const char* FILE_NAME = "Zorvanek_Save_Data.json";

    /// The game's folder under the user's XDG data folder. Throws where the user has no home.
    static std::filesystem::path defaultFolder();

    /// Reads the folder's save, with the changes that copies left beside it. A damaged one is set aside, and
    /// the store starts empty.
    explicit SaveStore(std::filesystem::path folder);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    /// Flushes, waiting longer for the lock than a flush does; where it still does not come, or the flush
    /// fails, leaves the changes beside the save in a file of their own for the next copy that saves.
    ~SaveStore();

    bool has(std::string_view key) const { return _state.values.contains(key); }
    std::optional<Value> get(std::string_view key) const;
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<int> getInt(std::string_view key) const;
    /// Whole numbers are reals too.
    std::optional<double> getReal(std::string_view key) const;
    std::optional<std::string> getText(std::string_view key) const;

    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    /// Keys that hold only as a whole, as the parts of one identity: a change of any of them is a change of
    /// all of them, and a flush writes all of them as this copy holds them or keeps all of them as the file
    /// holds them.
    void keepTogether(std::vector<std::string> keys);

    /// Writes this copy's changes if it has any, and then holds what the file holds. However the process
    /// ends, the file holds the old or the new save. A flush that fails, or does not get the lock within
    /// LOCK_PATIENCE, keeps the changes for the next one. A failure is also reported on stderr.
    bool flush();

    /// Under one hold of the lock: reads what the file holds now, hands it to `decide` (as this store, with
    /// this copy's changes over it) and writes what `decide` changed with this copy's other changes. For
    /// what is made only once, as an identity or a new map's slot. Returns whether it was written; if not,
    /// nothing that `decide` changed is kept, and it may be tried again.
    bool update(const std::function<void(SaveStore&)>& decide);

    std::filesystem::path file() const { return _folder / FILE_NAME; }

    /// The most that the window waits for the lock. Once it has not come, later flushes do not wait for it
    /// at all until it has come again, so that a lock that another process keeps holds up no frame.
    static constexpr std::chrono::seconds LOCK_PATIENCE{1};
    /// The most that the end of the game waits for it.
    static constexpr std::chrono::seconds FINAL_LOCK_PATIENCE{3};

private:
    /// Copies take turns at the file by it.
    std::filesystem::path lockFile() const { return file().string() + ".lock"; }
    /// Says once that a turn did not come, and waits for none until one has come again.
    void heed(SaveLock::Outcome turn);
    /// What the file holds by now: a damaged one is reported as it is set aside.
    SaveFileContents readFile(Unreadable unreadable) const;
    /// Lays over `state` the changes that copies left beside the save, and names their files.
    std::vector<std::filesystem::path> mergeLeftChanges(SaveState& state);
    /// Stamps a change of the key, and of the keys that hold together with it.
    void changed(const std::string& key);
    bool write(std::chrono::milliseconds patience, const std::function<void(SaveStore&)>* decide);
    void leaveChanges();

    std::filesystem::path _folder;
    /// What this copy holds, with when each key was last changed.
    SaveState _state;
    /// The keys that this copy has changed since it last wrote the file.
    SaveKeys _pending;
    SaveUnits _together;
    AheadTimestamps _metAhead;
    std::chrono::milliseconds _lockPatience = LOCK_PATIENCE;
    bool _failing = false;  // keeps a full disk from filling stderr too
};

}  // namespace zorvanek
