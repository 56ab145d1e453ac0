#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>

namespace zorvanek {

using SaveValue = std::variant<bool, std::int64_t, double, std::string>;
using SaveValues = std::map<std::string, SaveValue, std::less<>>;
/// When each key was last changed, in milliseconds since the epoch by the clock of the copy that changed it.
/// A key that has a timestamp and no value was removed then (a tombstone).
using SaveTimestamps = std::map<std::string, std::int64_t, std::less<>>;

/// The keys of a save and when each was last changed. A key without a timestamp, as every key of a save from
/// before timestamps, was changed at the beginning: at 0.
struct SaveState {
    SaveValues values;
    SaveTimestamps changedAt;

    std::int64_t timestampOf(std::string_view key) const;
};

/// What a save file holds. A damaged one is moved aside, where no later save overwrites it.
struct SaveFileContents {
    /// Nothing where there is no file, or it could not be read, or it was damaged.
    std::optional<SaveState> state;
    /// Where the damaged file went.
    std::optional<std::filesystem::path> damagedKeptAs;
    /// Why the file could not be looked up or read, or a damaged one could not be moved. A missing file is no
    /// error.
    std::error_code error;
};

/// What becomes of a file that cannot be opened, as a folder in its place.
enum class Unreadable {
    /// It is moved aside as a damaged one is: a store that starts has nothing of it to lose.
    SET_ASIDE,
    /// It stays, and the reading fails: a save that went over it might undo another copy's.
    KEEP,
};

SaveFileContents readSaveFile(const std::filesystem::path& file, Unreadable unreadable);

/// The values stay where builds before timestamps read them; the timestamps go under a key of their own,
/// which such builds pass over since it holds no value of theirs.
std::string serialisedSave(const SaveState& state);

}  // namespace zorvanek
