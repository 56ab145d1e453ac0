// Reads the generated files back, independently of the engine.

#include <cairo.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>

namespace {

using Sheet = std::shared_ptr<cairo_surface_t>;

// One entry of an atlas description: where the trimmed picture lies in its sheet, and where it
// sits in the larger frame it was trimmed from. Each region shares ownership of the sheet, so its
// pixels stay readable while any region of that sheet is left.
struct Region {
    Sheet sheet;
    int x, y, width, height, offsetX, offsetY, frameWidth, frameHeight;

    /// Premultiplied 0xAARRGGBB, at a place in the untrimmed frame.
    std::uint32_t pixel(int column, int row) const
    {
        // Frame coordinates become coordinates within the trimmed picture. With offsetX 3, column
        // 2 turns into -1 and reads as transparent instead of picking up a neighbour in the sheet.
        column -= offsetX;
        row -= offsetY;
        if (column < 0 || row < 0 || column >= width || row >= height)
            return 0;
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(sheet.get()));
        // The index counts whole pixels by the sheet's width, so it relies on 32-bit pixels and on
        // rows without padding between them.
        return pixels[(y + row) * cairo_image_surface_get_width(sheet.get()) + x + column];
    }

    int alpha(int column, int row) const { return pixel(column, row) >> 24; }
};

struct TextureSet {
    explicit TextureSet(bool doubled)
    {
        for (const char* folder : {ASSET_DIR, BUILTIN_DIR}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                const std::filesystem::path& file = entry.path();
                // Both sets come from the same folders: the doubled one takes just the PNGs whose
                // names start with HD_, the normal one just the others.
                if (file.extension() == ".png" && file.filename().string().starts_with("HD_") == doubled)
                    read(file);
            }
        }
    }

    // Takes the path by value because replace_extension changes it in place, which also means that
    // the PNG has to be opened first.
    void read(std::filesystem::path file)
    {
        const Sheet sheet(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
        // Counts the decoded pixels in memory, not the size of the compressed file.
        bytes += cairo_image_surface_get_stride(sheet.get()) * cairo_image_surface_get_height(sheet.get());
        pugi::xml_document description;
        description.load_file(file.replace_extension(".xml").c_str());
        for (const pugi::xml_node entry : description.child("atlas")) {
            // An entry without offsets or frame sizes was not trimmed: with width 40 and no
            // frameWidth, the offset is 0 and the frame is 40 wide.
            const auto number = [&](const char* key, int missing = 0) {
                return entry.attribute(key).as_int(missing);
            };
            const Region region{sheet,
                                number("x"),
                                number("y"),
                                number("width"),
                                number("height"),
                                number("offsetX"),
                                number("offsetY"),
                                number("frameWidth", number("width")),
                                number("frameHeight", number("height"))};
            const std::string name = entry.attribute("name").value();
            EXPECT_TRUE(regions.emplace(name, region).second) << name << " is there twice";
        }
    }

    // Finds the last name in sorting order that starts with the prefix. '~' sorts after ASCII
    // letters and digits, so lower_bound lands just past those names and the one before it is
    // wanted. Frame numbers must be padded to equal length, or 9 would sort after 10. The
    // reference points into the map and lasts as long as the set.
    const Region& lastFrame(const std::string& prefix) const
    {
        const auto& [name, region] = *std::prev(regions.lower_bound(prefix + '~'));
        EXPECT_TRUE(name.starts_with(prefix)) << prefix;
        return region;
    }

    std::map<std::string, Region> regions;
    long bytes = 0;
};

// Serves both as the side of the square compared between clip and still, and as the distance from
// a division's centre to each daughter, in pixels of the normal set.
constexpr int PITCH = 44;
constexpr long MEBIBYTE = 1 << 20;

