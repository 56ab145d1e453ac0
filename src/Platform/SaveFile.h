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

/// What a save file holds. A damaged one is moved aside, where no later save overwrites it.
struct SaveFileContents {
    /// Nothing where there is no file, or it could not be read, or it was damaged.
    std::optional<SaveValues> values;
    /// Where the damaged file went.
    std::optional<std::filesystem::path> damagedKeptAs;
    /// Why the file could not be read, or a damaged one could not be moved.
    std::error_code error;
};

/// What becomes of a file that cannot be read, as a folder in its place.
enum class Unreadable {
    /// It is moved aside as a damaged one is: a store that starts has nothing of it to lose.
    SET_ASIDE,
    /// It stays, and the reading fails: a save that went over it might undo another copy's.
    KEEP,
};

SaveFileContents readSaveFile(const std::filesystem::path& file, Unreadable unreadable);

std::string serialisedSave(const SaveValues& values);

}  // namespace zorvanek
