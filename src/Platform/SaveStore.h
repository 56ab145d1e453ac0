#pragma once

#include "Platform/SaveFile.h"
#include "Platform/SaveLock.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanek {

/// All settings and progress: a flat map of typed values, kept in one file that only its owner can read.
///
/// A key that is missing, or holds another type than the one asked for, reads as nothing.
///
/// Copies of the game that run at once share the file: a flush writes only the keys that this copy has set or
/// removed since it last read or wrote the file, over what the file holds by then, so that neither undoes the
/// other's. Where both changed a key, the later change stands: another copy's is as late as the file that
/// holds it.
class SaveStore {
public:
    using Value = SaveValue;

    static constexpr const char* FILE_NAME = "Zorvanek_Save_Data.json";

    /// The game's folder under the user's XDG data folder. Throws where the user has no home.
    static std::filesystem::path defaultFolder();

    /// Reads the folder's save. A damaged one is set aside, and the store starts empty.
    explicit SaveStore(std::filesystem::path folder);
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    /// Flushes.
    ~SaveStore();

    bool has(std::string_view key) const { return _values.contains(key); }
    std::optional<Value> get(std::string_view key) const;
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<int> getInt(std::string_view key) const;
    /// Whole numbers are reals too.
    std::optional<double> getReal(std::string_view key) const;
    std::optional<std::string> getText(std::string_view key) const;

    void set(std::string_view key, Value value);
    void remove(std::string_view key);

    /// Keys that hold only as a whole, as the parts of one identity: a flush writes all of them as this copy
    /// holds them where it changed any, and otherwise keeps all of them as the file holds them.
    void keepTogether(std::vector<std::string> keys);

    /// Writes this copy's changes if it has any, and then holds what the file holds. However the process
    /// ends, the file holds the old or the new save. A failure is also reported on stderr, and the next flush
    /// tries again.
    bool flush();

    std::filesystem::path file() const { return _folder / FILE_NAME; }

private:
    /// Beyond it a flush goes on without its turn, and says so.
    static constexpr std::chrono::seconds LOCK_PATIENCE{1};

    /// Copies take turns at the file by it.
    std::filesystem::path lockFile() const { return file().string() + ".lock"; }
    /// Says once that a turn did not come, and waits for none until one has come again.
    void heed(SaveLock::Outcome turn);
    /// What the file holds by now: a damaged one is reported as it is set aside.
    SaveFileContents readFile(Unreadable unreadable) const;
    /// This copy's changes over what the file holds, but for those that another copy changed later: it did
    /// so by the time that the file was written, `written`.
    SaveValues mergedOver(SaveValues onDisk, std::filesystem::file_time_type written) const;

    std::filesystem::path _folder;
    SaveValues _values;
    /// What the file held when this copy last read or wrote it.
    SaveValues _read;
    /// When each key that has been set or removed since was last changed, by the file system's clock.
    std::map<std::string, std::filesystem::file_time_type, std::less<>> _changed;
    std::vector<std::vector<std::string>> _together;
    /// None once a turn has not come within it, until one comes again: a lock that another process keeps
    /// would otherwise hold up every flush.
    std::chrono::milliseconds _lockPatience = LOCK_PATIENCE;
    bool _failing = false;  // keeps a full disk from filling stderr too
};

}  // namespace zorvanek
