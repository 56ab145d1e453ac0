#pragma once

#include "Drawing/IconSheet.h"
#include "Drawing/Typeface.h"
#include "Pictures/Album.h"
#include "Pictures/Cells.h"

namespace zorvanek::art {

/// The files that pictures are drawn from. They must outlive the albums.
struct Sources {
    IconSheet icons;
    Typeface light;
    Typeface bold;
    /// The font of the captions that the game writes on its buttons.
    Typeface button;
};

void addTeamStills(Album& album, const Team& team);
void addTeamClips(Album& album, const Team& team);
void addVictorySlice(Album& album, const Team& team);
void addNeutralStills(Album& album);
void addNeutralClips(Album& album);

void addBoardMarks(Album& album);
void addChargeRings(Album& album);
void addIcons(Album& album, const Sources& sources);
void addWidgets(Album& album, const Sources& sources);
void addCampaignMarks(Album& album);
void addTieSlice(Album& album);
void addBadges(Album& album, const Sources& sources);
void addTitle(Album& album, const Sources& sources);
void addSplashes(Album& album, const Sources& sources);
void addLoader(Album& album);

// Pictures that are files of their own.
Picture titleBubble();
Picture lightCircle();
Picture darkCircle();
Picture applicationIcon();

}  // namespace zorvanek::art
