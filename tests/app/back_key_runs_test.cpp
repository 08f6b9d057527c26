// Quick runs of back presses from every screen the home screen leads to. A press is taken at most once in
// 500 ms (and not at all while a scene change runs, when the platform holds the keys), whatever the screens
// do as they are left; the app quits only at a press taken while the home screen stands.
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "Scenes/Memory/memory.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "Scenes/landing.hpp"
#include "Scenes/scene_privacy.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace zr::testing {
namespace {

constexpr Ms kPause = 500ms;
constexpr const char* kParents = "Scenes.scene-parents";

// Where a run starts; the privacy page is shown over the parents' screen, as its link shows it.
struct Start {
    std::string scene;
    bool over_parents = false;
};

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.scene;
}

std::vector<Start> starts()
{
    std::vector<Start> all{{kHomeScene}};
    for (const HomeCard& card : kHomeCards) all.push_back({card.scene});
    for (const char* behind_a_menu :
         {kPuzzlePlay, kPuzzleSettings, jigsaw::kBoardScene, "Scenes.Shadow.shadow"})
        all.push_back({behind_a_menu});
    all.push_back({kParents});
    all.push_back({"Scenes.scene-languages"});
    all.push_back({kPrivacyScene, true});
    return all;
}

Node* named(Node& node, const std::string& name)
{
    if (node.name == name && !node.removed()) return &node;
    for (const auto& child : node.children())
        if (Node* found = named(*child, name)) return found;
    return nullptr;
}

struct BackKeyRuns : ::testing::TestWithParam<Start> {
    std::filesystem::path data = fresh_data_dir("back_runs_");
    std::unique_ptr<App> app;

    void reach(const Start& start)
    {
        app.reset();
        std::filesystem::remove_all(data);
        app = start_app(data, 1280, 720);
        app->engine.run_for(100ms);
        if (start.over_parents) {
            app->open(kParents);
            app->engine.run_for(100ms);
            Node* link = named(app->engine.stage, "privacy-link");
            ASSERT_NE(link, nullptr);
            const Vec2 at = link->screen_bounds().centre();
            app->engine.touch.press(at);
            app->engine.step();
            app->engine.touch.release(at);
            app->engine.run_for(100ms);
            ASSERT_EQ(app->engine.scenes.overlay(), start.scene);
        } else if (start.scene != kHomeScene) {
            ASSERT_TRUE(app->open(start.scene));
            app->engine.run_for(100ms);
            ASSERT_EQ(app->engine.scenes.current(), start.scene);
        }
    }
    bool home_standing() const
    {
        const SceneManager& scenes = app->engine.scenes;
        return !scenes.changing() && scenes.current() == kHomeScene && scenes.overlay().empty();
    }
};

TEST_P(BackKeyRuns, QuitOnlyAtAPressTakenWhileHomeStands)
{
    const Start& start = GetParam();
    for (int presses : {2, 3, 5}) {
        // No multiple of these gaps is 500 ms, so no press falls on the edge of a pause.
        for (Ms gap : {0ms, 150ms, 300ms, 450ms, 550ms, 600ms}) {
            reach(start);
            if (HasFatalFailure()) return;
            std::ostringstream run;
            run << start.scene << ", " << presses << " presses " << gap.count() << " ms apart:";
            std::optional<Ms> last_taken;
            bool quit = false;
            for (int i = 1; i <= presses && !quit; ++i) {
                if (i > 1) app->engine.run_for(gap);
                const Ms now = app->engine.now();
                const bool taken =
                    !app->engine.scenes.changing() && (!last_taken || now - *last_taken >= kPause);
                const bool home = home_standing();
                run << " " << i << (taken ? " taken" : "") << (home ? " at home" : "");
                app->back();
                if (taken) last_taken = now;
                quit = app->quit_requested();
                EXPECT_EQ(quit, taken && home) << run.str();
            }
            if (!quit) {
                app->engine.run_for(1000ms);
                EXPECT_FALSE(app->quit_requested()) << run.str() << " and then no press";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, BackKeyRuns, ::testing::ValuesIn(starts()),
                         [](const ::testing::TestParamInfo<Start>& info) {
                             std::string name = info.param.scene;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace zr::testing
