/*
 * Tests the hub's Profile tab, the league badge and the ladder, along with the rule that sizes a
 * name to its plate. Player records are written to the store first and the hub is then opened on
 * them. To see what the hub remembers, a test leaves it by the back button and enters again within
 * the same run. Ranks are stored from zero and shown from one.
 */
#include "Engine/Controls/ScrollContainer.h"
#include "Game/OnlinePlay/League/LeagueBadge.h"
#include "Game/OnlinePlay/Lobby/LobbyTest.h"
#include "Game/OnlinePlay/PlateName.h"

namespace zorvanek::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string repeated(std::string_view text, int count)
{
    std::string all;
    for (int i = 0; i < count; ++i)
        all += text;
    return all;
}

class OnlineProfile : public LobbyTest {
protected:
    // Current and last rank are equal, so the ladder shows no arrow until a test changes one of
    // them. The score falls as the rank number grows, which keeps the two orders in agreement.
    static PlayerEntity member(const std::string& name, int rank, const char* league = "silver_2")
    {
        PlayerEntity player{.id = name, .nickname = name, .league2Player = league, .division2Player = 0};
        player.ranks[0] = player.lastRanks[0] = rank;
        player.scores[0] = 1900 - rank;
        return player;
    }

    void reopen()
    {
        game().tap("Zorvanek_BTN_Back");
        reopenHub();
    }
};

TEST(PlateName, CountsCharactersNotBytes)
{
    // The lengths lie on both sides of each step. Ten of these letters are 20 bytes, so a count of
    // bytes would give size 30 instead of 48. Of 21 letters only 20 are kept.
    for (const auto& [length, size] : {std::pair(0, 48), {10, 48}, {11, 38}, {15, 38}, {16, 30}, {21, 30}}) {
        const PlateName name(repeated("Ж", length));
        EXPECT_EQ(name.fontSize(), size) << length;
        EXPECT_EQ(name.text, repeated("Ж", std::min(length, 20)));
    }
}

TEST_F(OnlineProfile, ShowsBothPagesAndRemembersTheLast)
{
    PlayerEntity me{.id = ME,
                    .nickname = ME,
                    .wins = {1},
                    .ties = {1},
                    .numCellsCreatedRanked = 70,
                    .numCellsDestroyedRanked = 80,
                    .numCellsCreatedCustom = 50,
                    .numCellsDestroyedCustom = 60,
                    .customWins = 11,
                    .customLosses = 12,
                    .customTies = 13,
                    .nemeses = {{"ann"}, {"Ann"}, {3}}};
    store(me);
    openHub();
    // The custom page comes first, with its own wins, losses, ties and cell counts. The nemesis is
    // shown by the nickname "Ann", not by the id "ann".
    EXPECT_THAT(textsLike("[0-9].*|Nemesis.*"), ElementsAre("Nemesis: Ann", "11", "12", "13", "50", "60"));
    game().tap("Ranked");
    reopen();
    // The ranked page is back without another tap. One win and one tie have left one placement
    // match to play.
    EXPECT_THAT(textsLike("[0-9].*"), ElementsAre("1 Placement Match Remaining", "1", "0", "1", "70", "80"));

    openTab("Ranked Play");
    game().tap("View Ladder");
    EXPECT_TRUE(game().shows("You must join a league \n before you can view the ladder"));
}

TEST_F(OnlineProfile, CongratulatesOnceOnALeagueAndOnAPromotion)
{
    store(member(ME, 10));
    openHub();
    EXPECT_THAT(textsLike("Joined.*|Congrat.*"),
                ElementsAre("Joined Silver League!", "Congratulations you have joined Silver League!"));
    game().tap("OK");
    game().tap("Ranked");
    // The stored rank 10 is the eleventh place.
    EXPECT_TRUE(game().shows("Silver League | Rank: 11"));
    reopen();
    EXPECT_THAT(textsLike("Congrat.*"), IsEmpty());

    store(member(ME, NOT_FOUND, "gold_2"));
    // The hub is not reopened here: it must notice the changed record by itself.
    game().wait("Congratulations you have been promoted to Gold League!");
    EXPECT_TRUE(game().shows("Gold League"));

    // The pairs 9 and 10, and 24 and 25, sit on the edges of the badge's bands. A Gold player
    // needs no rank for a badge, and an unknown league such as "tin_2" gets the plain user icon.
    const std::vector<std::tuple<const char*, int, const char*>> badges{{"gold_2", NOT_FOUND, "Gold03"},
                                                                        {"silver_2", 9, "Silver03"},
                                                                        {"silver_2", 10, "Silver02"},
                                                                        {"bronze_2", 24, "Bronze02"},
                                                                        {"bronze_2", 25, "Bronze01"},
                                                                        {"bronze_2", 500, "Bronze01"},
                                                                        {"", 3, "UserIcon"},
                                                                        {"tin_2", 3, "UserIcon"}};
    for (const auto& [league, rank, picture] : badges) {
        LeagueBadge badge(league, rank, 50);
        EXPECT_EQ(drive::findNode<Image>(badge)->texture().name(), picture) << league << ' ' << rank;
    }
}

