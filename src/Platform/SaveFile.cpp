#include "Platform/SaveFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<SaveValue> toValue(const json& value)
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

SaveFileContents setAside(const fs::path& file)
{
    std::error_code error;
    fs::path aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(aside, error));

    fs::rename(file, aside, error);
    if (error)
        return {.error = error};
    return {.damagedKeptAs = aside};
}

}  // namespace

SaveFileContents readSaveFile(const fs::path& file, Unreadable unreadable)
{
    std::error_code error;
    if (!fs::exists(file, error))
        return {};

    // Not opened unless it is a file: a pipe in its place would never end.
    std::ifstream in;
    std::error_code unopened;
    if (!fs::is_regular_file(file, error))
        unopened = std::make_error_code(fs::is_directory(file, error) ? std::errc::is_a_directory
                                                                      : std::errc::invalid_argument);
    else if (in.open(file, std::ios::binary); !in.is_open())
        unopened = {errno, std::generic_category()};
    if (unopened && unreadable == Unreadable::KEEP)
        return {.error = unopened};
    std::ostringstream text;
    if (in.is_open())
        text << in.rdbuf();
    const json document = json::parse(text.str(), nullptr, false);
    if (!document.is_object())
        return setAside(file);
    SaveValues values;
    for (const auto& [key, stored] : document.items())
        if (auto value = toValue(stored))
            values.emplace(key, std::move(*value));
    return {.values = std::move(values)};
}

std::string serialisedSave(const SaveValues& values)
{
    json document = json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    return document.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace zorvanek
