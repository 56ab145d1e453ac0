/*
 * Checks that long and foreign nicknames stay readable wherever the online screens show them, at
 * three resolutions. Both tests seed the store with the same five names, walk from screen to
 * screen and call expectLegible on each, which gathers the names in sight and tests each alone and
 * against the others. The post-game headline has its own check, expectWinner, since the name is
 * only a part of that line. Seeding comes before the hub opens, so that the first look already
 * finds the names.
 */
#include "Engine/Text/TextField.h"
#include "Engine/Text/Utf8.h"
#include "Game/OnlinePlay/Lobby/LobbyTest.h"

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Takes three bytes in UTF-8, so cutting it off a string goes by its size() and not by one
// character.
constexpr std::string_view ELLIPSIS = "…";

struct Resolution {
    const char* size;
    const char* platformProfile;
};

class LongNames : public LobbyTest {
protected:
    // The widest letters, those of other scripts, and words that a cut must keep apart.
    inline static const Texts NAMES{std::string(20, 'W'), "ЖШЩЮМЖШЩЮМЖШЩЮМЖШЩЮМ", "Nickname ForTesting!!",
                                    "李明安さ한龍之介山田太郎花子", "A name so long that we must cut it so"};
    static constexpr std::array RESOLUTIONS{Resolution{PHONE, "iPhone_4"}, Resolution{TABLET, "iPad_2"},
                                            Resolution{HD, "iPad_HD"}};

    /// Every name that a player can see reads as it was written, if perhaps cut, in type no smaller than
    /// names take, with no letter alone on a line, and apart from every other name.
    void expectLegible(std::string_view where)
    {
        SCOPED_TRACE(where);
        // Rounded down, since scaling can leave a fraction.
        const int floor =
            static_cast<int>(std::floor(StageMetrics::scaled(StageMetrics::SMALLEST_NAME_SIZE)));
        std::vector<drive::Sighting> names;
        // A name without a reachable point is left out, as the player cannot get at it on this
        // screen.
        for (const drive::Sighting& sighting : drive::sightings())
            if (sighting.isText && isName(sighting.name) && drive::reachablePoint(sighting))
                names.push_back(sighting);
        // Without this a screen that shows no name at all would pass, as the loop below would have
        // nothing to test.
        EXPECT_THAT(names, testing::Not(IsEmpty()));

        for (auto name = names.begin(); name != names.end(); ++name) {
            // The cast rests on the isText test above. The nodes belong to the live stage, so no
            // frame may run while the list is in use.
            const auto& field = *static_cast<const TextField*>(name->node);
            SCOPED_TRACE(field.text());
            EXPECT_GE(field.fontSize(), floor);
            std::string shown = field.shownText();
            // Once the ellipsis is off, what remains has to be the beginning of the full text. A
            // name that is not cut is compared whole.
            if (shown.ends_with(ELLIPSIS))
                shown.resize(shown.size() - ELLIPSIS.size());
            EXPECT_TRUE(field.text().starts_with(shown)) << shown;
            if (field.lineCount() > 1) {
                // Counts characters, since a single Cyrillic letter already takes two bytes and
                // would pass a count of bytes.
                for (const std::string& line : field.lines())
                    EXPECT_GT(utf8::length(line), 1U) << line;
            }
            // Starts behind the current name, so each pair is compared once and no name with
            // itself.
            for (auto other = std::next(name); other != names.end(); ++other)
                EXPECT_TRUE(name->box.intersected(other->box).empty()) << "and " << other->name;
        }
    }

    void expectWinner(std::string_view where)
    {
        SCOPED_TRACE(where);
        game().runUntil([this] { return !textsLike(".* has won!").empty(); }, "the winner's line");
        const auto fields = drive::sightings();
        const auto line = std::ranges::find_if(
            fields, [](const drive::Sighting& seen) { return seen.name.ends_with(" has won!"); });
        ASSERT_NE(line, fields.end());
        const auto& field = *static_cast<const TextField*>(line->node);
        EXPECT_EQ(field.lineCount(), 1);
        std::string name = field.shownText();
        ASSERT_THAT(name, EndsWith(" has won!"));
        // The suffix goes first, because the ellipsis stands between the name and " has won!".
        name.resize(name.size() - std::string_view(" has won!").size());
        if (name.ends_with(ELLIPSIS))
            name.resize(name.size() - ELLIPSIS.size());
        // The winner is the name of twenty W's, and a cut must leave at least the run of them
        // spelled out here.
        EXPECT_THAT(name, testing::MatchesRegex("WWWWWWWW+"));
    }

