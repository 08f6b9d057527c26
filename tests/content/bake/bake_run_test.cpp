/*
 * Bakes small registries into temporary folders and compares the reports with the files left on
 * disk. One fixture holds a recipe of each kind and is baked again after changes, to see what is
 * remade, kept or removed. The other tests fill an empty registry with recipes that must be
 * refused or that fail later. The counts of made and unchanged are of recipes, while removed
 * counts files, so one picture with its twin is one made but two files.
 */
#include "bake_fixture.hpp"

#include <atomic>
#include <map>

namespace zr::bake::testing {
namespace {

namespace fs = std::filesystem;

// Maps each file's path below the folder, with forward slashes, to its bytes. Comparing two such
// maps therefore compares names and contents at once, wherever the folders lie.
std::map<std::string, std::string> every_file(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = read_bytes(entry.path());
    }
    return files;
}

// One recipe of each kind, and a sound that counts how often its samples are made.
class BakeRunTest : public BakeTest {
protected:
    // The picture's callback reads width_ when it is called, not when it is added, so a test can
    // change the drawing between bakes without touching the registry.
    BakeRunTest()
    {
        registry_.add(
            PictureRecipe{.path = "Assets/Images/pony.png", .width = 20, .height = 10, .svg = [this] {
                              return rect_svg(20, 10, 2, 2, width_, 6);
                          }});
        registry_.add(SheetRecipe{
            .path = "Assets/Sheets/stars.png",
            .frames = {
                {.name = "a", .width = 6, .height = 6, .svg = [] { return rect_svg(6, 6, 1, 1, 3, 3); }},
                {.name = "b", .width = 5, .height = 9, .svg = [] { return rect_svg(5, 9, 0, 0, 5, 9); }}}});
        // The fingerprint stands for the samples: the baker compares it to tell whether the sound
        // changed, and needs no call to samples for that.
        registry_.add(SoundRecipe{.path = "Assets/Sounds/neigh.mp3",
                                  .samples =
                                      [this] {
                                          ++sample_calls_;
                                          std::vector<float> samples(8000);
                                          // A saw wave that climbs from 0 to 99 / 200 = 0.495 and
                                          // starts again every 100 samples, the same on each call.
                                          for (std::size_t i = 0; i < samples.size(); ++i)
                                              samples[i] = float(i % 100) / 200.0f;
                                          return samples;
                                      },
                                  .fingerprint = "neigh v1"});
        registry_.add(
            FileRecipe{.path = "common/words.plist", .bytes = [] { return std::string{"<plist/>\n"}; }});
    }

