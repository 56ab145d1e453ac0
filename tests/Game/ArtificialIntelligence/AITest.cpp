/*
 * Tests the computer opponent from its parts up to whole matches. Small boards drawn as text go
 * through AI::evaluation, which yields chances per cell type, weights per square and candidate
 * moves; hand-made Evaluations go straight to the functions that select, sort and choose. Random
 * choices are checked either as shares over many seeded draws or by replaying a match from its
 * seed. The last tests let opponents play full matches on built-in maps, where an opponent must be
 * given the current position before each move it chooses.
 */
#include "Game/ArtificialIntelligence/AI.h"

#include "Game/ArtificialIntelligence/MoveChoice.h"
#include "Game/ArtificialIntelligence/Ranking.h"
#include "Game/Maps/MapGrid.h"
#include "Game/Maps/MapInfo.h"
#include "Rules/Match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zorvanek {
namespace {

using enum CellType;
using enum Difficulty;
using Rows = std::vector<std::string>;

/// Green to move against Red. The rows are drawn into the top left of a small map of neutral Walls.
struct Scene {
    explicit Scene(Rows rows)
    {
        // Missing rows become empty strings and are then filled with '#', so Scene({}) is a board
        // of Walls alone. Anything beyond 12 rows or 14 columns is cut off.
        rows.resize(12);
        std::string grid;
        for (std::string& row : rows) {
            row.resize(14, '#');
            grid += row + '\n';
        }
        position.board = layoutFromGrid(grid).board();
    }

    Evaluation evaluate(AISettings settings = {}) const
    {
        // A new opponent is built for each call, so a test can change the stocks between calls and
        // nothing of an earlier evaluation carries over.
        AI opponent(settings, {{Team::Green, true}, {Team::Red, true}}, position);
        opponent.copyBoard(position);
        return opponent.evaluation();
    }

    // The drawn square (0, 0) stands at column 1, row 1 of the board.
    int at(int column, int row) const { return position.board.locationAt(column + 1, row + 1); }

    std::optional<int> differential(CellType type, int column, int row) const
    {
        // This is a copy because evaluate() returns a temporary, and the search below runs after
        // that is gone. No value means that the square is not among the candidates, which differs
        // from a gain of 0.
        const Candidates candidates = evaluate().bestMoves[type];
        const auto found = std::ranges::find(candidates, at(column, row), &AIBestMove::location);
        return found == candidates.end() ? std::nullopt : std::optional(found->differential);
    }

    void setStock(int seat, CellType type, int stored, int turnsToGo)
    {
        Stock& stock = position.stocks[seat][type];
        stock.stored = stored;
        // The charge is set back from the full amount, so 1 turn to go means one short of
        // numNeeded.
        stock.charge = stock.numNeeded - turnsToGo;
    }