    static bool isName(std::string_view text)
    {
        // A cut name counts from 16 characters on: "A name so long t" is one, "A name so long" is
        // not. The fourth name has only 14, so it counts only when whole.
        return std::ranges::any_of(NAMES, [&](const std::string& name) {
            return name == text || (name.starts_with(text) && utf8::length(text) >= 16);
        });
    }

    /// Games of each name against the next, behind one that the first name has won.
    void listGames()
    {
        // Seat 1 surrenders after two moves, so seat 0, the player, is the winner. Only the
        // nicknames are replaced, and the ids stay as they were.
        GameEntity over = gameOf("over", {ME, "p1"}, 2);
        over.playerNicknames = {NAMES[0], NAMES[1]};
        over.surrender(1);
        over.ranksCalculated = true;
        // Listed first, since each game listed later goes ahead of it.
        list(over);
        for (std::size_t i = 0; i < NAMES.size(); ++i) {
            const std::string opponent = "p" + std::to_string(i);
            store(PlayerEntity{.id = opponent, .nickname = NAMES[i]});
            GameEntity game = gameOf("game" + std::to_string(i), {ME, opponent});
            // Pairs the names in a ring: game 0 sets the second name against the first, game 4 the
            // first against the fifth. So each name appears both as the player's and as the
            // opponent's.
            game.playerNicknames = {NAMES[(i + 1) % NAMES.size()], NAMES[i]};
            list(game);
        }
    }

    /// The hub, past the window that welcomes the player to a league.
    void openHubAs(const std::string& nickname, const char* resolution)
    {
        openHub({.resolution = resolution}, nickname);
        game().frames(30);
        // The tests open the hub repeatedly and the window need not come each time.
        if (game().shows("OK"))
            game().tap("OK");
    }
};

TEST_F(LongNames, ReadAsTheyAreOnTheCardsTheLadderAndThePostGameHeadline)
{
    listGames();
    // Has to follow listGames, which stores p1 to p4 as bare profiles. Stored again under the same
    // ids, they gain a league and a rank, and in the opposite order they would lose them.
    for (std::size_t rank = 0; rank < NAMES.size(); ++rank) {
        PlayerEntity member{.id = rank == 0 ? ME : "p" + std::to_string(rank),
                            .nickname = NAMES[rank],
                            .league2Player = "silver_2",
                            .division2Player = 0};
        member.ranks[0] = member.lastRanks[0] = static_cast<int>(rank);
        store(member);
    }
    for (const Resolution& resolution : RESOLUTIONS) {
        SCOPED_TRACE(resolution.size);
        openHubAs(NAMES[4], resolution.size);
        expectLegible("the profile and its small cards");

        openTab("Custom Play");
        // Checks before each drag, so that the cards are tested as they come into view one after
        // another.
        for (std::size_t card = 0; card < NAMES.size(); ++card) {
            expectLegible("the large cards");
            scrollOneCard();
        }
        game().tap("- Game Over -");
        game().tap("View Results");
        game().tap("View Stats");
        expectWinner("the post-game headline");

        openHubAs(NAMES[0], resolution.size);
        openTab("Ranked Play");
        game().tap("View Ladder");
        game().wait("Top 10");
        expectLegible("the ladder");
    }
}

TEST_F(LongNames, StandApartOnTheFriendRowsAndTheSummary)
{
    Texts friends;
    for (const std::string& name : NAMES) {
        store(PlayerEntity{.id = name, .nickname = name});
        // The player is the second name, and nobody is among their own friends.
        if (name != NAMES[1])
            friends.push_back(name);
    }
    for (const Resolution& resolution : RESOLUTIONS) {
        SCOPED_TRACE(resolution.size);
        openHub({.resolution = resolution.size,
                 .profile = resolution.platformProfile,
                 .player = NAMES[1],
                 .friends = friends});
        openTab("Custom Play");
        game().tap("Invite Friends");
        game().tap("Players");
        game().tap("Invite Player 2");
        game().frames(30);
        expectLegible("the friend rows");
        EXPECT_THAT(textsLike("A name so .*"), ElementsAre(NAMES[4].substr(0, 20)));

        // substr counts bytes, which matches the characters on the row only because this name,
        // like the one above, is plain ASCII. It gives "Nickname ForTesting!", one character short
        // of the whole.
        game().tap(NAMES[2].substr(0, 20));
        game().tap("Invite");
        game().tap("Summary");
        game().frames(30);
        expectLegible("the summary");
    }
}

}  // namespace
}  // namespace zorvanek::test
