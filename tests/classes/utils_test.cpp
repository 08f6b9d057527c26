/*
 * Checks the helper class `Utils`: platform flags, colours, list helpers, random draws, geometry,
 * console text, file lookup and picture sizes. Static helpers are called directly on small tables
 * of inputs and expected results. Tests that need a working object use the `UtilsTest` fixture,
 * which builds a folder tree, an engine, the resources and a picture cache, and hands them to
 * `utils` by reference. Random tests draw from the engine's own source, so their results depend on
 * its seed and on the number of draws made before them.
 */
#include "Classes/utils.hpp"
#include "common/comp_analytics.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/engine.hpp"
#include "platform/system/device.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace zr;
namespace fs = std::filesystem;

namespace {

// A resource tree and a cache folder of their own, made before the resources index them.
struct Folders {
    // Named after the running test, so two tests never share a tree. `current_test_info()` is null
    // outside a test, so a `Folders` can only be made while one runs.
    fs::path base = fs::path(::testing::TempDir()) /
                    ("utils-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Folders()
    {
        // Clears what an interrupted run may have left, since the destructor would not have run
        // then.
        fs::remove_all(base);
        for (const char* file : {"root/Assets/pony.png", "cache/jigsaw/01.png"}) {
            fs::create_directories((base / file).parent_path());
            std::ofstream(base / file) << "x";
        }
    }
    ~Folders() { fs::remove_all(base); }
};

// Members are built in the order they are declared and destroyed in reverse. `folders` must
// therefore stay above `resources`, and `utils` must stay last because it is given all the others.
struct UtilsTest : ::testing::Test {
    Folders folders;
    Engine engine;
    Resources resources{folders.base / "root", folders.base / "cache"};
    std::vector<std::string> missing;
    // The three callbacks replace disk access: the first finds a file for a path and knows only
    // the pony, the second returns a blank picture of 64 by 32 pixels at four bytes a pixel
    // whatever it is asked for, and the third notes the paths that were not found in `missing`.
    PictureCache pictures{[](const std::string& path) -> std::optional<PictureFile> {
                              if (path != "Assets/pony.png") return std::nullopt;
                              return PictureFile{.file = "pony-hd.png", .twin_scale = 2};
                          },
                          [](const fs::path&, PixelSize) -> std::optional<Image> {
                              return Image{
                                  .width = 64, .height = 32, .rgba = std::vector<std::uint8_t>(64 * 32 * 4)};
                          },
                          [this](const std::string& path) { missing.push_back(path); }};
    Ads ads;
    DeviceInfo device;
    Utils utils{engine, resources, pictures, ads, device};
};

TEST(UtilsFlags, PlatformFlagsAndAudioNames)
{
    struct Case {
        const char* platform;
        const char* environment;
        bool simulator, ios, android, win, mac;
        const char* audio;
    };
    // "linux" sets no platform flag, and "simulator" counts with either a small or a capital S.
    // Only the iPhone and Mac rows expect `.m4a`; the others expect `.ogg`.
    const Case cases[] = {
        {"linux", "simulator", true, false, false, false, false, "cheer.ogg"},
        {"iPhone OS", "device", false, true, false, false, false, "cheer.m4a"},
        {"Android", "device", false, false, true, false, false, "cheer.ogg"},
        {"Win", "Simulator", true, false, false, true, false, "cheer.ogg"},
        {"Mac OS X", "device", false, false, false, false, true, "cheer.m4a"},
    };
    Engine engine;
    Resources resources{fs::path(::testing::TempDir()), fs::path(::testing::TempDir())};
    // Nothing in this test asks for a picture, so empty callbacks will do.
    PictureCache pictures{nullptr, nullptr, nullptr};
    Ads ads;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        const Utils utils{engine, resources, pictures, ads,
                          DeviceInfo{.platform = c.platform, .environment = c.environment}};
        EXPECT_EQ(utils.isSimulator, c.simulator);
        EXPECT_EQ(utils.isIOS, c.ios);
        EXPECT_EQ(utils.isAndroid, c.android);
        EXPECT_EQ(utils.isWin, c.win);
        EXPECT_EQ(utils.isMac, c.mac);
        EXPECT_EQ(utils.getAudioFilename("cheer"), c.audio);
    }
}

TEST(UtilsColour, HexToComponents)
{
    struct Case {
        const char* hex;
        Colour expected;
    };
    // Each pair of digits is divided by 255: 33 is 51, giving 0.2, and 99 is 153, giving 0.6. A
    // leading # is skipped. Colour pairs left out read as 0, but a missing alpha reads as 1, so
    // "33" is an opaque dark red.
    const Case cases[] = {
        {"3399ff", {0.2f, 0.6f, 1, 1}}, {"3399ff80", {0.2f, 0.6f, 1, 128 / 255.0f}},
        {"FFFFFF00", {1, 1, 1, 0}},     {"#3399ff", {0.2f, 0.6f, 1, 1}},
        {"zz99ff", {0, 0.6f, 1, 1}},  // a pair that is no number reads as 0
        {"33", {0.2f, 0, 0, 1}},        {"", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        const Colour got = Utils::hex2rgb(c.hex);
        EXPECT_FLOAT_EQ(got.r, c.expected.r);
        EXPECT_FLOAT_EQ(got.g, c.expected.g);
        EXPECT_FLOAT_EQ(got.b, c.expected.b);
        EXPECT_FLOAT_EQ(got.a, c.expected.a);
    }
}

TEST(UtilsLists, ChunkTrimMergeAndValues)
{
    const std::vector<int> list{1, 2, 3, 4, 5};
    struct Chunk {
        int last, first;
        std::vector<int> expected;
    };
    // The last position comes before the first in the call. Both count from 1 and are included, so
    // 4 and 2 give items 2, 3 and 4. A last position beyond the end stops at the end, a first of 0
    // acts as 1, and a last before the first gives an empty list.
    for (const Chunk& c : {Chunk{3, 1, {1, 2, 3}}, Chunk{9, 1, {1, 2, 3, 4, 5}}, Chunk{4, 2, {2, 3, 4}},
                           Chunk{2, 4, {}}, Chunk{3, 0, {1, 2, 3}}}) {
        EXPECT_EQ(Utils::table_chunk(list, c.last, c.first), c.expected) << c.last << " from " << c.first;
    }
    // Left out, the first position is 1.
    EXPECT_EQ(Utils::table_chunk(list, 2), (std::vector<int>{1, 2}));

    struct Trim {
        int n;
        std::vector<int> head, tail;
    };
    // The tail starts at position n, so 3 splits five items into two and three. An n equal to the
    // size or above it is a case of its own: the head takes the whole list, where the plain rule
    // would leave item 5 in the tail.
    for (const Trim& t :
         {Trim{5, list, {}}, Trim{9, list, {}}, Trim{1, {}, list}, Trim{3, {1, 2}, {3, 4, 5}}}) {
        const auto [head, tail] = Utils::tableTrim(list, t.n);
        EXPECT_EQ(head, t.head) << t.n;
        EXPECT_EQ(tail, t.tail) << t.n;
    }

    EXPECT_EQ(Utils::tableMerge(list, std::vector<int>{7, 8}), (std::vector<int>{1, 2, 3, 4, 5, 7, 8}));
    EXPECT_EQ(Utils::tableClone(list), list);
    // The values come out in key order (a, b, c), not in the order written here.
    const std::map<std::string, int> map{{"b", 2}, {"a", 1}, {"c", 3}};
    EXPECT_EQ(Utils::kvToIndexed(map), (std::vector<int>{1, 2, 3}));
}

TEST_F(UtilsTest, ShuffleSwapsFromTheEndWithTheRunsRandomSource)
{
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> expected = list;
    Random same(1);  // the engine's default seed, replayed by hand
    // One draw for each position from 8 down to 2, seven in all, with both bounds included; the -1
    // turns a position into an index. The match is exact, so an extra draw or another swap order
    // in `tableShuffle` fails the test.
    for (std::size_t p = expected.size(); p >= 2; --p) {
        std::swap(expected[p - 1],
                  expected[static_cast<std::size_t>(same.between(1, static_cast<double>(p))) - 1]);
    }
    // The list is shuffled in place and the same object is returned, hence the comparison of
    // addresses.
    EXPECT_EQ(&utils.tableShuffle(list), &list);
    EXPECT_EQ(list, expected);

    std::vector<int> none, one{7};
    EXPECT_TRUE(utils.tableShuffle(none).empty());
    EXPECT_EQ(utils.tableShuffle(one), std::vector<int>{7});

    // Every order of three comes up about equally often.
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> three{1, 2, 3};
        ++seen[utils.tableShuffle(three)];
    }
    // Three items have 6 orders, so 6000 shuffles give about 1000 of each. The standard deviation
    // is about 29, which makes the margin of 150 roughly five of them.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST_F(UtilsTest, RandomSignsHaveTheirOdds)
{
    int plus = 0, heads = 0;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const int sign = utils.plusOrMinus(), toss = utils.coinToss();
        ASSERT_TRUE(sign == 1 || sign == -1);
        ASSERT_TRUE(toss == 1 || toss == -1);
        plus += sign == 1;
        heads += toss == 1;
    }
    // An even chance gives 5000 of 10000, while `coinToss` gives 1 only four times in ten, so
    // 4000. The deviation is about 50 in both cases, and 250 is five times that.
    EXPECT_NEAR(plus, kDraws / 2, 250);
    EXPECT_NEAR(heads, kDraws * 4 / 10, 250);
}

TEST_F(UtilsTest, Geometry)
{
    struct Angle {
        float x1, y1, x2, y2, degrees;
    };
    // The expected angle is that of the first point as seen from the second, by atan2, less 90
    // degrees. For (15,15) and (5,5) the offset is (10,10), so 45 - 90 = -45. Straight along
    // negative y it is -90 - 90 = -180, not 180.
    for (const Angle& a : {Angle{10, 0, 0, 0, -90}, Angle{0, 10, 0, 0, 0}, Angle{-10, 0, 0, 0, 90},
                           Angle{0, -10, 0, 0, -180}, Angle{15, 15, 5, 5, -45}}) {
        EXPECT_NEAR(Utils::calculateAngle(a.x1, a.y1, a.x2, a.y2), a.degrees, 1e-4f) << a.x1 << "," << a.y1;
    }
    EXPECT_FLOAT_EQ(Utils::distance(1, 2, 4, 6), 5);
    EXPECT_FLOAT_EQ(Utils::distance(3, 3, 3, 3), 0);
    for (const Vec2 mid : {utils.midPoint(10, 5, 30, 400, 12), utils.midPoint(10, -80, 30, 7, 12)}) {
        EXPECT_FLOAT_EQ(mid.x, 20);
        EXPECT_FLOAT_EQ(mid.y, 12);  // the advert's height is 0 and the points' y do not count
    }
}

TEST(UtilsConsole, LogLineEndsWithJsonOrABlank)
{
    const Value data(Value::Map{{"level", 2}, {"name", "pony"}});
    // Without data the line keeps a trailing blank; with data, " - " and the JSON follow instead.
    EXPECT_EQ(Utils::log_line("Game", "start"), "Game - start ");
    EXPECT_EQ(Utils::log_line("Game", "start", data), "Game - start - " + to_json(data));
    EXPECT_EQ(Utils::log_line("Game", "", Value("x")), R"(Game -  - "x")");
}

TEST_F(UtilsTest, LogWritesOneConsoleLine)
{
    testing::internal::CaptureStderr();
    utils.log("Game", "start");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Game - start \n");
}

TEST(UtilsConsole, PrintListsNestedTablesAndMarksRepeats)
{
    const Value tags(Value::List{"a", true});
    // The same list sits under two keys. Keys are listed in sorted order, so "again" comes first
    // and shows the items, and "tags" finds the list already printed.
    const Value top(Value::Map{{"legs", 4}, {"name", "Pony"}, {"tags", tags}, {"again", tags}});
    // Labels hold addresses that change from run to run, so the expected text is built from the
    // live objects.
    const std::string self = fmt::format("table: {}", fmt::ptr(top.map_view()));
    const std::string list = fmt::format("table: {}", fmt::ptr(tags.list_view()));
    // Nested lines are indented by the outer 2, the length of the key, and 8 for an item or 6 for
    // the closing brace. Under "again" that is 15 and 13 blanks, under "tags" 14 and 12.
    const std::vector<std::string> expected{
        self + " {",
        "  [again] => " + self + " {",  // the table being listed names the nested one's braces
        std::string(2 + 5 + 8, ' ') + R"([1] => "a")",
        std::string(2 + 5 + 8, ' ') + "[2] => true",
        std::string(2 + 5 + 6, ' ') + "}",
        "  [legs] => 4",
        R"(  [name] => "Pony")",
        "  [tags] => " + self + " {",
        std::string(2 + 4 + 8, ' ') + "*" + list,  // already listed
        std::string(2 + 4 + 6, ' ') + "}",
        "}",
        "",
    };
    const std::vector<std::string> lines = Utils::print_r_lines(top);
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines, expected);
    // A value that is not a table gives one indented line, then the same empty last line.
    EXPECT_EQ(Utils::print_r_lines(Value(2.5)), (std::vector<std::string>{"  2.5", ""}));
}

