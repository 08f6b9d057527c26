// The app shell's baked pictures, read back as the app reads them: the frame table the screens rely on,
// card frames whose window shows the card picture, and pictures of the sizes the layout assumes.
#include "bake/picture_codec.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zr::shell {
namespace {

const std::filesystem::path kBuild{ZIROZA_BUILD_DIR};

// Reads the whole file before parsing. Text that is not valid JSON makes the parser throw, which
// fails the calling test.
nlohmann::json read_json(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The fourth byte of a pixel, after red, green and blue: 0 is see-through, 255 is solid.
std::uint8_t alpha(const bake::StraightImage& image, int x, int y)
{
    return image.pixel(x, y)[3];
}

// A frame's name and its size in the base sheet; the twin's size is worked out from the base, not
// listed.
struct StatedFrame {
    const char* name;
    int width, height;
};

// The order counts: the test compares entry i with frame i of the sheet's table, so a new frame
// has to be put here at the same place as there.
constexpr std::array<StatedFrame, 17> kFrames{{{"button-back", 42, 43},
                                               {"button-home", 42, 43},
                                               {"button-info", 42, 43},
                                               {"button-like", 42, 43},
                                               {"button-music-off", 42, 43},
                                               {"button-music-on", 42, 43},
                                               {"button-next", 42, 43},
                                               {"button-language", 120, 41},
                                               {"button-more-apps", 123, 36},
                                               {"button-pagination-left", 22, 27},
                                               {"button-pagination-right", 22, 27},
                                               {"button-pagination-off", 14, 14},
                                               {"button-pagination-on", 14, 14},
                                               {"home-1", 120, 191},
                                               {"home-2", 120, 191},
                                               {"home-3", 120, 191},
                                               {"home-4", 120, 191}}};

// Walks the base table, its twin and the stated list side by side by index. The base is held to
// the stated names and sizes, and the twin is then held to the base.
TEST(InterfaceSheet, EveryStatedFrameHasItsSizeAndTheTwinDoublesIt)
{
    const nlohmann::json base = read_json(kBuild / "Assets/Interface/ui.json");
    const nlohmann::json twin = read_json(kBuild / "Assets/Interface/ui-hd.json");
    EXPECT_EQ(base["size"], nlohmann::json::array({293, 512}));
    EXPECT_EQ(twin["size"], nlohmann::json::array({586, 1024}));
    // These two counts are fatal because the loop uses one index for all three lists.
    ASSERT_EQ(base["frames"].size(), kFrames.size());
    ASSERT_EQ(twin["frames"].size(), kFrames.size());
    for (std::size_t i = 0; i < kFrames.size(); ++i) {
        const nlohmann::json& frame = base["frames"][i];
        const nlohmann::json& big = twin["frames"][i];
        SCOPED_TRACE(kFrames[i].name);
        EXPECT_EQ(frame["name"], kFrames[i].name);
        EXPECT_EQ(frame["w"], kFrames[i].width);
        EXPECT_EQ(frame["h"], kFrames[i].height);
        // A source offset of zero, together with a source size equal to the frame's, means that
        // nothing was trimmed off.
        EXPECT_EQ(frame["sourceX"], 0);
        EXPECT_EQ(frame["sourceY"], 0);
        // Frames are kept whole: an untrimmed source is exactly the frame, never smaller than it.
        EXPECT_EQ(frame["sourceW"], frame["w"]);
        EXPECT_EQ(frame["sourceH"], frame["h"]);
        EXPECT_EQ(big["name"], frame["name"]);
        for (const char* field : {"x", "y", "w", "h"})
            EXPECT_EQ(big[field], 2 * frame[field].get<int>()) << field;
        // The far edges may touch the sheet's border but not pass it: a frame 120 wide may start
        // at x = 173 at the latest, as 173 + 120 = 293.
        EXPECT_LE(frame["x"].get<int>() + frame["w"].get<int>(), 293);
        EXPECT_LE(frame["y"].get<int>() + frame["h"].get<int>(), 512);
    }
}

// The card picture (109.2 x 183.75, centred) is drawn behind the frame: the window must be see-through and
// lie within the picture, or the screen behind would show at its edges.
TEST(InterfaceSheet, CardFramesShowTheirPictureThroughAWindowInsideIt)
{
    const nlohmann::json table = read_json(kBuild / "Assets/Interface/ui.json");
    const bake::StraightImage sheet = bake::read_picture(kBuild / "Assets/Interface/ui.png");
    for (const nlohmann::json& frame : table["frames"]) {
        const std::string name = frame["name"];
        // Searching backwards from position 0 can match only at the start, so this keeps just the
        // names that begin with "home-".
        if (name.rfind("home-", 0) != 0) continue;
        SCOPED_TRACE(name);
        const int left = frame["x"], top = frame["y"], width = frame["w"], height = frame["h"];
        // The middle of the card must be fully see-through. For a frame of 120 x 191 that is the
        // pixel 60 across and 95 down.
        EXPECT_EQ(alpha(sheet, left + width / 2, top + height / 2), 0);
        // Walk in from each side along the middle lines: opaque border first, then the window.
        int border_x = 0, border_y = 0;
        while (border_x < width / 2 && alpha(sheet, left + border_x, top + height / 2) < 250) ++border_x;
        // Goes on from the border to the first pixel with alpha 0, so the soft inner edge still
        // counts as frame. The result is the distance from the frame's side to the window, and it
        // stops at half the width if no window is met.
        int window_x = border_x;
        while (window_x < width / 2 && alpha(sheet, left + window_x, top + height / 2) > 0) ++window_x;
        while (border_y < height / 2 && alpha(sheet, left + width / 2, top + border_y) < 250) ++border_y;
        int window_y = border_y;
        while (window_y < height / 2 && alpha(sheet, left + width / 2, top + window_y) > 0) ++window_y;
        // Nearly solid paint must begin within the first four pixels, so the card has a firm outer
        // edge.
        EXPECT_LT(border_x, 4);
        // A picture 109.2 wide centred in 120 starts 5.4 from the left, so the window may open at
        // pixel 6 at the earliest. From the top it is (191 - 183.75) / 2 = 3.625, hence 4 below.
        EXPECT_GE(window_x, 6) << "the window reaches past the picture's left edge";
        EXPECT_GE(window_y, 4) << "the window reaches past the picture's top edge";
        // The upper limits keep the border thin. They also catch a walk that found no window,
        // which would end at 60 across or 95 down.
        EXPECT_LT(window_x, 14);
        EXPECT_LT(window_y, 14);
    }
}

// The language name is written over the pill in white, so its middle must be plain and dark enough.
TEST(InterfaceSheet, LanguagePillMiddleIsPlainAndCarriesWhiteText)
{
    // Only the base sheet is measured, in the part of the pill that the test takes as the text's
    // ground: 70 x 13 pixels, 25 in from either end of the 120 wide frame.
    const nlohmann::json table = read_json(kBuild / "Assets/Interface/ui.json");
    const bake::StraightImage sheet = bake::read_picture(kBuild / "Assets/Interface/ui.png");
    for (const nlohmann::json& frame : table["frames"]) {
        if (frame["name"] != "button-language") continue;
        const int left = frame["x"], top = frame["y"];
        double lightest = 0;
        for (int y = top + 17; y < top + 30; ++y)
            for (int x = left + 25; x < left + 95; ++x) {
                const std::uint8_t* p = sheet.pixel(x, y);
                // Any see-through pixel would let the screen behind change the colour under the
                // words.
                EXPECT_EQ(p[3], 255);
                // The weights add up to 1, so white gives 1 and black 0. They are applied to the
                // stored values as they are, with no gamma step.
                const double luminance = (.2126 * p[0] + .7152 * p[1] + .0722 * p[2]) / 255;
                lightest = std::max(lightest, luminance);
            }
        // Judged by the lightest pixel, not the mean, so one pale spot is enough to fail. A grey
        // of 114 gives about .447 and passes; 115 gives about .451 and does not.
        EXPECT_LT(lightest, .45);
    }
}

// A path below the build folder and the size of the base picture there.
struct Picture {
    const char* path;
    int width, height;
};

// Kept in runs by kind: entries 0 and 1 are backgrounds, 2 to 17 cards, 18 to 23 balloons. The
// colour comparison sorts pictures by these positions, so a picture added or moved here means
// changing the limits in group() as well.
constexpr std::array<Picture, 24> kPictures{{{"Assets/Interface/bg.png", 1124, 576},
                                             {"Assets/Interface/menu-bg.jpg", 1124, 576},
                                             {"Assets/Ziroza/Interface/home-1.png", 110, 184},
                                             {"Assets/Ziroza/Interface/home-2.png", 110, 184},
                                             {"Assets/Ziroza/Interface/home-3.png", 110, 184},
                                             {"Assets/Ziroza/Interface/home-4.png", 110, 184},
                                             {"Assets/Ziroza/Games/card-feed.png", 110, 184},
                                             {"Assets/Ziroza/Games/card-race.png", 110, 184},
                                             {"Assets/Ziroza/Games/card-jump.png", 110, 184},
                                             {"Assets/Ziroza/Games/card-wash.png", 110, 184},
                                             {"Assets/Images/GameCards/Clouds.png", 110, 184},
                                             {"Assets/Images/GameCards/Dragon.png", 110, 184},
                                             {"Assets/Images/GameCards/DressUp.png", 110, 184},
                                             {"Assets/Images/GameCards/JumpUp.png", 110, 184},
                                             {"Assets/Images/GameCards/Music.png", 110, 184},
                                             {"Assets/Images/GameCards/Pancakes.png", 110, 184},
                                             {"Assets/Images/GameCards/Color.png", 110, 184},
                                             {"Assets/Images/GameCards/Bubbles.png", 110, 184},
                                             {"Assets/Ziroza/baloons/baloon1.png", 85, 113},
                                             {"Assets/Ziroza/baloons/baloon2.png", 85, 113},
                                             {"Assets/Ziroza/baloons/baloon3.png", 85, 113},
                                             {"Assets/Ziroza/baloons/baloon4.png", 85, 113},
                                             {"Assets/Ziroza/baloons/baloon5.png", 85, 113},
                                             {"Assets/Ziroza/baloons/baloon6.png", 85, 113}}};

// Puts "-hd" before the last four characters, so bg.png becomes bg-hd.png. This holds only for a
// dot and three letters. The path is taken by value because insert changes it.
std::filesystem::path twin_of(std::string path)
{
    return path.insert(path.size() - 4, "-hd");
}

// Each pixel counts by its alpha, so the clear area round a balloon does not pull its mean towards
// whatever colour is stored there. The picture needs at least one visible pixel, or the weight
// would be zero.
std::array<double, 3> mean_colour(const bake::StraightImage& image)
{
    std::array<double, 3> sum{};
    double weight = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
            weight += p[3];
        }
    for (double& value : sum) value /= weight;
    return sum;
}

// Backgrounds and card pictures fill their box (no hole shows the screen behind); balloons are shapes.
// Each has its twin at twice the size, and no two pictures of a kind look alike in their colours.
TEST(ShellPictures, SizesTwinsCoverageAndColours)
{
    std::vector<std::array<double, 3>> means;
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.path);
        const bake::StraightImage base = bake::read_picture(kBuild / picture.path);
        const bake::StraightImage twin = bake::read_picture(kBuild / twin_of(picture.path));
        EXPECT_EQ(base.width, picture.width);
        EXPECT_EQ(base.height, picture.height);
        EXPECT_EQ(twin.width, 2 * picture.width);
        EXPECT_EQ(twin.height, 2 * picture.height);
        // The folder's own spelling, with one l, is what marks a balloon.
        const bool balloon = std::string_view(picture.path).find("baloon") != std::string_view::npos;
        // Counts every pixel that is less than solid, even by one step of alpha.
        int see_through = 0;
        for (int y = 0; y < base.height; ++y)
            for (int x = 0; x < base.width; ++x) see_through += alpha(base, x, y) < 255;
        if (balloon) {
            // A point in the balloon's body, a little above the middle: for 85 x 113 it is (42,
            // 45). The corner checked next must be empty.
            EXPECT_EQ(alpha(base, base.width / 2, base.height * 2 / 5), 255);
            EXPECT_EQ(alpha(base, 1, 1), 0);
        } else {
            EXPECT_EQ(see_through, 0);
        }
        // One mean for each picture in list order, so an index into means is also an index into
        // kPictures.
        means.push_back(mean_colour(base));
    }
    // Cards are compared with cards, balloons with balloons.
    const auto group = [](std::size_t i) { return i < 2 ? 0 : i < 18 ? 1 : 2; };
    // Starts at 2 to leave out the backgrounds. The inner loop can stop at the first picture of
    // another group because each group is one unbroken run.
    for (std::size_t a = 2; a < means.size(); ++a)
        for (std::size_t b = a + 1; b < means.size() && group(b) == group(a); ++b) {
            double distance = 0;
            for (int c = 0; c < 3; ++c) distance += std::pow(means[a][c] - means[b][c], 2);
            // Distance between mean colours in red, green and blue: a gap of 7 in each makes about
            // 12.1 and passes, a gap of 6 in each about 10.4 and fails.
            EXPECT_GT(std::sqrt(distance), 12) << kPictures[a].path << " and " << kPictures[b].path;
        }
}

}  // namespace
}  // namespace zr::shell
