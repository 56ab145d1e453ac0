#include "Platform/SaveStore.h"

#include "Platform/AtomicFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<SaveStore::Value> toValue(const json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_string())
        return value.get<std::string>();
    if (!value.is_number())
        return std::nullopt;
    const bool tooLarge =
        value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_float() || tooLarge)
        return value.get<double>();
    return value.get<std::int64_t>();
}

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
    load();
}

SaveStore::~SaveStore()
{
    flush();
}

void SaveStore::load()
{
    std::error_code error;
    if (!fs::exists(file(), error))
        return;

    std::ostringstream text;
    if (fs::is_regular_file(file(), error))
        text << std::ifstream(file(), std::ios::binary).rdbuf();
    const json document = json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        setDamagedFileAside();
        return;
    }
    for (const auto& [key, stored] : document.items())
        if (auto value = toValue(stored))
            _values.emplace(key, std::move(*value));
}

void SaveStore::setDamagedFileAside()
{
    std::error_code error;
    fs::path aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", file().string(), ++number);
    while (fs::exists(aside, error));

    fs::rename(file(), aside, error);
    _damagedFileInTheWay = static_cast<bool>(error);
    if (error)
        fmt::print(stderr, "zorvanek: {} is damaged and cannot be moved ({}); nothing will be saved\n",
                   file().string(), error.message());
    else
        fmt::print(stderr, "zorvanek: the save is damaged; it is kept as {} and the game starts afresh\n",
                   aside.string());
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
    _changed = true;
}

void SaveStore::remove(std::string_view key)
{
    if (_values.erase(std::string(key)) > 0)
        _changed = true;
}

std::string SaveStore::serialised() const
{
    json document = json::object();
    for (const auto& entry : _values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    return document.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

bool SaveStore::flush()
{
    if (!_changed)
        return true;
    if (_damagedFileInTheWay)
        return false;

    const std::error_code error = replacePrivateFile(file(), serialised());
    if (error && !_failing)
        fmt::print(stderr, "zorvanek: cannot save to {}: {}\n", file().string(), error.message());
    _failing = static_cast<bool>(error);
    _changed = _failing;
    return !_failing;
}

}  // namespace zorvanek
