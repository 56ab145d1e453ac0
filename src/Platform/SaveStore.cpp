#include "Platform/SaveStore.h"

#include "Platform/AtomicFile.h"

#include <fmt/core.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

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
        fmt::print(stderr, "zorvanek: {} is damaged and cannot be moved ({}); nothing will be saved\n",
                   file().string(), contents.error.message());
    _values = std::move(contents.values).value_or(SaveValues());
    _read = _values;
    _failing = static_cast<bool>(contents.error);
}

SaveStore::~SaveStore()
{
    flush();
}

void SaveStore::heed(SaveLock::Outcome turn)
{
    const bool busy = turn == SaveLock::Outcome::BUSY;
    if (busy && _lockPatience.count() > 0)
        fmt::print(stderr, "zorvanek: another process has held {} for over {} s; saving without it\n",
                   lockFile().string(), LOCK_PATIENCE.count());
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

std::optional<SaveStore::Value> SaveStore::get(std::string_view key) const
{
    const auto found = _values.find(key);
    if (found == _values.end())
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
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.insert_or_assign(std::string(key), fs::file_time_type::clock::now());
}

void SaveStore::remove(std::string_view key)
{
    if (_values.erase(std::string(key)) > 0)
        _changed.insert_or_assign(std::string(key), fs::file_time_type::clock::now());
}

void SaveStore::keepTogether(std::vector<std::string> keys)
{
    if (std::ranges::find(_together, keys) == _together.end())
        _together.push_back(std::move(keys));
}

SaveValues SaveStore::mergedOver(SaveValues onDisk, fs::file_time_type written) const
{
    // Each key that this copy changed goes with the others that hold only together with it.
    std::vector<std::vector<std::string>> units;
    for (const auto& [key, when] : _changed) {
        const auto together = std::ranges::find_if(_together, [&key](const std::vector<std::string>& keys) {
            return std::ranges::find(keys, key) != keys.end();
        });
        std::vector<std::string> unit = together == _together.end() ? std::vector{key} : *together;
        if (std::ranges::find(units, unit) == units.end())
            units.push_back(std::move(unit));
    }
    const auto valueIn = [](const SaveValues& values, const std::string& key) {
        const auto found = values.find(key);
        return found == values.end() ? std::optional<Value>() : std::optional(found->second);
    };
    for (const std::vector<std::string>& unit : units) {
        auto changedAt = fs::file_time_type::min();
        for (const std::string& key : unit)
            if (const auto when = _changed.find(key); when != _changed.end())
                changedAt = std::max(changedAt, when->second);
        const bool changedSinceByAnother = std::ranges::any_of(
            unit, [&](const std::string& key) { return valueIn(onDisk, key) != valueIn(_read, key); });
        if (changedSinceByAnother && written > changedAt)
            continue;
        for (const std::string& key : unit) {
            if (const auto value = _values.find(key); value != _values.end())
                onDisk.insert_or_assign(key, value->second);
            else
                onDisk.erase(key);
        }
    }
    return onDisk;
}

bool SaveStore::flush()
{
    if (_changed.empty())
        return true;

    // The lock lives in the folder too. A folder that cannot be made fails the write, which says why.
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    const SaveLock turn(lockFile(), _lockPatience);
    heed(turn.outcome());
    SaveFileContents onDisk = readFile(Unreadable::KEEP);
    const fs::file_time_type written = fs::last_write_time(file(), ignored);
    // Where no file holds anything of use, as a damaged one that has been set aside, the store writes all
    // that it holds: none of it is in the file.
    const SaveValues merged = onDisk.values ? mergedOver(std::move(*onDisk.values), written) : _values;
    std::error_code error = onDisk.error;
    if (!error) {
        // Earlier versions wrote a draft by this name in the turn that this copy holds: one of them that was
        // killed as it saved left it.
        if (turn.outcome() == SaveLock::Outcome::HELD)
            ::unlink((file().string() + ".draft").c_str());
        error = replacePrivateFile(file(), serialisedSave(merged));
    }
    if (error && !_failing)
        fmt::print(stderr, "zorvanek: cannot save to {}: {}\n", file().string(), error.message());
    _failing = static_cast<bool>(error);
    if (_failing)
        return false;
    _values = merged;
    _read = merged;
    _changed.clear();
    return true;
}

}  // namespace zorvanek