TEST_F(OnlineProfile, ListsAFullDivisionInItsBands)
{
    Texts expected;
    for (int rank = 0; rank < DIVISION_MAX; ++rank) {
        // Each heading stands before the first player of its band, so it has to be added ahead of
        // the name.
        if (rank == 0 || rank == 10 || rank == 25)
            expected.emplace_back(rank == 0 ? "Top 10" : rank == 10 ? "Top 25" : "Top 50");
        PlayerEntity player = member(rank == 3 ? ME : "P" + std::to_string(rank), rank);
        // The first player comes up from 4, the second drops from 0 and the third had no rank
        // before. The rest stay where they were.
        player.lastRanks[0] = rank == 0 ? 4 : rank == 1 ? 0 : rank == 2 ? NOT_FOUND : rank;
        // A member without a rank is stored but must be missing from the ladder.
        if (rank == 40)
            player.ranks[0] = NOT_FOUND;
        else
            expected.push_back(player.nickname);
        store(player);
    }
    openHub();
    game().tap("OK");
    openTab("Ranked Play");
    game().tap("View Ladder");
    game().wait("Top 10");
    EXPECT_FALSE(game().shows("Loading Rank Data"));
    EXPECT_EQ(textsLike("Top .*|P[0-9]+|me"), expected);

    const auto& rows = game().find<ScrollContainer>()->content().children();
    // Row 0 is the "Top 10" heading, so row 1 holds rank 0 and row 4 holds rank 3, the player.
    const auto arrowOf = [&](int place) {
        const Image* arrow = drive::findNode<Image>(*rows.at(place));
        return !arrow ? "none" : arrow->rotation() > 0 ? "up" : "down";
    };
    EXPECT_THAT((Texts{arrowOf(1), arrowOf(2), arrowOf(3), arrowOf(4)}),
                ElementsAre("up", "down", "none", "none"));
    EXPECT_EQ(drive::findNode<Quad>(*rows.at(4))->tint(), Color(0x4D4D75));

    for (int swipe = 0; swipe < 12; ++swipe)
        game().drag(StageMetrics::tenths(5, 7), StageMetrics::tenths(5, 3), 4);
    game().wait("P49");
    game().tap("Zorvanek_BTN_X");
    EXPECT_FALSE(game().shows("Points"));
}

TEST_F(OnlineProfile, KeepsOddNicknamesWithinTheirCards)
{
    const Texts names{"", repeated("Ж", 17), repeated("W", 300), repeated("two\nlines ", 30)};
    store(PlayerEntity{.id = ME, .nickname = ME, .customGames = 9});
    for (std::size_t i = 0; i < names.size(); ++i) {
        GameEntity odd = gameOf("game" + std::to_string(i), {ME, "them"});
        // Only the shown nickname is replaced. The opponent's id stays "them".
        odd.playerNicknames[1] = names[i];
        list(odd);
    }
    // A std::function, because the lambda calls itself. It visits hidden nodes too and allows one
    // unit of width and a quarter of the height beyond the box.
    const std::function<void(const Node&)> expectContained = [&](const Node& node) {
        if (const auto* field = dynamic_cast<const TextField*>(&node)) {
            EXPECT_LE(field->textBounds().width, field->boxSize().x + 1) << field->text();
            EXPECT_LE(field->textBounds().height, 1.25 * field->boxSize().y) << field->text();
        }
        for (const auto& child : node.children())
            expectContained(*child);
    };
    openHub({.resolution = PHONE}, repeated("W", 40));
    // The small cards cut the 17 letters to 16, while the large cards further down keep them all.
    EXPECT_THAT(textsLike("(Ж)+"), ElementsAre(repeated("Ж", 16)));
    openTab("Custom Play");
    EXPECT_THAT(textsLike("(Ж)+"), ElementsAre(repeated("Ж", 17)));
    expectContained(game().game().stage().root());
}

}  // namespace
}  // namespace zorvanek::test