TEST_F(UtilsTest, FileExistsInEitherRoot)
{
    EXPECT_TRUE(utils.fileExists("Assets/pony.png"));
    // Letter case does not matter in the lookup.
    EXPECT_TRUE(utils.fileExists("assets/PONY.png"));
    EXPECT_FALSE(utils.fileExists("Assets/unicorn.png"));
    // This path would lead back to a file that exists, yet a path that climbs out of the root is
    // refused.
    EXPECT_FALSE(utils.fileExists("../root/Assets/pony.png"));
    // The file lies in the cache only, and the lookup without a second argument does not search
    // there.
    EXPECT_FALSE(utils.fileExists("jigsaw/01.png"));
    EXPECT_TRUE(utils.fileExists("jigsaw/01.png", Root::cache));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(utils.fileExists(""));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "fileName is missing\n");
}

TEST_F(UtilsTest, ImageSizeInContentUnits)
{
    const ImageSize size = utils.getImageSize("Assets/pony.png");
    // The 64 by 32 pixels are divided by the twin's scale of 2.
    EXPECT_EQ(size.width, 32);  // a double-resolution twin
    EXPECT_EQ(size.height, 16);
    const ImageSize none = utils.getImageSize("Assets/unicorn.png");
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    // An unknown picture gives a size of zero and is reported once; the one that was found is not
    // reported.
    EXPECT_EQ(missing, std::vector<std::string>{"Assets/unicorn.png"});
}

}  // namespace