    Position position{.stocks = {{}, {}}};
};

/// A hundred squares, ten to a row: these runs of symbols and then empty ones.
Scene hundred(std::initializer_list<std::pair<int, char>> runs)
{
    std::string squares;
    for (const auto& [count, symbol] : runs)
        squares.append(count, symbol);
    // Squares not covered by a run are empty. Runs carry on from row to row: square 20 is the
    // first of the third row.
    squares.resize(100, '.');
    Rows rows;
    for (int row = 0; row < 10; ++row)
        rows.push_back(squares.substr(row * 10, 10));
    return Scene(rows);
}

TEST(Opponent, BaseChancesFollowStockChargeAndDesperation)
{
    struct Case {
        CellType type;
        int stored, turnsToGo, calm, desperate;
    };
    // Desperation needs both at most 30 squares of one's own and at most 20 empty ones, so one
    // more of either brings back the calm figure. With one B stored and one turn to go that is 80
    // against 50; with none stored the chance is 0 in both states.
    for (const Case& c : {Case{B, 2, 4, 75, 75},
                          {B, 1, 1, 50, 80},
                          {B, 1, 2, 40, 70},
                          {B, 0, 1, 0, 0},
                          {C, 1, 2, 40, 70},
                          {C, 1, 3, 30, 60},
                          {Virus, 1, 10, 40, 40},
                          {Virus, 0, 1, 0, 0}}) {
        const auto chance = [&](int own, int empty) {
            Scene scene = hundred({{own, 'W'}, {100 - own - empty, '4'}});
            scene.setStock(0, c.type, c.stored, c.turnsToGo);
            return scene.evaluate().chance[c.type];
        };
        EXPECT_EQ(chance(30, 20), c.desperate);
        EXPECT_EQ(chance(31, 20), c.calm);
        EXPECT_EQ(chance(30, 21), c.calm);
    }
}

TEST(Opponent, WeighsASquareByItsNeighbours)
{
    // The four numbers are the weights of square (1, 1) for A, B, C and Virus, in that order. An
    // empty square between four 'A' rates 22 for A, and between four '1' it rates -2. In the last
    // two cases one more empty square, 15 instead of 14, takes 20 off the weight for C.
    const std::vector<std::pair<Rows, std::array<int, 4>>> cases{
        {{".A.", "A.A", ".A."}, {22, -10, -10, -10}},
        {{".1.", "1.1", ".1."}, {-2, -10, -10, -10}},
        {{".o.", "o.#", "..."}, {18, -10, -10, -10}},
        {{".O.", "O.O", "..."}, {10, 5, -10, -10}},
        {{".A.", "AA1", "..."}, {26, -10, -10, -10}},
        {{"...", ".1.", "..."}, {-10, 10, -10, -10}},
        {{"...", ".BB", "..."}, {-10, 33, -10, -10}},
        {{"...", "BB.", "..."}, {-10, 13, -10, -10}},
        {{"...", ".2.", "..."}, {-10, -10, 10, 20}},
        {{"...", "22.", "..."}, {-10, -10, 10, -10}},
        {{"...", ".3.", "..."}, {-10, -10, -10, 20}},
        {{"...", "33.", "..."}, {-10, -10, -10, 10}},
        {{"...", ".W.", "..."}, {-10, -10, -10, -10}},
        // A small group of C-Cells earns the bonus only where there is little room.
        {{"....", ".CC.", "....", "...."}, {-10, -10, 33, -10}},
        {{".....", ".CC.", "....", "...."}, {-10, -10, 13, -10}},
    };
    for (const auto& [rows, weights] : cases) {
        const Scene scene(rows);
        EXPECT_EQ(scene.evaluate().weights[scene.at(1, 1)].values, weights) << rows[0] << '/' << rows[1];
    }
}

TEST(Opponent, LargeGroupsRaiseTheChances)
{
    // With nothing stored the base chance is 0, so the result is the raise alone. The scene comes
    // by value, which leaves the caller's stocks as they were.
    const auto raise = [](Scene scene, CellType type) {
        scene.setStock(0, type, 0, 3);
        return scene.evaluate().chance[type];
    };
    // Eight connected squares raise nothing and nine raise by 10, even when they are of mixed
    // kinds as in the next line.
    EXPECT_EQ(raise(hundred({{8, 'B'}}), B), 0);
    EXPECT_EQ(raise(hundred({{1, 'B'}, {4, 'O'}, {4, '2'}}), B), 10);
    EXPECT_EQ(raise(hundred({{17, 'C'}}), C), 20);
    EXPECT_EQ(raise(hundred({{25, 'B'}}), B), 30);
    // The 11 empty squares finish the first row and fill the second, which keeps the two groups
    // apart. The larger one alone would have given 30.
    EXPECT_EQ(raise(hundred({{9, 'B'}, {11, '.'}, {25, 'B'}}), B), 10) << "only the first record counts";
    EXPECT_EQ(raise(hundred({{31, '2'}}), Virus), 20);
    EXPECT_EQ(raise(hundred({{25, '3'}}), Virus), 30);
    EXPECT_EQ(raise(hundred({{25, '3'}, {1, 'C'}}), Virus), 0);
    const Scene footholds = hundred({{1, '3'}, {1, 'C'}, {18, '.'}, {2, '3'}, {1, 'C'}});
    EXPECT_EQ(footholds.evaluate().chance[C], 30 + 2 * 30 + 10) << "base, both footholds, a large gain";

    // The same 31 squares raised the chance by 20 above. With Red's next B two turns away, both
    // the raise and the Virus candidates disappear.
    Scene harmless = hundred({{31, '2'}});
    harmless.setStock(1, B, 0, 2);
    EXPECT_EQ(raise(harmless, Virus), 0);
    EXPECT_TRUE(harmless.evaluate().bestMoves[Virus].empty());
}

TEST(Opponent, ActiveCapturePointsAttractItOnTheZoneLevels)
{
    const Match match(
        {.layout = MapInfo::named("Tighten Up").layout, .seats = {{}}, .movingCaptureZones = true});
    // The position stays the same throughout, so a difference in weight can come only from the
    // settings of the level, which counts from 0.
    const int point = match.board().locationAt(3, 6);
    for (int level = 0; level < 12; ++level) {
        AI opponent(AISettings::forCampaign(level, Hard), match.seats(), match.position());
        opponent.copyBoard(match.position());
        EXPECT_EQ(opponent.evaluation().weights[point][A], level == 6 || level == 8 || level == 11 ? 20 : 10);
    }
}

TEST(Opponent, ScoresMovesOnTheSimpleChain)
{
    EXPECT_EQ(Scene({".."}).differential(A, 0, 0), 1);
    EXPECT_EQ(Scene({"1"}).differential(B, 0, 0), 3);
    // The gain runs on past the square played: the terms for this row add up to 7, while two empty
    // squares give just 1.
    EXPECT_EQ(Scene({"A1o."}).differential(A, 0, 0), 1 + 3 + 2 + 1);
    EXPECT_EQ(Scene({"B.."}).differential(B, 0, 0), 2 + 2) << "the filled square does not spread";
    EXPECT_EQ(Scene({"2OB2"}).differential(Virus, 0, 0), 2 - 2 + 2);

    EXPECT_EQ(hundred({{5, 'B'}}).evaluate().chance[B], 40 + 10) << "five large gains, one raise";
    EXPECT_EQ(hundred({{9, '1'}}).evaluate().chance[B], 40) << "making B-Cells raises nothing";
}

TEST(Opponent, AvoidsMovesThatCanBeTakenOverAtOnce)
{
    struct Case {
        const char* row;
        CellType type, answer;
        bool keptWhenUnanswerable;
    };
    // Each row is tried three times: with Red's stock as it starts, with the answering cell one
    // turn away, and with it two turns away. Only the last lets a move back in, and not for "AB2".
    // The checks ask whether there is a candidate at all, whatever its gain.
    for (const Case& c :
         {Case{"AB2", A, B, false}, {"1B2", B, B, true}, {"BC3", B, C, true}, {"2C3", C, C, true}}) {
        Scene scene({c.row});
        EXPECT_FALSE(scene.differential(c.type, 0, 0)) << c.row;
        scene.setStock(1, c.answer, 0, 1);
        EXPECT_FALSE(scene.differential(c.type, 0, 0)) << c.row;
        scene.setStock(1, c.answer, 0, 2);
        EXPECT_EQ(scene.differential(c.type, 0, 0).has_value(), c.keptWhenUnanswerable) << c.row;
    }
    EXPECT_EQ(Scene({"C3"}).differential(C, 0, 0), 2 + 6 + 4) << "Walls are safe";
}

TEST(Opponent, DifficultyDecidesHowManyCandidatesSurvive)
{
    struct Case {
        Difficulty difficulty;
        CellType type;
        int candidates;
        std::size_t tried, ranked;
    };
    for (const Case& c : {Case{Easy, A, 6, 1, 1},
                          {Easy, A, 40, 6, 2},
                          {Easy, A, 3, 1, 1},
                          {Easy, B, 3, 3, 1},
                          {Easy, B, 4, 1, 1},
                          {Medium, C, 25, 10, 2},
                          {Hard, A, 25, 25, 1},
                          {Skirmish, Virus, 25, 25, 25},
                          {Easy, A, 0, 0, 0},
                          {Hard, B, 0, 0, 0}}) {
        const Board board(c.candidates + 1, 1);
        // One of each type is in stock, so stock rules nothing out. Weights run from 0 to the
        // number of candidates, and the square of weight 0 is not a candidate: a row for 25 has 26
        // squares.
        Evaluation evaluation{.stock = {{1, 1, 1, 1}}};
        for (int weight = 0; weight <= c.candidates; ++weight)
            evaluation.weights.push_back({{weight, weight, weight, weight}});
        // A reference, so that it shows what each of the two calls below leaves in the list.
        const Candidates& list = evaluation.bestMoves[c.type];

        Dice dice;
        selectBestMoves(board, c.difficulty, evaluation, dice);
        EXPECT_EQ(list.size(), c.tried);
        sortBestMovesByDifferential(c.difficulty, evaluation);
        ASSERT_EQ(list.size(), c.ranked);
        EXPECT_TRUE(list.empty() || list.front().weight == c.candidates) << "equal gains go by weight";
    }
}

/// Per type: its chance, then the differentials of its ranked candidates, which stand at locations 0, 1, ...
Evaluation offering(const std::map<CellType, std::vector<int>>& offers)
{
    Evaluation evaluation;
    for (const auto& [type, numbers] : offers) {
        // For example, {B, {75, 10, 2}} gives B a chance of 75 and two candidates: location 0 with
        // a gain of 10 and location 1 with 2. The list needs at least the chance, since front() is
        // read unconditionally.
        evaluation.stock[type] = 1;
        evaluation.chance[type] = numbers.front();
        for (int i = 1; i < std::ssize(numbers); ++i)
            evaluation.bestMoves[type].push_back({.location = i - 1, .differential = numbers[i]});
    }
    return evaluation;
}

double shareOf(std::optional<Move> move, const Evaluation& evaluation, Difficulty difficulty = Medium)
{
    constexpr int DRAWS = 4000;
    // The fixed seed gives the same share at every run. With 4000 draws a true share of 0.5 has a
    // standard error of about 0.008, so the tolerance of 0.025 used below is some three times
    // that. An expected share of 1 or 0 allows no exception.
    Dice dice(7);
    int count = 0;
    for (int draw = 0; draw < DRAWS; ++draw)
        count += chooseAmongBestMoves(evaluation, difficulty, dice) == move;
    return static_cast<double>(count) / DRAWS;
}

TEST(Opponent, GivesWayToACheaperCellThatDoesAsWell)
{
    // B is chosen although its own chance is 0: the cheaper cell needs no chance of its own to
    // take over.
    EXPECT_EQ(shareOf(Move{B, 0}, offering({{C, {75, 6}}, {B, {0, 6}}})), 1);
    EXPECT_EQ(shareOf(Move{C, 0}, offering({{C, {75, 7}}, {B, {75, 6}}})), 1);
    // Virus gives way here to a B that gains 5 against its 12, yet in the next line it holds
    // against a C that gains 12 as well.
    EXPECT_EQ(shareOf(Move{B, 0}, offering({{Virus, {75, 12}}, {C, {75, 4}}, {B, {0, 5}}})), 1);
    EXPECT_EQ(shareOf(Move{Virus, 0}, offering({{Virus, {75, 12}}, {C, {75, 12}}})), 1);
    EXPECT_EQ(shareOf(Move{A, 0}, offering({{B, {75, 3}}, {A, {0, 3}}})), 1);
    EXPECT_EQ(shareOf(std::nullopt, offering({{B, {75, 0}}})), 1);
}

TEST(Opponent, RollsAndPicksWithTheRightOdds)
{
    // On Hard a chance of 40 never passes and one of 50 does at every draw, while on Medium 50
    // passes in about 55 of 100.
    EXPECT_EQ(shareOf(Move{Virus, 0}, offering({{Virus, {40, 5}}}), Hard), 0);
    EXPECT_EQ(shareOf(Move{Virus, 0}, offering({{Virus, {50, 5}}}), Hard), 1);
    EXPECT_NEAR(shareOf(Move{Virus, 0}, offering({{Virus, {50, 5}}})), 0.55, 0.025);
    EXPECT_EQ(shareOf(Move{B, 0}, offering({{B, {75, 10, 2}}})), 1);
    EXPECT_NEAR(shareOf(Move{B, 0}, offering({{B, {75, 10, 3, 3}}})), 0.25, 0.025);

    Evaluation quiet = offering({{A, {0, 1}}});
    quiet.blankTiles = {1, 2, 3};
    // These are the weights for A by location. Location 0 has the highest but is not blank, so 2
    // is the best blank square, and the shares below show how often it is preferred to the
    // candidate at 0.
    quiet.weights = {{{20}}, {{9}}, {{10}}, {{0}}};
    EXPECT_NEAR(shareOf(Move{A, 2}, quiet, Easy), 0.75, 0.025);
    EXPECT_NEAR(shareOf(Move{A, 2}, quiet, Medium), 0.5, 0.025);
    EXPECT_NEAR(shareOf(Move{A, 2}, quiet, Hard), 0.05, 0.025);
    // Without candidates the heaviest blank square is played at every draw, and a weight of 0 is
    // enough when it is the only one left.
    quiet.bestMoves = {};
    quiet.blankTiles = {1, 3};
    EXPECT_EQ(shareOf(Move{A, 1}, quiet), 1);
    quiet.blankTiles = {3};
    EXPECT_EQ(shareOf(Move{A, 3}, quiet), 1);
}

TEST(Opponent, FindsNothingOnABoardOfWalls)
{
    Dice dice;
    EXPECT_EQ(chooseAmongBestMoves(Scene({}).evaluate({Easy}), Easy, dice), std::nullopt);
}

/// The seats take their settings in turn. Match throws on an illegal move.
Match playOut(const MatchSetup& setup, const std::vector<AISettings>& settings)
{
    // A cap on the turns: a match that never ends comes back without a result, which the caller
    // can check, instead of looping forever.
    constexpr std::size_t STALLED = 2000;
    Match match(setup);
    std::vector<AI> opponents;
    for (const AISettings& each : settings)
        opponents.emplace_back(each, match.seats(), match.position());
    while (!match.result() && match.turnList().size() < STALLED) {
        // With fewer settings than seats the opponents serve several seats; a single one plays
        // them all. It therefore needs the position copied anew before each move.
        AI& opponent = opponents[match.currentPlayerNum() % opponents.size()];
        opponent.copyBoard(match.position());
        match.playTurn(opponent.chooseMove().value());
    }
    return match;
}

const std::vector<Seat> FOUR{
    {Team::Green, true}, {Team::Red, true}, {Team::Blue, true}, {Team::Yellow, true}};

TEST(Opponent, FourComputersFinishEveryMap)
{
    std::uint32_t seed = 0;
    for (const MapSize size : MAP_SIZES) {
        for (const Map& map : MapInfo::maps(size)) {
            // Seeds start at 1, so every fourth map is played with infection.
            ++seed;
            const Match match =
                playOut({.layout = map.layout, .seats = FOUR, .infection = seed % 4 == 0, .seed = seed},
                        {{Skirmish}, {Easy}, {Medium}, {Hard}});
            EXPECT_TRUE(match.result()) << map.name;
        }
    }
}

/// The moves that Hard makes for both seats, seeded, after the given opening moves.
std::vector<Move> hardMoves(const std::string& mapName, std::uint32_t seed, std::vector<Move> moves,
                            int count)
{
    Match match({.layout = MapInfo::named(mapName).layout,
                 .seats = {{Team::Green, true}, {Team::Red, true}},
                 .seed = seed});
    for (const Move& move : moves)
        match.playTurn(move);
    AI opponent({Hard}, match.seats(), match.position());
    for (int turn = 0; turn < count; ++turn) {
        opponent.copyBoard(match.position());
        moves.push_back(opponent.chooseMove().value());
        match.playTurn(moves.back());
    }
    // The given opening moves come first in the list, so back() is the newest move and front() is
    // an opponent's choice only when no opening was given.
    return moves;
}

TEST(Opponent, TheSeedDecidesBetweenEqualSquares)
{
    constexpr std::uint32_t SEEDS = 40;
    for (const char* mapName : {"Grid", "Islands"}) {
        const Board board = MapInfo::named(mapName).layout.board();
        // One opening is fixed for all seeds, so the answers to it can differ only through the
        // seed.
        const Move firstOpening = hardMoves(mapName, 0, {}, 1).front();
        std::set<int> openings;
        std::set<int> answers;
        int onTheLeft = 0;
        for (std::uint32_t seed = 0; seed < SEEDS; ++seed) {
            const int opening = hardMoves(mapName, seed, {}, 1).front().location;
            openings.insert(opening);
            onTheLeft += board.columnOf(opening) < board.columns() / 2;
            answers.insert(hardMoves(mapName, seed, {firstOpening}, 1).back().location);
            EXPECT_EQ(hardMoves(mapName, seed, {}, 6), hardMoves(mapName, seed, {}, 6)) << "a seed replays";
        }
        EXPECT_GE(openings.size(), 8U) << mapName;
        EXPECT_GE(answers.size(), 8U) << mapName;
        // Of 40 openings, 10 to 30 must lie in the left half.
        EXPECT_GE(onTheLeft, SEEDS / 4) << mapName;
        EXPECT_LE(onTheLeft, SEEDS * 3 / 4) << mapName;
    }
}

TEST(Opponent, PlaysOnlyTheCellsThatTheCampaignHasTaught)
{
    const std::vector<std::set<CellType>> taught{{A}, {A, B}, {A, B, C}, {A, B, C}, {A, B, C, Virus}};
    for (int level = 0; level < std::ssize(taught); ++level) {
        const AISettings settings = AISettings::forCampaign(level, Medium);
        // Medium is asked for, but the first four levels play on Easy.
        EXPECT_EQ(settings.difficultyLevel, level < 4 ? Easy : Medium);
        std::set<CellType> played;
        // The types are gathered over three matches, as one alone may not use every type. The
        // comparison then fails both for a type not yet taught and for a taught one that is never
        // played.
        for (const std::uint32_t seed : {1, 2, 3}) {
            const Match match =
                playOut({.layout = MapInfo::named("Grid").layout, .seats = FOUR, .seed = seed}, {settings});
            for (const TurnRecord& turn : match.turnList())
                played.insert(turn.type);
        }
        EXPECT_EQ(played, taught[level]) << "level " << level;
    }
}

}  // namespace
}  // namespace zorvanek
