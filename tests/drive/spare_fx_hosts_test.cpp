#include "session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

using namespace zr;

namespace {

// The left-hand pills of the effect hosts: the k-th from the top, in content units.
std::string pill(int k)
{
    return fmt::format("tap 97 {}", 35 + 54 * k);
}

struct MidEffect {
    const char* scene;
    std::vector<std::string> touches;  // started just before leaving, so that much is still running
};

// Whatever is left running shows in what the home screen counts once the host is gone.
TEST(SpareFxHosts, LeavingMidEffectLeavesTheHomeScreenAsItWas)
{
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "spare_fx_hosts";
    const std::vector<MidEffect> cases{
        {"Drive.fx-module",
         {pill(0), "wait 300", pill(3), "wait 300", pill(4), "wait 1000", pill(2), "tap 600 300", pill(1),
          "tap 500 250", pill(6), "wait 200"}},
        {"Drive.fx-module", {pill(4), "wait 2900"}},  // the smiley's balloons are falling
        {"Drive.spare-emitters",
         {pill(1), "tap 600 300", pill(0), "tap 500 300", pill(2), "tap 400 300", pill(4), "wait 400"}},
        {"Drive.cartoon-fx-copy",
         {"tap 600 300", pill(7), "tap 500 300", pill(6), "tap 400 300", "wait 100"}},
        {"Drive.spare-widgets", {pill(1), pill(0), "wait 100"}},
        {"Scenes.Games.scene-racing", {"wait 1000", "tap 40 40", "wait 300"}},
    };
    for (const MidEffect& c : cases) {
        std::filesystem::remove_all(data);
        drive::Session s(AppOptions{.screen_width = 1280,
                                    .screen_height = 720,
                                    .seed = 3,
                                    .data_dir = data,
                                    .resources = ZIROZA_BUILD_DIR,
                                    .sound_device = false});
        s.run("wait 2000");
        auto before = nlohmann::json::parse(s.run("stats"));
        s.run(std::string("open ") + c.scene);
        s.run("wait 600");
        for (const std::string& line : c.touches) s.run(line);
        // The back key once, or twice where the first one opens the pause dialog.
        s.run("back");
        s.run("wait 700");
        if (nlohmann::json::parse(s.run("wait 1"))["scene"] != "Scenes.landing") s.run("back");
        auto after = nlohmann::json::parse(s.run("wait 2000"));
        ASSERT_EQ(after["scene"], "Scenes.landing") << c.scene;
        after = nlohmann::json::parse(s.run("stats"));
        for (const char* count : {"nodes", "tweens", "timers", "bodies", "loops", "texture_bytes"})
            EXPECT_EQ(after[count], before[count]) << c.scene << " " << count;
        EXPECT_FALSE(s.failed()) << c.scene;
    }
}

}  // namespace
