/*
 * Decides which hints a match shows and holds their texts. A match gets a set because one of its
 * mode words equals the set's word, or because the save shows that the player has not met its kind
 * of zone. lessonOf only reads, while takeHintKey writes to the save, so calling it twice for one
 * match can give different answers.
 */
#include "Game/Core/Hints/HintKey.h"

#include "Platform/SaveStore.h"

#include <algorithm>

namespace zorvanek {
namespace {

constexpr std::string_view WIN_TO_MOVE_ON = "Win this map to move on!";

struct HintSet {
    std::string_view modeWord;
    std::vector<std::string_view> pages;
};

/// By key. A banner turns a page each round, and the lessons turn one more when the player does as asked.
const std::vector<HintSet>& hintSets()
{
    // The sets must stand in the order of the HintKey enumerators, because a key's number is its
    // index: Tutorial_03 has the value 2 and picks the third set. FirstLesson and CellLesson also
    // refer to pages by position, so moving a page here means changing their page numbers.
    static const std::vector<HintSet> sets{
        {"Tutorial_01",
         {"You are green. Tap any flashing space to place an A-Cell.",
          "Tap your A-Cell again: two A-Cells stacked evolve and spread.",
          "Keep placing cells. The game ends when every space is filled.",
          "The player with the most territory wins, so spread out!",
          "Changed your mind? You can undo a move at any time. Try it!",
          "The bar above tracks how much of the board each player holds.", WIN_TO_MOVE_ON}},
        {"Tutorial_02",
         {"You have a new cell: the B-Cell. Tap it on the left.",
          "Two B-Cells stacked evolve. Tap one of your flashing B-Cells.",
          "Your B-Cell is spent. It must charge before you can use another.",
          "A B-Cell takes 4 turns to charge. Watch its ring fill up.", WIN_TO_MOVE_ON}},
        {"Tutorial_03",
         {"You have a new cell: the C-Cell. Tap it on the left.",
          "Two C-Cells stacked evolve. Tap one of your flashing C-Cells.",
          "Stacked C-Cells capture every connected C-Cell, even the enemy's, and evolve them into Walls.",
          "Walls are yours for good: no enemy can take or destroy them.",
          "A C-Cell takes 8 turns to charge, so choose your moment.", WIN_TO_MOVE_ON}},
        {"Tutorial_04",
         {"Conquer an enemy cell by placing a higher-level cell on it.\nTap your B-Cell on the left.",
          "B-Cells conquer enemy A-Cells. Tap a flashing red A-Cell.",
          "C-Cells conquer enemy B-Cells.\nTap your C-Cell, then a flashing red B-Cell.", WIN_TO_MOVE_ON}},
        {"Tutorial_05",
         {"You have a new weapon: the Virus. Tap it on the left.",
          "The Virus destroys all connected cells of one type, even your own.\nTap a flashing red C-Cell.",
          "A Virus takes 10 turns to charge, so make each one count.", WIN_TO_MOVE_ON}},
        {"CaptureZoneTutorial",
         {"The marked spaces are Capture Zones: special areas that last 10 rounds.",
          "After 10 rounds, every cell inside a zone turns into a Wall.",
          "Own every space of a zone to claim it early!"}},
        {"ErosionZoneTutorial",
         {"Some grey Walls on this map decay over time.",
          "Nobody knows when, but they will crumble and open new areas."}},
        {"InfectionTutorial",
         {"Infection! On this map, cells replicate much faster.",
          "At the end of each round, every A-Cell and B-Cell copies itself into the empty spaces beside "
          "it."}}};
    return sets;
}

bool asksFor(const MatchConfig& config, HintKey key)
{
    return std::ranges::count(config.modes, hintSets().at(static_cast<int>(key)).modeWord) > 0;
}

// Answers true once per save key: the first call sets the key, so asking is what uses the hint up.
bool firstTime(SaveStore& save, std::string_view key)
{
    if (save.has(key))
        return false;
    save.set(key, true);
    return true;
}

}  // namespace

std::optional<HintKey> lessonOf(const MatchConfig& config)
{
    using enum HintKey;
    for (const HintKey key : {Tutorial_01, Tutorial_02, Tutorial_03, Tutorial_04, Tutorial_05}) {
        if (asksFor(config, key))
            return key;
    }
    return std::nullopt;
}

std::optional<HintKey> takeHintKey(const MatchConfig& config, const MatchModes& modes, SaveStore& save)
{
    using enum HintKey;
    // Both zone checks run before any return, so a map with both kinds marks both as met although
    // one hint is shown. The mode is tested first, so that a map without the zone leaves its key
    // unset. On a first map with both, erosion wins over capture.
    const bool firstCapture = modes.captureZoneMode && firstTime(save, "havePlayedACaptureZoneMap");
    const bool firstErosion = modes.erosionZoneMode && firstTime(save, "havePlayedAnErosionZoneMap");
    if (asksFor(config, TutorialInfection))
        return TutorialInfection;
    if (firstErosion || asksFor(config, TutorialErosionZone))
        return TutorialErosionZone;
    if (firstCapture || asksFor(config, TutorialCaptureZone))
        return TutorialCaptureZone;
    return lessonOf(config);
}

// The span stays valid for the rest of the program, since it looks into the static table.
std::span<const std::string_view> hintPages(HintKey key)
{
    return hintSets().at(static_cast<int>(key)).pages;
}

}  // namespace zorvanek
