/*
 * Keeps which campaign levels and sub-levels have been won at which difficulties, and converts
 * that record to XML and back. Marks change only through recordWin, even on loading: fromDocument
 * replays the saved wins, so the marks of a level with sub-levels are worked out anew and not
 * taken from the text. What is open or unlocked is computed from the record at each call.
 */
#include "Game/Campaign/CampaignProgress.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace zorvanek {
namespace {

constexpr const char* ROOT = "saveData";
constexpr const char* PROGRESS = "Progress";
constexpr const char* LEVEL = "level";
constexpr const char* SUB_LEVEL = "sublevel";
constexpr const char* NUMBER = "levelNumber";
constexpr const char* LEVEL_MARKS = "arrayOfCompletedDifficulties";
constexpr const char* SUB_LEVEL_MARKS = "subLevelArrayOfCompletedDifficulties";

template <class T>
bool contains(const std::vector<T>& list, T value)
{
    return std::ranges::find(list, value) != list.end();
}

template <class T>
void addOnce(std::vector<T>& list, T value)
{
    if (!contains(list, value))
        list.push_back(value);
}

/// The entries of a list such as "0,1,2" that are whole numbers from `low` to `high`, each once.
template <class T>
std::vector<T> readList(const pugi::xml_node& element, T low, T high)
{
    std::vector<T> list;
    std::istringstream text(element.child_value());
    for (std::string entry; std::getline(text, entry, ',');) {
        const char* end = entry.data() + entry.size();
        int number = 0;
        const auto parsed = std::from_chars(entry.data(), end, number);
        const auto value = static_cast<T>(number);
        // The number must reach the end of the entry, and leading spaces are refused too. With
        // limits 0 and 4, the text "0,1x,9,1,1" gives 0 and 1: "1x" has a tail, 9 is out of range
        // and the last 1 is a repeat.
        if (parsed.ec == std::errc() && parsed.ptr == end && value >= low && value <= high)
            addOnce(list, value);
    }
    return list;
}

template <class T>
void writeList(pugi::xml_node parent, const char* name, const std::vector<T>& list)
{
    std::string text;
    for (const T value : list)
        text += (text.empty() ? "" : ",") + std::to_string(static_cast<int>(value));
    parent.append_child(name).text().set(text.c_str());
}

pugi::xml_node writeEntry(pugi::xml_node parent, const char* name, int number, const char* listName,
                          const Marks& marks)
{
    pugi::xml_node entry = parent.append_child(name);
    entry.append_child(NUMBER).text().set(number);
    writeList(entry, listName, marks);
    return entry;
}

void replayLevel(CampaignProgress& progress, const LevelInfo& level, const pugi::xml_node& element)
{
    const auto replay = [&](int subLevel, const pugi::xml_node& list) {
        for (const Difficulty difficulty : readList(list, Difficulty::Easy, Difficulty::Hard))
            progress.recordWin(level.levelNumber, subLevel, difficulty);
    };
    if (level.numOfSublevels() == 0)
        replay(0, element.child(LEVEL_MARKS));
    // Sub-levels are told apart by position, and give their level its marks.
    pugi::xml_node entry = element.child(SUB_LEVEL);
    // When the entries run out, pugixml yields null nodes whose text is empty, so missing
    // sub-levels count as not won. Surplus entries are never reached.
    for (int index = 0; index < level.numOfSublevels(); ++index, entry = entry.next_sibling(SUB_LEVEL))
        replay(index, entry.child(SUB_LEVEL_MARKS));
}

}  // namespace

bool hasMark(const Marks& marks, Difficulty difficulty)
{
    return contains(marks, difficulty);
}

CampaignProgress::CampaignProgress()
{
    // One set of marks per map, so a level with a single map has just sub-level 0. These sizes
    // stay fixed, and at() throws for a number outside them.
    for (const LevelInfo& level : campaignLevels())
        _levels.push_back({{}, std::vector<Marks>(level.maps.size())});
}

CampaignProgress CampaignProgress::fromDocument(const std::string& xml)
{
    CampaignProgress progress;
    pugi::xml_document document;
    if (!document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_trim_pcdata))
        return progress;

    const pugi::xml_node root = document.child(ROOT);
    // The upper limit also keeps the catalogue index below in range. Marks saved for a level that
    // is not in this list are ignored.
    for (const int number : readList(root.child(PROGRESS), 0, FINAL_LEVEL)) {
        // Listed before the replay, so the saved order of first wins is kept and a completed level
        // without readable marks still counts as completed.
        progress._listOfCompletedLevels.push_back(number);
        for (const pugi::xml_node& element : root.children(LEVEL)) {
            if (element.child_value(NUMBER) == std::to_string(number))
                replayLevel(progress, campaignLevels()[number], element);
        }
    }
    return progress;
}

std::string CampaignProgress::document() const
{
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child(ROOT);
    writeList(root, PROGRESS, _listOfCompletedLevels);
    for (const LevelInfo& level : campaignLevels()) {
        const int number = level.levelNumber;
        // Every level is written, won or not, and the sub-level entries are nested in its element.
        const pugi::xml_node element = writeEntry(root, LEVEL, number, LEVEL_MARKS, marks(number));
        for (int index = 0; index < level.numOfSublevels(); ++index)
            writeEntry(element, SUB_LEVEL, index, SUB_LEVEL_MARKS, marks(number, index));
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

void CampaignProgress::recordWin(int level, int subLevel, Difficulty difficulty)
{
    LevelRecord& record = _levels.at(level);
    addOnce(record.subLevels.at(subLevel), difficulty);
    addOnce(_listOfCompletedLevels, level);
    // Must follow the adding of the sub-level's own mark. With Hard won in four of five sub-levels
    // the level gets nothing; the fifth completes it. A level with one map gets its mark at once.
    if (std::ranges::all_of(record.subLevels, [&](const Marks& won) { return hasMark(won, difficulty); }))
        addOnce(record.marks, difficulty);
}

bool CampaignProgress::isCompleted(int level) const
{
    return contains(_listOfCompletedLevels, level);
}

bool CampaignProgress::isOpen(int level) const
{
    // One completed predecessor is enough, so winning either Underdog or Lightning opens the final
    // level.
    return level == 0 || std::ranges::any_of(_listOfCompletedLevels, [level](int completed) {
               return contains(campaignLevels()[completed].nextLevels, level);
           });
}

bool CampaignProgress::isUnlocked(int level, int subLevel) const
{
    // A win at any difficulty unlocks the next sub-level. Its own marks are asked as well, since a
    // loaded document may hold a later win without the earlier one. Sub-level 0 is settled first,
    // as it has no predecessor to look up.
    return subLevel == 0 || !marks(level, subLevel).empty() || !marks(level, subLevel - 1).empty();
}

// Counts a sub-level once, however many difficulties it was won at.
int CampaignProgress::subLevelsWon(int level) const
{
    return static_cast<int>(
        std::ranges::count_if(_levels.at(level).subLevels, [](const Marks& won) { return !won.empty(); }));
}

int CampaignProgress::lastSubLevelWon(int level) const
{
    // Searches from the end and skips gaps: wins in 0, 1 and 3 give 3. It stops at 0 without
    // looking at its marks.
    int subLevel = static_cast<int>(_levels.at(level).subLevels.size()) - 1;
    while (subLevel > 0 && marks(level, subLevel).empty())
        --subLevel;
    return subLevel;
}

}  // namespace zorvanek
