// Two copies of the game on one save folder, each saving a new map in the editor.
#include "Game/Editor/MapSlots.h"
#include "Game/OnlinePlay/Match/DriveProcess.h"
#include "Platform/SaveStore.h"
#include "Support/TempDir.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace zorvanek::test {
namespace {

using nlohmann::json;

TEST(TwoCopies, EachKeepsTheNewMapThatItSaved)
{
    const TempDir dir;
    {
        // A player who has played before: neither copy asks for a nickname or makes an identity.
        SaveStore seeded(dir.path());
        seeded.set("sOnlineNickname", std::string("Tester"));
        seeded.set("sOnlineID", std::string("0123456789abcdef0123456789abcdef"));
        seeded.set("sOnlineSecret", std::string("fedcba9876543210fedcba9876543210"));
    }
    const std::vector<std::string> arguments{"--resolution", "800x480", "--data-dir", dir.path()};
    std::optional<DriveProcess> ann(arguments);
    std::optional<DriveProcess> bob(arguments);
    // Both are in the editor, each with the save as it was, before either saves.
    for (DriveProcess* copy : {&*ann, &*bob})
        for (const char* command : {R"(wait "Editor")", R"(tap "Editor")", "frames 40"})
            copy->ask(command);
    for (const auto& [copy, name] : {std::pair{&*ann, "Ann's map"}, std::pair{&*bob, "Bob's map"}})
        for (const std::string& command :
             {std::string(R"(tap "Save")"), "type " + json(name).dump(), std::string(R"(tap "Ok")"),
              std::string("frames 20"), std::string(R"(wait "Your map has been saved")"),
              std::string(R"(tap "Ok")")})
            copy->ask(command);
    ann.reset();
    bob.reset();

    SaveStore saved(dir.path());
    std::vector<std::string> names;
    for (const StoredMap& stored : MapSlots(saved, MapSize::Small).list())
        names.push_back(stored.map ? stored.map->name : "a damaged map");
    EXPECT_THAT(names, testing::UnorderedElementsAre("Ann's map", "Bob's map"));
}

}  // namespace
}  // namespace zorvanek::test
