#include "session.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace zr;

namespace {

// Each host of the spare effects, touched where its component answers and left at a busy moment, gives
// back a home screen holding just what it held before.
struct Visit {
    const char* host;
    const char* touch;  // the node touched, by name
    int wait_ms;        // how long after the touch the host is left
};

struct Fx2Hosts : ::testing::Test {
    std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "drive_fx2_hosts";
    void SetUp() override { std::filesystem::remove_all(data); }

    static nlohmann::json answer(drive::Session& s, const std::string& line)
    {
        auto a = nlohmann::json::parse(s.run(line));
        EXPECT_FALSE(a.contains("error")) << line << ": " << a.dump();
        return a;
    }
    static nlohmann::json alive(drive::Session& s)
    {
        auto a = answer(s, "stats");
        for (const char* key : {"ms", "scene", "texture_bytes", "due"}) a.erase(key);
        return a;
    }
    // Taps the middle of the upper half of the first node of that name, as a finger would.
    static void touch(drive::Session& s, const std::string& name)
    {
        const auto tree = answer(s, "tree");
        for (const auto& n : tree["nodes"]) {
            if (n.value("name", "") != name) continue;
            const auto& b = n["bounds"];
            answer(s, "tap " + std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " +
                          std::to_string(b[1].get<double>() + b[3].get<double>() / 4));
            return;
        }
        ADD_FAILURE() << "no " << name << " on screen";
    }
};

TEST_F(Fx2Hosts, LeavingAnyHostMidWayLeavesTheHomeScreenAsItWas)
{
    const std::array visits{Visit{"Drive.egg-spinner", "wheel-face", 2000},
                            Visit{"Drive.egg-spinner", "new-day", 100},
                            Visit{"Drive.mesh-lattice", "tl", 300},
                            Visit{"Drive.mesh-lattice", "egg", 200},
                            Visit{"Drive.skeleton-loaders", "box-placeholder", 100},
                            Visit{"Drive.performance-readout", "background", 150}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(std::string(v.host) + " " + v.touch);
        std::filesystem::remove_all(data);
        drive::Session s(AppOptions{.data_dir = data, .resources = ZIROZA_BUILD_DIR, .sound_device = false});
        answer(s, "wait 1500");
        const auto home = alive(s);
        answer(s, std::string("open ") + v.host);
        answer(s, "wait 1200");
        touch(s, v.touch);
        answer(s, "wait " + std::to_string(v.wait_ms));
        answer(s, "back");
        answer(s, "wait 1500");
        EXPECT_EQ(answer(s, "stats")["scene"], "Scenes.landing");
        EXPECT_EQ(alive(s), home);
    }
}

}  // namespace
