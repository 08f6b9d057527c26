// Long runs of the whole app: the monkey from every scene, many visits, leaving every activity at many
// moments, damaged preferences, and the same run twice. Sizes come from SoakSize.
#include "soak.hpp"

#include "Scenes/landing.hpp"
#include "autoplay.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

using namespace zr;
using namespace zr::testing;

namespace {

std::string safe_name(std::string s)
{
    for (char& c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return s;
}

TEST(Homing, FromEverySceneHomeIsReachedByTouchesAndTheBackKey)
{
    for (const std::string& scene : all_scenes()) {
        SoakWorld world("homing", 1);
        world.open(scene);
        world.expect("wait 1500", scene);
        world.home(scene);
    }
}

// The monkey starts from each scene in turn, on each seed; the scenes are dealt among a few shards so that
// they run side by side.
constexpr int kShards = 4;

struct MonkeySoak : ::testing::TestWithParam<int> {};

TEST_P(MonkeySoak, FromEverySceneNothingFailsAndHomeIsReached)
{
    const SoakSize size = SoakSize::get();
    const std::vector<std::string> scenes = all_scenes();
    long events = 0;
    for (int seed = size.first_seed; seed <= size.last_seed && !HasFailure(); ++seed) {
        for (std::size_t i = static_cast<std::size_t>(GetParam()); i < scenes.size(); i += kShards) {
            const std::string& scene = scenes[i];
            const std::string context = scene + " seed " + std::to_string(seed);
            SoakWorld world("monkey_" + std::to_string(GetParam()), static_cast<std::uint64_t>(seed),
                            kScreens[(static_cast<std::size_t>(seed) + i) % std::size(kScreens)]);
            world.open(scene, context);
            world.expect("wait 1200", context);
            world.expect("monkey " + std::to_string(size.monkey_events), context);
            world.home(context);
            events += size.monkey_events;
            if (::testing::Test::HasFailure()) break;
        }
    }
    std::cerr << "monkey: " << events << " events\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, MonkeySoak, ::testing::Range(0, kShards));

// Visits every home card again and again; the home screen must hold what it held after the first round.
TEST(Visits, HomeHoldsWhatItHeldAfterTheFirstRound)
{
    const SoakSize size = SoakSize::get();
    SoakWorld world("visits", 5);
    nlohmann::json first;
    for (int round = 1; round <= size.visit_rounds; ++round) {
        for (const HomeCard& card : kHomeCards) {
            const std::string context = std::string(card.scene) + " round " + std::to_string(round);
            world.open(card.scene, context);
            world.expect("wait 1500", context);
            world.expect("shot " + (world.data / "visit.png").string(), context);
            ASSERT_TRUE(world.home(context));
        }
        if (round == 1) first = world.stats();
    }
    EXPECT_EQ(world.stats(), first) << kHomeCards.size() * static_cast<std::size_t>(size.visit_rounds)
                                    << " visits";
}

// Each activity is played once to the end to learn how long a win takes, then left at evenly spread
// moments of the same play; after each, the home screen holds what it held after the full play.
struct Leaving : ::testing::TestWithParam<std::string> {};

constexpr Ms kLongestPlay = 8min;

// Plays until the activity is won, `until` of the app's clock has passed or `enough` says so; gives the time
// played.
Ms play(SoakWorld& world, const std::string& scene, Ms until, const std::function<bool()>& enough = {})
{
    App& app = world.app();
    Ms start = app.engine.now();
    std::unique_ptr<drive::Autoplayer> player = drive::autoplayers().at(scene)(app);
    drive::Finger finger([&world]() -> App& { return world.app(); });
    while (app.engine.now() - start < until && !(enough && enough()) && player->play(finger)) {
    }
    if (finger.down()) finger.lift();
    return app.engine.now() - start;
}

TEST_P(Leaving, AtAnyMomentOfPlayLeavesNothingBehind)
{
    const std::string scene = GetParam();
    const SoakSize size = SoakSize::get();
    SoakWorld world("leave_" + safe_name(scene), 3);
    world.expect("wait 3000");  // the home screen's own entrance ends
    const nlohmann::json fresh = world.stats();
    world.open(scene);
    world.expect("wait 600");
    const Ms whole = play(world, scene, kLongestPlay);
    std::cerr << scene << ": won in " << whole.count() << " ms\n";
    ASSERT_TRUE(world.home(scene + " after a whole play"));
    const nlohmann::json after_whole = world.stats();
    // Nothing that runs may outlive the play, even once: what the home screen caches may differ.
    for (const char* running : {"tweens", "timers", "bodies", "frames", "loops"}) {
        EXPECT_EQ(after_whole[running], fresh[running]) << scene << ": " << running;
    }
    for (int moment = 1; moment <= size.leave_moments; ++moment) {
        const Ms at = whole * moment / (size.leave_moments + 1);
        const std::string context = scene + " left at " + std::to_string(at.count()) + " ms";
        world.open(scene, context);
        world.expect("wait 600", context);
        play(world, scene, at);
        ASSERT_TRUE(world.home(context));
        EXPECT_EQ(world.stats(), after_whole) << context;
    }
}

std::vector<std::string> played_scenes()
{
    std::vector<std::string> names;
    for (const auto& [scene, make] : drive::autoplayers()) names.push_back(scene);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Activities, Leaving, ::testing::ValuesIn(played_scenes()),
                         [](const auto& info) { return safe_name(info.param); });

// Every stored preference the app reads, set to values of the wrong type or out of range.
constexpr const char* kStoredKeys[] = {"music",
                                       "sound",
                                       "overlay",
                                       "border",
                                       "autosnap",
                                       "hint",
                                       "selected_size",
                                       "ssize",
                                       "language",
                                       "language_name",
                                       "lang_dir",
                                       "lang_path",
                                       "dificulty",
                                       "day_of_install",
                                       "SolvedPuzzles",
                                       "SolvedJigsawPuzzles",
                                       "SolvedShadowPuzzles",
                                       "spin_puzzles",
                                       "spin_time",
                                       "start_count",
                                       "bubblesLevel",
                                       "step",
                                       "seftecolor",
                                       "clothesType",
                                       "plateIndex",
                                       "currentRecipe",
                                       "originalRecipe",
                                       "onlyActive"};

struct WrongValue {
    const char* what;
    const char* json;
};
constexpr WrongValue kWrongValues[] = {
    {"a word", R"("zz")"},
    {"empty text", R"("")"},
    {"a path out of its folder", R"("../../../../etc/")"},
    {"a negative number", "-7"},
    {"a huge number", "1e300"},
    {"a fraction", "2.5"},
    {"zero", "0"},
    {"true", "true"},
    {"false", "false"},
    {"a mixed list", R"([1, "a", null, [], {"x": 2}])"},
    {"an empty table", "{}"},
    {"a grid out of range", R"({"label": "9x9", "x": 1e300, "y": -1e300, "node": 1e300, "lscalex": 1e300})"},
    {"an odd table", R"({"1": "x", "label": 5, "-3": 1e300, "a": {"b": []}})"},
};

void open_every_scene(SoakWorld& world, const std::vector<std::string>& scenes, const std::string& context)
{
    for (const std::string& scene : scenes) {
        world.open(scene, context);
        world.expect("wait 900", context + " in " + scene);
        world.expect("tap 300 300", context + " in " + scene);
    }
    world.home(context);
}

struct WrongPreferences : ::testing::TestWithParam<WrongValue> {};

TEST_P(WrongPreferences, EverySceneStillOpens)
{
    const WrongValue& wrong = GetParam();
    SoakWorld world("wrong_prefs_" + safe_name(wrong.what), 1);
    std::string file = "{";
    for (const char* key : kStoredKeys) {
        file += (file.size() > 1 ? "," : "") + std::string("\"") + key + "\":" + wrong.json;
    }
    std::ofstream(world.data / "prefs.json") << file << "}";
    world.start(1, kScreens[1]);
    ASSERT_EQ(world.app().prefs.get("hint"), *parse_json(wrong.json)) << "the file was not read";
    open_every_scene(world, all_scenes(), std::string("every preference ") + wrong.what);
}

INSTANTIATE_TEST_SUITE_P(Values, WrongPreferences, ::testing::ValuesIn(kWrongValues),
                         [](const auto& info) { return safe_name(info.param.what); });

// Two runs with the same seed and the same touches end on the same picture.
TEST(SameRun, SameSeedAndInputGiveTheSamePicture)
{
    const SoakSize size = SoakSize::get();
    struct Case {
        int seed;
        ScreenSize screen;
        const char* start;
    };
    for (const Case& c :
         {Case{3, kScreens[0], "Scenes.landing"}, Case{11, kScreens[2], "Scenes.Games.scene-feeding"},
          Case{8, kScreens[1], "Scenes.Games.Pack2.scene-Bubbles"}}) {
        std::string pictures[2];
        for (std::string& picture : pictures) {
            SoakWorld world("same_run", static_cast<std::uint64_t>(c.seed), c.screen);
            world.open(c.start);
            world.expect("monkey " + std::to_string(size.picture_events));
            const std::filesystem::path file = world.data / "end.png";
            world.expect("shot " + file.string());
            std::ifstream in(file, std::ios::binary);
            picture.assign(std::istreambuf_iterator<char>(in), {});
        }
        ASSERT_FALSE(pictures[0].empty());
        EXPECT_TRUE(pictures[0] == pictures[1]) << "seed " << c.seed << " from " << c.start;
    }
}

bool on_stage(const Node& node, const std::string& name)
{
    if (node.name == name && !node.removed()) return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return on_stage(*child, name); });
}

std::string shot(SoakWorld& world)
{
    const std::filesystem::path file = world.data / "shot.png";
    world.expect("shot " + file.string());
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The same for an activity played to its celebration: the stars of a placed figure, then the balloons, which
// fly, turn and knock into each other through the physics world.
TEST(SameRun, ACelebrationRepeatsToThePixel)
{
    const std::string scene = "Scenes.Shadow.shadow";
    struct Moment {
        const char* effect;  // the name of the effect's pieces
        const char* wait;    // from its first piece to the picture
    };
    constexpr Moment kMoments[] = {{"star", "wait 300"}, {"balloon", "wait 1500"}};
    std::vector<std::string> pictures[2];
    for (std::vector<std::string>& run : pictures) {
        SoakWorld world("same_run_party", 5, kScreens[1]);
        world.open(scene);
        world.expect("wait 600");
        const Stage& stage = world.app().engine.stage;
        for (const Moment& m : kMoments) {
            play(world, scene, kLongestPlay, [&] { return on_stage(stage, m.effect); });
            ASSERT_TRUE(on_stage(stage, m.effect)) << m.effect;
            world.expect(m.wait, m.effect);
            run.push_back(shot(world));
        }
    }
    for (std::size_t i = 0; i < std::size(kMoments); ++i) {
        EXPECT_TRUE(pictures[0][i] == pictures[1][i]) << kMoments[i].effect;
    }
}

}  // namespace
