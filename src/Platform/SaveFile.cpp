#include "Platform/SaveFile.h"

#include "Platform/AtomicFile.h"
#include "System/Descriptor.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace zorvanek {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Holds an object of timestamps: no key of the game begins so, and a build before timestamps reads an
/// object as no value.
constexpr const char* TIMESTAMPS_KEY = "~changedAt";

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

/// A timestamp that is not a whole number of milliseconds since the epoch is damaged, and its key reads as
/// changed at the beginning.
SaveTimestamps toTimestamps(const json& stored)
{
    SaveTimestamps timestamps;
    if (!stored.is_object())
        return timestamps;
    for (const auto& [key, when] : stored.items())
        if (when.is_number_integer() && when.get<std::int64_t>() > 0)
            timestamps.emplace(key, when.get<std::int64_t>());
    return timestamps;
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// All that the file holds, or why it could not be read to its end.
std::error_code readWhole(const Descriptor& file, std::string& text)
{
    std::array<char, 1 << 16> block{};
    for (;;) {
        const ssize_t got = ::read(file.number(), block.data(), block.size());
        if (got == 0)
            return {};
        if (got > 0)
            text.append(block.data(), static_cast<std::size_t>(got));
        else if (errno != EINTR)
            return lastError();
    }
}

SaveFileContents setAside(const fs::path& path)
{
    // What a link leads to is set aside beside itself, so the link stays and the next save is written there.
    std::error_code error;
    const fs::path file = whereLinksLead(path, error);
    if (error)
        return {.error = error};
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

std::int64_t SaveState::timestampOf(std::string_view key) const
{
    const auto found = changedAt.find(key);
    return found == changedAt.end() ? 0 : found->second;
}

SaveFileContents readSaveFile(const fs::path& file, Unreadable unreadable)
{
    // Only a missing file is no file: a look-up that fails otherwise (a disk error, a folder that may not be
    // searched, a loop of links) says nothing of what the file holds.
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error)
        return error.value() == ENOENT ? SaveFileContents() : SaveFileContents{.error = error};

    // Not opened unless it is a file: a pipe in its place would never end.
    std::error_code unopened;
    int opened = -1;
    if (!fs::is_regular_file(status))
        unopened = std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory
                                                                 : std::errc::invalid_argument);
    else if (opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); opened < 0)
        unopened = lastError();
    const Descriptor in(opened);
    if (unopened && unreadable == Unreadable::KEEP)
        return {.error = unopened};
    std::string text;
    if (in.isOpen())
        if (const std::error_code unread = readWhole(in, text))
            return {.error = unread};
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object())
        return setAside(file);
    SaveState state;
    for (const auto& [key, stored] : document.items()) {
        if (key == TIMESTAMPS_KEY)
            state.changedAt = toTimestamps(stored);
        else if (auto value = toValue(stored))
            state.values.emplace(key, std::move(*value));
    }
    return {.state = std::move(state)};
}

std::string serialisedSave(const SaveState& state)
{
    json document = json::object();
    for (const auto& entry : state.values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    if (!state.changedAt.empty())
        document[TIMESTAMPS_KEY] = state.changedAt;
    return document.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace zorvanek
