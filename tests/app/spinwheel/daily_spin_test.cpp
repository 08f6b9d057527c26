// The prize wheel: which pictures ride on it, one spin per visit, and the prize that is stored.
#include "Scenes/Puzzle/main_menu.hpp"
#include "Scenes/SpinWheel/daily_spin.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"
#include "app/scenes.hpp"
#include "platform/display/picture.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace zr;
using namespace std::chrono_literals;

namespace {

using Slots = std::array<std::string, DailySpin::kSlots>;

std::vector<std::string> ids(int from, int to)
{
    std::vector<std::string> out;
    for (int i = from; i >= to; --i) out.push_back(std::to_string(i));
    return out;
}

TEST(DailySpinChoice, UnwonPicturesFillTheWheelInOrderRepeatedAsNeeded)
{
    struct Case {
        std::vector<std::string> won;
        Slots slots;
    };
    const std::vector<Case> cases{
        {{}, {"30", "29", "28", "27", "26", "25", "24", "23"}},
        {ids(30, 24), {"23", "22", "21", "20", "23", "22", "21", "20"}},
        {ids(30, 21), {"20", "20", "20", "20", "20", "20", "20", "20"}},
        {{"05", "99", "23"},
         {"30", "29", "28", "27", "26", "25", "24", "22"}},  // ids not on the wheel count not
    };
    Random random;
    for (const Case& c : cases) EXPECT_EQ(DailySpin::choose(c.won, random), c.slots) << c.won.size();
}

TEST(DailySpinChoice, OnceAllAreWonEightDifferentOnesComeInAFreshOrder)
{
    const std::vector<std::string> all = ids(30, 20);
    std::vector<std::string> won = all;
    won.push_back("27");  // prizes repeat once everything is won
    Random random(7);
    const Slots first = DailySpin::choose(won, random);
    const Slots second = DailySpin::choose(won, random);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 8u);
    for (const std::string& id : first) EXPECT_NE(std::ranges::find(all, id), all.end()) << id;
    EXPECT_NE(first, second);
}

struct DailySpinTest : ::testing::Test {
    std::filesystem::path data = zr::testing::fresh_data_dir("spin_");
    std::unique_ptr<App> app;

    void SetUp() override
    {
        app = zr::testing::start_app(data, 1280, 720);
        app->engine.run_for(100ms);
        app->director.jumpToScene(kDailySpinScene);
        app->engine.run_for(100ms);
    }
    DailySpin& wheel() { return dynamic_cast<DailySpin&>(*app->engine.scenes.current_scene()); }
    void press_spin()
    {
        const Vec2 at = wheel().button().screen_bounds().centre();
        app->engine.touch.press(at);
        app->engine.step();
        app->engine.touch.release(at);
        app->engine.step();
    }
    std::vector<std::string> won() const
    {
        std::vector<std::string> out;
        for (const Value& v : app->prefs.get("spin_puzzles").as_list().value_or(Value::List{}))
            out.push_back(v.as_text().value_or("?"));
        return out;
    }
};

// The assembly of wheel, button, stand and pointer has its origin at ((W - its width) / 2, (H - its height) /
// 2), however far its parts reach above or left of that origin.
TEST(DailySpinLayout, TheAssemblysOriginIsPlacedByItsSize)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(width);
        auto app = zr::testing::start_app(zr::testing::fresh_data_dir("spin_layout_" + std::to_string(width)),
                                          width, height);
        app->engine.run_for(100ms);
        app->director.jumpToScene(kDailySpinScene);
        app->engine.run_for(100ms);
        const auto& spin = dynamic_cast<DailySpin&>(*app->engine.scenes.current_scene());
        const Node& assembly = *spin.wheel().parent();
        const Rect size = assembly.local_bounds();
        EXPECT_NEAR(assembly.x(), (app->services.layout.W - size.w) / 2, 1e-3);
        EXPECT_NEAR(assembly.y(), (app->services.layout.H - size.h) / 2, 1e-3);
    }
}

TEST_F(DailySpinTest, TheSlotUnderThePointerIsThePrizeThatIsStoredAndShown)
{
    DailySpin& spin = wheel();
    const Slots slots = spin.slots();
    press_spin();
    press_spin();  // the button takes one press a visit
    app->back();   // and the turning wheel cannot be left
    EXPECT_EQ(spin.stage(), DailySpin::Stage::spinning);
    app->engine.run_for(600ms);
    EXPECT_TRUE(app->prefs.get("spin_time").as_number().has_value());
    for (int i = 0; i < 10 * 60 && won().empty(); ++i) app->engine.step();
    ASSERT_EQ(won().size(), 1u);
    // The wheel's view is still there, sliding away with the slots as they stopped.
    EXPECT_EQ(won()[0], slots[static_cast<std::size_t>(spin.prize_slot() - 1)]);
    // The slot nearest the pointer at the top of the wheel is the prize's.
    const Node* top = nullptr;
    for (const auto& child : spin.wheel().children())
        if (child->name.starts_with("slot-") &&
            (!top || child->screen_bounds().centre().y < top->screen_bounds().centre().y))
            top = child.get();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name, "slot-" + std::to_string(spin.prize_slot()));
    app->engine.run_for(1500ms);
    EXPECT_EQ(app->engine.scenes.current(), kPuzzleMenu);
    app->engine.run_for(3s);
    EXPECT_EQ(won().size(), 1u) << "stored once";
}

TEST_F(DailySpinTest, BeforeTheSpinTheBackKeyGoesHomeAndAForcedLeaveKeepsAPrizeDrawn)
{
    app->back();
    app->engine.run_for(1500ms);
    EXPECT_EQ(app->engine.scenes.current(), kHomeScene);
    EXPECT_TRUE(won().empty());

    app->director.jumpToScene(kDailySpinScene);
    app->engine.run_for(100ms);
    press_spin();
    app->engine.run_for(2s);  // turning
    app->director.jumpToScene(kHomeScene);
    app->engine.run_for(12s);
    EXPECT_EQ(app->engine.scenes.current(), kHomeScene) << "a spin cut short changes no scene later";
    EXPECT_EQ(won().size(), 1u);
}

}  // namespace
