#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zorvanek {

/// All settings and progress: a flat map of typed values, kept in one file that only its owner can read.
///
/// A key that is missing, or holds another type than the one asked for, reads as nothing.
class SaveStore {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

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

    /// Writes the store if it has changed. However the process ends, the file holds the old or the new
    /// save. A failure is also reported on stderr, and the next flush tries again.
    bool flush();

    std::filesystem::path file() const { return _folder / FILE_NAME; }

private:
    void load();
    void setDamagedFileAside();
    std::string serialised() const;

    std::filesystem::path _folder;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    bool _damagedFileInTheWay = false;
    bool _failing = false;  // keeps a full disk from filling stderr too
};

}  // namespace zorvanek
