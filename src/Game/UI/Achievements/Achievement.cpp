/*
 * Holds the texts and keys of the achievements in one constant table and looks them up by enum
 * value. The value itself is the row number, so the table and the enum in the header have to
 * change together. A card takes its title and description from here.
 */
#include "Game/UI/Achievements/Achievement.h"

#include <array>

namespace zorvanek {
namespace {

// Rows are matched by position, and nothing checks their order: swapping two rows compiles but
// shows one achievement under the other's texts. CAMPAIGN_5_2_MEDIUM, for example, has the value 5
// and so reads the sixth row, Cap'ed. The four fields of a row are all plain strings, so a swapped
// pair inside a row goes unnoticed by the compiler too.
constexpr auto CATALOGUE = std::to_array<AchievementInfo>({
    {"1.0", "progress_Complete_Tutorial", "Knowledge is Power", "Complete the Tutorial"},
    {"Completed_5.1_EASY", "progress_5_1_EASY", "Outmanned", "Complete all Outmanned Levels on Easy."},
    {"Completed_5.1_MEDIUM", "progress_5_1_MEDIUM", "Outgunned", "Complete all Outmanned Levels on Medium."},
    {"Completed_5.1_HARD", "progress_5_1_HARD", "Outclassed", "Complete all Outmanned Levels on Hard."},
    {"Completed_5.2_EASY", "progress_5_2_EASY", "Captured that Zone",
     "Complete all Capture Zone levels on Easy."},
    {"Completed_5.2_MEDIUM", "progress_5_2_MEDIUM", "Cap'ed", "Complete all Capture Zone levels on Medium."},
    {"Completed_5.2_HARD", "progress_5_2_HARD", "King of the Hill",
     "Complete all Capture Zone levels on Hard."},
    {"Completed_6.1_EASY", "progress_6_1_EASY", "Infectious", "Complete all Infection Levels on Easy."},
    {"Completed_6.1_MEDIUM", "progress_6_1_MEDIUM", "Cancerous", "Complete all Infection Levels on Medium."},
    {"Completed_6.1_HARD", "progress_6_1_HARD", "Pandemic", "Complete all Infection Levels on Hard."},
    {"Completed_6.2_EASY", "progress_6_2_EASY", "Erosive", "Complete all Erosion Zone Levels on Easy."},
    {"Completed_6.2_MEDIUM", "progress_6_2_MEDIUM", "Corrosive",
     "Complete all Erosion Zone Levels on Medium."},
    {"Completed_6.2_HARD", "progress_6_2_HARD", "Landslide", "Complete all Erosion Zone Levels on Hard."},
    {"Completed_7.1_EASY", "progress_7_1_EASY", "Underdog", "Complete all Underdog Levels on Easy."},
    {"Completed_7.1_MEDIUM", "progress_7_1_MEDIUM", "Dark Horse", "Complete all Underdog Levels on Medium."},
    {"Completed_7.1_HARD", "progress_7_1_HARD", "David vs. Goliath", "Complete all Underdog Levels on Hard."},
    {"Completed_7.2_EASY", "progress_7_2_EASY", "Flash", "Complete all Lightning Levels on Easy."},
    {"Completed_7.2_MEDIUM", "progress_7_2_MEDIUM", "Bolt", "Complete all Lightning Levels on Medium."},
    {"Completed_7.2_HARD", "progress_7_2_HARD", "Storm", "Complete all Lightning Levels on Hard."},
    {"Completed_8_EASY", "progress_8_EASY", "Virus", "Complete the final level Level on Easy."},
    {"Completed_8_MEDIUM", "progress_8_MEDIUM", "Biological Agent",
     "Complete the final level Level on Medium."},
    {"Completed_8_HARD", "progress_8_HARD", "Zorvanek", "Complete the final level Level on Hard."},
    {"Play_Online_Custom_1", "progress_Play_Online_Custom_1", "Subject Zero", "Start an online game."},
    {"Create_Map_1", "progress_Create_Map_1", "Intern", "Create a map in the editor."},
    {"Tie_Game", "progress_Tie_Game", "Equal & Opposite", "End a game in a Tie."},
    {"Domination_Game", "progress_Domination_Game", "Apex Predator", "Win a game through Domination."},
    {"Create_Cells_100", "progress_Create_Cells_100", "Bacterial Culture", "Create 100 Cells."},
    {"Create_Cells_1000", "progress_Create_Cells_1000", "Colony", "Create 1,000 Cells."},
    {"Create_Cells_5000", "progress_Create_Cells_5000", "Minor Case", "Create 5,000 Cells."},
    {"Create_Cells_25000", "progress_Create_Cells_25000", "Contagious", "Create 25,000 Cells."},
    {"Create_Cells_50000", "progress_Create_Cells_50000", "Disease", "Create 50,000 Cells."},
    {"Create_Cells_100000", "progress_Create_Cells_100000", "Epidemic", "Create 100,000 Cells."},
    {"Destroy_Cells_100", "progress_Destroy_Cells_100", "Harmful", "Destroy 100 Cells."},
    {"Destroy_Cells_500", "progress_Destroy_Cells_500", "Damaging", "Destroy 500 Cells."},
    {"Destroy_Cells_1000", "progress_Destroy_Cells_1000", "Destructive", "Destroy 1,000 Cells."},
    {"Destroy_Cells_2500", "progress_Destroy_Cells_2500", "Virulent", "Destroy 2,500 Cells."},
    {"Destroy_Cells_5000", "progress_Destroy_Cells_5000", "Deadly", "Destroy 5,000 Cells."},
});
// Stops the build when the number of rows differs from ACHIEVEMENT_COUNT, which is 37. The check
// has force because to_array counts the rows written above; an array declared with a fixed size
// would fill missing ones with null pointers.
static_assert(CATALOGUE.size() == ACHIEVEMENT_COUNT);

}  // namespace

// The reference points into the constant table and stays valid for the whole run. A value outside
// the table makes at throw std::out_of_range; a negative one becomes a huge index in the cast and
// is refused as well.
const AchievementInfo& achievementInfo(Achievement achievement)
{
    return CATALOGUE.at(static_cast<std::size_t>(achievement));
}

}  // namespace zorvanek
