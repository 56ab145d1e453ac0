#include "Platform/SaveStore.h"

#include "Platform/AtomicFile.h"
#include "Platform/LeftChanges.h"

#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;

template <class Type>
std::optional<Type> as(const std::optional<SaveStore::Value>& value)
{
    if (value && std::holds_alternative<Type>(*value))
        return std::get<Type>(*value);
    return std::nullopt;
}

}  // namespace

fs::path SaveStore::defaultFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "zorvanek";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/zorvanek";
    throw std::runtime_error("nowhere to save: set HOME or pass --data-dir");
}

SaveStore::SaveStore(fs::path folder) : _folder(std::move(folder))
{
    const SaveLock turn(lockFile(), _lockPatience);
    heed(turn.outcome());
    SaveFileContents contents = readFile(Unreadable::SET_ASIDE);
    if (contents.error)
        fmt::print(stderr, "zorvanek: cannot read {} ({}); nothing will be saved until it can be\n",
                   file().string(), contents.error.message());
    _state = std::move(contents.state).value_or(SaveState());
    clampTimestamps(_state, saveClockNow(), _metAhead);
    mergeLeftChanges(_state);
    _failing = static_cast<bool>(contents.error);
}

SaveStore::~SaveStore()
{
    if (!_pending.empty() && !write(FINAL_LOCK_PATIENCE, nullptr))
        leaveChanges();
}

void SaveStore::heed(SaveLock::Outcome turn)
{
    const bool busy = turn == SaveLock::Outcome::BUSY;
    if (busy && _lockPatience.count() > 0)
        fmt::print(stderr, "zorvanek: another process holds {}; the changes are kept until it lets go\n",
                   lockFile().string());
    _lockPatience = busy ? std::chrono::milliseconds() : LOCK_PATIENCE;
}

SaveFileContents SaveStore::readFile(Unreadable unreadable) const
{
    SaveFileContents contents = readSaveFile(file(), unreadable);
    if (contents.damagedKeptAs)
        fmt::print(stderr, "zorvanek: the save is damaged; it is kept as {}, and a new one begins\n",
                   contents.damagedKeptAs->string());
    return contents;
}

std::vector<fs::path> SaveStore::mergeLeftChanges(SaveState& state)
{
    std::vector<fs::path> merged;
    const std::int64_t now = saveClockNow();
    for (const fs::path& left : leftChangesBeside(file())) {
        // One that another copy has merged and removed meanwhile is no error; a damaged one is set aside.
        SaveFileContents contents = readSaveFile(left, Unreadable::KEEP);
        if (!contents.state)
            continue;
        clampTimestamps(*contents.state, now, _metAhead);
        SaveKeys changed;
        for (const auto& [key, when] : contents.state->changedAt)
            changed.insert(key);
        mergeChanges(state, *contents.state, changed, _together);
        merged.push_back(left);
    }
    return merged;
}

std::optional<SaveStore::Value> SaveStore::get(std::string_view key) const
{
    const auto found = _state.values.find(key);
    if (found == _state.values.end())
        return std::nullopt;
    return found->second;
}

std::optional<bool> SaveStore::getBool(std::string_view key) const
{
    return as<bool>(get(key));
}