    int width_ = 8;
    // Atomic because the samples may be made on one of the baker's worker threads.
    std::atomic<int> sample_calls_ = 0;
};

TEST_F(BakeRunTest, SecondBakeWritesNothingAndARecipeChangeRemakesOnlyIt)
{
    const BakeReport first = bake_all();
    EXPECT_TRUE(first.ok());
    EXPECT_EQ(first.made, 4);
    // The time stamp shows a rewrite even when the new bytes would equal the old ones, which
    // comparing contents alone would miss.
    const auto written = fs::last_write_time(out_ / "Assets/Sheets/stars.png");
    const auto files = every_file(out_);

    const BakeReport second = bake_all();
    EXPECT_EQ(second.made, 0);
    EXPECT_EQ(second.unchanged, 4);
    EXPECT_EQ(sample_calls_, 1);  // a fingerprinted sound is not made again to tell it is unchanged
    EXPECT_EQ(fs::last_write_time(out_ / "Assets/Sheets/stars.png"), written);
    EXPECT_EQ(every_file(out_), files);

    // Two separate reasons to remake: a drawing that differs from the last bake, and an output
    // that has vanished though its recipe is the same.
    width_ = 12;
    fs::remove(out_ / "common/words.plist");
    const BakeReport third = bake_all();
    EXPECT_EQ(third.made, 2);  // the changed picture and the missing file
    EXPECT_NE(read_bytes(out_ / "Assets/Images/pony.png"), files.at("Assets/Images/pony.png"));
    EXPECT_EQ(read_bytes(out_ / "common/words.plist"), "<plist/>\n");
}

TEST_F(BakeRunTest, TwoBakesGiveTheSameBytes)
{
    ASSERT_TRUE(bake_all().ok());
    const fs::path again = out_ / "again";
    ASSERT_TRUE(bake_into(again).ok());
    // The second bake lies inside the first one's folder, so only the Assets folders are compared.
    // The seven files are the picture and its twin, the sheet's four and the sound.
    const auto first = every_file(out_ / "Assets"), second = every_file(again / "Assets");
    EXPECT_EQ(first.size(), 7u);
    EXPECT_EQ(first, second);
}

TEST_F(BakeRunTest, FilesOfRecipesThatAreGoneAreRemoved)
{
    ASSERT_TRUE(bake_all().ok());
    // A second registry baked into the same folder plays the part of a later build with fewer
    // recipes. It keeps the picture's path but drops the twin.
    Registry fewer;
    fewer.add(FileRecipe{.path = "common/words.plist", .bytes = [] { return std::string{"<plist/>\n"}; }});
    fewer.add(PictureRecipe{.path = "Assets/Images/pony.png",
                            .width = 20,
                            .height = 10,
                            .svg = [] { return rect_svg(20, 10, 0, 0, 5, 5); },
                            .hd_twin = false});
    fs::create_directories(out_ / "Assets/Other");
    std::ofstream{out_ / "Assets/Other/kept.txt"} << "not the baker's";
    // This leftover goes as well but is not part of the six that the report counts.
    std::ofstream{out_ / "Assets/Images/pony.png.3fa9.part"}
        << "half a picture, from a bake that was stopped";

    const BakeReport report = bake(fewer, {.out = out_, .jobs = 2});
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(report.removed, 6);  // the sheet's four files, the sound, and the picture's dropped twin
    EXPECT_FALSE(fs::exists(out_ / "Assets/Sheets"));
    EXPECT_FALSE(fs::exists(out_ / "Assets/Images/pony-hd.png"));
    EXPECT_TRUE(fs::exists(out_ / "Assets/Images/pony.png"));
    // A file that no bake wrote stays, even in a folder below Assets.
    EXPECT_TRUE(fs::exists(out_ / "Assets/Other/kept.txt"));
    EXPECT_FALSE(fs::exists(out_ / "Assets/Images/pony.png.3fa9.part"));
}

TEST_F(BakeTest, RefusalsNameTheRecipe)
{
    const auto drawing = [] { return rect_svg(4, 4, 0, 0, 4, 4); };
    // A rectangle of no size leaves the picture fully transparent, which is refused as blank.
    registry_.add(PictureRecipe{.path = "Assets/Images/Blank.png", .width = 4, .height = 4, .svg = [] {
                                    return rect_svg(4, 4, 0, 0, 0, 0);
                                }});
    // These two paths differ only in case and would be one file on a file system that ignores
    // case. Both are refused, and each reason names the pair.
    registry_.add(PictureRecipe{.path = "Assets/Images/cloud.png", .width = 4, .height = 4, .svg = drawing});
    registry_.add(PictureRecipe{.path = "Assets/Images/Cloud.png", .width = 4, .height = 4, .svg = drawing});
    registry_.add(PictureRecipe{.path = "Assets/../../escape.png", .width = 4, .height = 4, .svg = drawing});
    registry_.add(PictureRecipe{.path = "/tmp/absolute.png", .width = 4, .height = 4, .svg = drawing});
    registry_.add(PictureRecipe{.path = "Assets/Images/broken.png", .width = 4, .height = 4, .svg = [] {
                                    return std::string{"<svg"};
                                }});
    // A picture stored as JPEG must have a path ending in .jpg.
    registry_.add(PictureRecipe{
        .path = "Assets/Images/sky.png", .width = 4, .height = 4, .svg = drawing, .jpeg = true});
    registry_.add(PictureRecipe{.path = "Assets/Images/none.png", .width = 0, .height = 4, .svg = drawing});
    registry_.add(PictureRecipe{.path = "Assets/Images/fine.png", .width = 4, .height = 4, .svg = drawing});

    const BakeReport report = bake_all();
    std::map<std::string, std::string> reasons;
    // Reasons are joined per path, so a recipe that fails more than once still has one entry.
    for (const BakeFailure& failure : report.failures) reasons[failure.path] += failure.reason;
    const struct {
        const char* path;
        std::vector<const char*> words;
    } expected[] = {
        {"/tmp/absolute.png", {"Assets/"}},
        {"Assets/../../escape.png", {".."}},
        {"Assets/Images/Blank.png", {"blank"}},
        {"Assets/Images/Cloud.png", {"Assets/Images/cloud.png", "Assets/Images/Cloud.png", "case"}},
        {"Assets/Images/broken.png", {"render"}},
        {"Assets/Images/cloud.png", {"Assets/Images/cloud.png", "Assets/Images/Cloud.png", "case"}},
        {"Assets/Images/none.png", {"0x4"}},
        {"Assets/Images/sky.png", {".jpg"}},
    };
    // Equal sizes, with each expected path found below, mean that no other recipe failed.
    EXPECT_EQ(reasons.size(), std::size(expected));
    for (const auto& e : expected) {
        ASSERT_TRUE(reasons.contains(e.path)) << e.path;
        for (const char* word : e.words)
            EXPECT_NE(reasons[e.path].find(word), std::string::npos) << reasons[e.path];
    }
    EXPECT_EQ(report.made, 1);
    EXPECT_EQ(every_file(out_ / "Assets").size(), 2u);  // only the fine picture and its twin
    // From the build folder, Assets/../../escape.png leads back out of Assets and then one level
    // above, which is where a stray file would appear.
    EXPECT_FALSE(fs::exists(out_.parent_path() / "escape.png"));
}

TEST_F(BakeTest, FailingRecipeIsRetriedAndKeepsItsLastGoodFiles)
{
    bool blank = false;
    // The callback reads the flag on each bake: false draws a 4x4 rectangle, true one of width 0,
    // which is refused as blank.
    registry_.add(PictureRecipe{.path = "Assets/Images/pony.png", .width = 4, .height = 4, .svg = [&] {
                                    return rect_svg(4, 4, 0, 0, blank ? 0 : 4, 4);
                                }});
    ASSERT_TRUE(bake_all().ok());
    const std::string good = read_bytes(out_ / "Assets/Images/pony.png");
    blank = true;
    EXPECT_FALSE(bake_all().ok());
    // If the failed bake had recorded the recipe as done, this one would skip it and report
    // success.
    EXPECT_FALSE(bake_all().ok());  // not taken as up to date after failing once
    EXPECT_EQ(read_bytes(out_ / "Assets/Images/pony.png"), good);
}

}  // namespace
}  // namespace zr::bake::testing