TEST(Textures, BothSetsHoldTheSamePicturesWithinTheirBudgets)
{
    const TextureSet normal(false);
    const TextureSet doubled(true);
    EXPECT_LE(normal.bytes, 48 * MEBIBYTE);
    EXPECT_LE(doubled.bytes, 200 * MEBIBYTE);
    ASSERT_FALSE(normal.regions.empty());
    // With equal sizes, finding each normal name in the doubled set proves that the names are the
    // same; at() throws on one that is lacking.
    ASSERT_EQ(normal.regions.size(), doubled.regions.size());
    for (const auto& [name, region] : normal.regions) {
        EXPECT_EQ(doubled.regions.at(name).frameWidth, 2 * region.frameWidth) << name;
        EXPECT_EQ(doubled.regions.at(name).frameHeight, 2 * region.frameHeight) << name;
    }
}

TEST(Textures, ClipsEndOnThePictureThatFollows)
{
    const TextureSet set(false);
    for (const std::string team : {"Green", "Red", "Blue", "Yellow"}) {
        for (const auto& [clip, still] :
             {std::pair{"_Evolution_1To2_", "_Stage02"}, std::pair{"_Evolution_2To3_", "_Stage03"},
              std::pair{"_Evolution_3To4_", "_Stage04"}}) {
            const Region& end = set.lastFrame(team + clip);
            const Region& next = set.regions.at(team + still);
            // The still is compared with the middle of the clip's larger frame. A frame 100 wide
            // leaves a margin of 28, used for the rows too, so the frame is taken to be square.
            const int margin = (end.frameWidth - PITCH) / 2;
            int differing = 0;
            // One counter walks the square row by row: i = 45 is column 1 of row 1. Counting the
            // differences gives one failure per clip instead of one per pixel.
            for (int i = 0; i < PITCH * PITCH; ++i)
                differing +=
                    end.pixel(margin + i % PITCH, margin + i / PITCH) != next.pixel(i % PITCH, i / PITCH);
            EXPECT_EQ(differing, 0) << team << clip;
        }
    }
}

TEST(Textures, DivisionsLeaveDaughtersOnTheSidesThatTheGameTurnsThemFrom)
{
    const TextureSet set(false);
    const std::map<std::string, std::string> expected{
        {"1", "R"}, {"2", "RD"}, {"2_Across", "RL"}, {"3", "RDL"}, {"4", "RDLU"}};
    for (const auto& [division, sides] : expected) {
        for (const char* stage : {"_Stage1_", "_Stage2_"}) {
            // The prefix includes the stage, so division 2 does not pick up the frames of
            // 2_Across.
            const Region& end = set.lastFrame("Blue_Division" + division + stage);
            const int centre = end.frameWidth / 2;
            std::string filled;
            for (const auto& [side, x, y] :
                 {std::tuple{'R', 1, 0}, {'D', 0, 1}, {'L', -1, 0}, {'U', 0, -1}}) {
                // One pixel is probed on each side, and it counts as filled when more than half
                // opaque. Rows grow downwards, so D is +1. The letters join in the order R, D, L,
                // U, which the expected strings must follow.
                if (end.alpha(centre + x * PITCH, centre + y * PITCH) > 128)
                    filled += side;
            }
            EXPECT_EQ(filled, sides) << division << stage;
        }
    }
}

TEST(Textures, NoPictureIsCutOffByItsFrame)
{
    constexpr int FAINT = 32;
    // Binding to a member of the temporary keeps the entire set alive for the whole loop.
    for (const auto& [name, region] : TextureSet(true).regions) {
        const bool fillsFrame =
            name.starts_with("scale9") || name.ends_with("_Slice") || name == "PercentFrame";
        if (fillsFrame)
            continue;
        int strongest = 0;
        // Walks all four edges at once, up to the longer side. Past the end of the shorter one,
        // pixel() returns 0, which leaves the maximum unchanged.
        for (int i = 0; i < std::max(region.frameWidth, region.frameHeight); ++i) {
            strongest = std::max({strongest, region.alpha(i, 0), region.alpha(i, region.frameHeight - 1),
                                  region.alpha(0, i), region.alpha(region.frameWidth - 1, i)});
        }
        EXPECT_LE(strongest, FAINT) << name;
    }
}

}  // namespace
