// The save file, as the game reads it at start: whatever is on disk, written by any version or by hand.

#include "Fuzz.h"
#include "Platform/SaveStore.h"
#include "Support/TempDir.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

/// The keys that the file names, as the store reads them.
std::vector<std::string> keysOf(std::string_view text)
{
    std::vector<std::string> keys;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object()) {
        for (const auto& item : document.items())
            keys.push_back(item.key());
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zorvanek;
    static const test::TempDir folder;
    const std::string_view text = fuzz::textOf(data, size);
    std::ofstream(folder / SaveStore::FILE_NAME, std::ios::binary) << text;
    {
        SaveStore store(folder.path());
        const std::vector<std::string> keys = keysOf(text);
        for (const std::string& key : keys) {
            store.getBool(key);
            store.getInt(key);
            store.getReal(key);
            store.getText(key);
        }
        store.set("AppOpens", std::int64_t{1});  // as every start does, so that the store is written
        fuzz::require(store.flush(), "a save is written");

        const SaveStore reread(folder.path());
        for (const std::string& key : keys)
            fuzz::require(key == "AppOpens" || reread.get(key) == store.get(key),
                          "a value reads back as saved");
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove(entry.path());
    return 0;
}
