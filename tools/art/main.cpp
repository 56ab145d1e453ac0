// Draws every texture of the game. The build runs it; docs/art.md lists what comes out.

#include "Output/Atlas.h"
#include "Output/Png.h"
#include "Pictures/Catalogue.h"

#include <future>
#include <iostream>

namespace {

using namespace zorvanek::art;
using std::filesystem::path;

/// Writes the album in both texture sets. A split album takes two sheets at double resolution.
void writeAlbum(const Album& album, const path& folder, const std::string& name, bool split)
{
    std::vector<Texture> normal;
    std::vector<Texture> doubled[2];
    for (const Picture& picture : album.pictures()) {
        Bitmap bitmap = picture.render();
        // Each picture is rendered once, at double resolution, and halved for the normal set. The
        // halving has to come before the bitmap is moved away below. That step also counts on this
        // push: the first picture makes the size 1 and goes to the sheet ending in _2, the second
        // to _1.
        normal.push_back({picture.name, bitmap.halved(), picture.isClipFrame});
        // Dealing the pictures out in turn fills both sheets alike.
        doubled[split ? normal.size() % 2 : 0].push_back(
            {picture.name, std::move(bitmap), picture.isClipFrame});
    }
    writeAtlas(normal, folder / name);
    // Without a split all the pictures are in the first list, and the name has no number.
    writeAtlas(doubled[0], folder / ("HD_" + name + (split ? "_1" : "")));
    if (split)
        writeAtlas(doubled[1], folder / ("HD_" + name + "_2"));
}

void writeTeam(const Team& team, const path& folder)
{
    // Every writer fills an album of its own, so the jobs can run side by side without locks.
    Album album;
    addTeamStills(album, team);
    addTeamClips(album, team);
    addVictorySlice(album, team);
    writeAlbum(album, folder, std::string(team.name) + "Sprites", true);
}

void writeGameSprites(const Sources& sources, const path& folder)
{
    Album album;
    addNeutralStills(album);
    addNeutralClips(album);
    addBoardMarks(album);
    addChargeRings(album);
    addIcons(album, sources);
    addWidgets(album, sources);
    addCampaignMarks(album);
    addTieSlice(album);
    addBadges(album, sources);
    addTitle(album, sources);
    addSplashes(album, sources);
    writeAlbum(album, folder, "GameSprites", false);
}

void writeLonePictures(const path& folder)
{
    // These three go out as separate files instead of joining an atlas.
    for (const Picture& picture : {titleBubble(), lightCircle(), darkCircle()}) {
        const Bitmap bitmap = picture.render();
        writePng(bitmap, folder / ("HD_" + picture.name + ".png"));
        writePng(bitmap.halved(), folder / (picture.name + ".png"));
    }
}

void writeBuiltins(const path& folder)
{
    Album album;
    addLoader(album);
    writeAlbum(album, folder, "Loader", false);
    // Written at its rendered size only, with no halved companion.
    writePng(applicationIcon().render(), folder / "Icon.png");
}

void writeEverything(const Sources& sources, const path& assets, const path& builtins)
{
    // The folders must exist before the jobs start, since they write into them at once.
    create_directories(assets);
    create_directories(builtins);

    std::vector<std::future<void>> jobs;
    jobs.push_back(std::async(std::launch::async, [&] { writeGameSprites(sources, assets); }));
    jobs.push_back(std::async(std::launch::async, writeLonePictures, assets));
    jobs.push_back(std::async(std::launch::async, writeBuiltins, builtins));
    // std::async copies the team and the path for each thread.
    for (const Team& team : TEAMS)
        jobs.push_back(std::async(std::launch::async, writeTeam, team, assets));
    // get() passes on an exception from a job. The remaining futures then wait in their
    // destructors, as those from std::async do, so no job outlives the sources and paths it refers
    // to.
    for (std::future<void>& job : jobs)
        job.get();
}

}  // namespace

int main(int argc, char** argv)
{
    // The program's name and five arguments. Wrong usage returns 2 and a failure while drawing or
    // writing returns 1.
    if (argc != 6) {
        std::cerr
            << "usage: zorvanek-art ICON_SHEET HEADING_FONT_FOLDER BODY_FONT ASSET_FOLDER BUILTIN_FOLDER\n";
        return 2;
    }
    try {
        const path fonts = argv[2];
        // The temporary Sources lasts until writeEverything returns, by which time all the jobs
        // have ended. The second argument is a folder holding both heading fonts, while the third
        // is a font file itself.
        writeEverything({IconSheet(argv[1]), Typeface(fonts / "Manrope-Light.ttf"),
                         Typeface(fonts / "Manrope-Bold.ttf"), Typeface(argv[3])},
                        argv[4], argv[5]);
    } catch (const std::exception& error) {
        std::cerr << "zorvanek-art: " << error.what() << '\n';
        return 1;
    }
}
