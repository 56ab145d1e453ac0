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
    /// Nothing where there is no file, or there was a damaged one.
    std::optional<SaveValues> values;
    /// Where the damaged file went.
    std::optional<std::filesystem::path> damagedKeptAs;
    /// Why a damaged file could not be moved.
    std::error_code error;
};

SaveFileContents readSaveFile(const std::filesystem::path& file);

std::string serialisedSave(const SaveValues& values);

}  // namespace zorvanek