std::optional<int> SaveStore::getInt(std::string_view key) const
{
    const auto number = getReal(key);
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<double> SaveStore::getReal(std::string_view key) const
{
    const auto value = get(key);
    if (const auto whole = as<std::int64_t>(value))
        return static_cast<double>(*whole);
    return as<double>(value);
}

std::optional<std::string> SaveStore::getText(std::string_view key) const
{
    return as<std::string>(get(key));
}

void SaveStore::set(std::string_view key, Value value)
{
    if (get(key) == value)
        return;
    _state.values.insert_or_assign(std::string(key), std::move(value));
    changed(std::string(key));
}

void SaveStore::remove(std::string_view key)
{
    if (_state.values.erase(std::string(key)) > 0)
        changed(std::string(key));
}

void SaveStore::changed(const std::string& key)
{
    const auto together = std::ranges::find_if(_together, [&key](const std::vector<std::string>& keys) {
        return std::ranges::find(keys, key) != keys.end();
    });
    const std::vector<std::string> unit = together == _together.end() ? std::vector{key} : *together;
    // A change comes after the change that it replaces, even where this clock has been set back since.
    std::int64_t when = saveClockNow();
    for (const std::string& part : unit)
        when = std::max(when, _state.timestampOf(part) + 1);
    for (const std::string& part : unit) {
        _state.changedAt.insert_or_assign(part, when);
        _pending.insert(part);
    }
}

void SaveStore::keepTogether(std::vector<std::string> keys)
{
    if (std::ranges::find(_together, keys) == _together.end())
        _together.push_back(std::move(keys));
}

bool SaveStore::flush()
{
    return _pending.empty() || write(_lockPatience, nullptr);
}

bool SaveStore::update(const std::function<void(SaveStore&)>& decide)
{
    return write(_lockPatience, &decide);
}

bool SaveStore::write(std::chrono::milliseconds patience, const std::function<void(SaveStore&)>* decide)
{
    // The lock lives in the folder too. A folder that cannot be made fails the write, which says why.
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    const SaveLock turn(lockFile(), patience);
    heed(turn.outcome());
    // Where no process can hold the lock (UNAVAILABLE), none can be writing under it either.
    if (turn.outcome() == SaveLock::Outcome::BUSY)
        return false;

    SaveFileContents onDisk = readFile(Unreadable::KEEP);
    std::error_code error = onDisk.error;
    if (!error) {
        const std::int64_t now = saveClockNow();
        // Where no file holds anything of use, as a damaged one that has been set aside, the store writes all
        // that it holds: none of it is in the file.
        SaveState merged = onDisk.state ? std::move(*onDisk.state) : _state;
        clampTimestamps(merged, now, _metAhead);
        const std::vector<fs::path> left = mergeLeftChanges(merged);
        mergeChanges(merged, _state, _pending, _together);
        SaveState before = std::exchange(_state, std::move(merged));
        SaveKeys pendingBefore = std::exchange(_pending, {});
        if (decide)
            (*decide)(*this);
        // An update that changed nothing, on a file that lacks nothing, needs no write.
        if (pendingBefore.empty() && _pending.empty() && left.empty() && onDisk.state) {
            _failing = false;
            return true;
        }
        dropOldTombstones(_state, now);
        // Earlier versions wrote a draft by this name in the turn that this copy holds: one of them that was
        // killed as it saved left it.
        if (turn.outcome() == SaveLock::Outcome::HELD)
            ::unlink((file().string() + ".draft").c_str());
        error = replacePrivateFile(file(), serialisedSave(_state));
        if (error) {
            _state = std::move(before);
            _pending = std::move(pendingBefore);
        } else {
            _pending.clear();  // what `decide` changed is written too
            // Only now that the file holds them: a process killed before leaves them to be merged again.
            for (const fs::path& done : left)
                fs::remove(done, ignored);
        }
    }
    if (error && !_failing)
        fmt::print(stderr, "zorvanek: cannot save to {}: {}\n", file().string(), error.message());
    _failing = static_cast<bool>(error);
    return !_failing;
}

void SaveStore::leaveChanges()
{
    SaveState left;
    for (const std::string& key : _pending) {
        if (const auto value = _state.values.find(key); value != _state.values.end())
            left.values.insert(*value);
        left.changedAt.emplace(key, _state.timestampOf(key));
    }
    const fs::path aside = newLeftChangesFile(file());
    if (const std::error_code error = replacePrivateFile(aside, serialisedSave(left)))
        fmt::print(stderr, "zorvanek: cannot keep the unsaved changes beside {} either: {}\n",
                   file().string(), error.message());
    else
        fmt::print(stderr, "zorvanek: the changes wait in {} for the next copy that saves\n", aside.string());
}

}  // namespace zorvanek
