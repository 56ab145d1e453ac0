#include "Platform/SaveFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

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

SaveFileContents readSaveFile(const fs::path& file)
{
    std::error_code error;
    if (!fs::exists(file, error))
        return {};

    std::ostringstream text;
    if (fs::is_regular_file(file, error))
        text << std::ifstream(file, std::ios::binary).rdbuf();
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
