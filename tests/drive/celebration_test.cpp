// Every activity's celebration, played by touch from a fresh app: the balloons fall down the screen whatever
// activity was visited before, and the on-screen back button and the back key do at each moment of the
// celebration what they should there: lead away, or nothing while they are held for a stated time.
#include "soak.hpp"

#include "Classes/Button.hpp"
#include "Classes/Memory/Memory.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "Scenes/Memory/memory.hpp"
#include "Scenes/Puzzle/scene_puzzle_pieces.hpp"
#include "Scenes/Shadow/shadow.hpp"
#include "Scenes/landing.hpp"
#include "autoplay.hpp"

#include <algorithm>
#include <functional>

using namespace zr;
using namespace zr::testing;

namespace {

constexpr Ms kLongestWin = 3min;

template <class S> S* shown(App& app)
{
    return dynamic_cast<S*>(app.engine.scenes.current_scene());
}

// What a picture activity is made of here: where it is opened, how its win shows, where its back button and
// back key lead, and the spans after the win in which either does nothing. The spans of the puzzle and the
// shadow game run from the end of the character's show, which the cheer follows by a stated time.
struct Span {
    Ms from, to;
};
struct Holds {
    std::vector<Span> button, key;
};
struct PictureActivity {
    const char* name;
    const char* opens;
    std::function<bool(App&)> won;
    const char* back_to;
    std::function<Holds(Ms show_end)> holds;
};

constexpr Ms kCheerAfterShow = 400ms;
constexpr Ms kMarkLate = 100ms;  // a win is seen within a few steps of being reported

const std::vector<PictureActivity>& picture_activities()
{
    static const std::vector<PictureActivity> all{
        {"puzzle", "Scenes.Puzzle.main-menu",
         [](App& app) {
             auto* play = shown<PuzzlePlay>(app);
             return play && play->phase() != PlayPhase::playing;
         },
         "Scenes.Puzzle.main-menu",
         [](Ms show_end) {
             return Holds{.button = {{0ms, 2000ms}, {show_end, show_end + 8000ms}},
                          .key = {{0ms, show_end + 8000ms}}};
         }},
        {"jigsaw", "Scenes.Jigsaw.main-menu",
         [](App& app) {
             auto* board = shown<jigsaw::JigsawBoard>(app);
             return board && board->phase() != jigsaw::JigsawBoard::Phase::playing;
         },
         "Scenes.Jigsaw.main-menu",
         [](Ms) {
             return Holds{.button = {}, .key = {{0ms, 10000ms}}};
         }},
        {"memory", kMemoryScene,
         [](App& app) {
             auto* memory = shown<MemoryScene>(app);
             return memory && memory->board() && memory->board()->matched() >= memory->board()->goal();
         },
         "Scenes.landing",
         [](Ms) {
             return Holds{.button = {{0ms, 9000ms}}, .key = {{0ms, 9000ms}}};
         }},
        {"shadow", "Scenes.Shadow.shadow",
         [](App& app) {
             auto* shadow = shown<ShadowScene>(app);
             return shadow && shadow->progress() != ShadowScene::Progress::playing;
         },
         "Scenes.Shadow.main-menu",
         [](Ms show_end) {
             return Holds{.button = {{show_end + 1400ms, show_end + 6900ms}},
                          .key = {{0ms, show_end + 6900ms}}};
         }},
    };
    return all;
}

// One run of the app on a fresh data folder that plays an activity by touch, and the clock at the first step
// at which a given mark (a win reported, a dialog shown) held.
struct Playthrough {
    SoakWorld world;
    std::unique_ptr<drive::Autoplayer> player;
    std::unique_ptr<drive::Finger> finger;
    std::function<bool(App&)> mark;
    std::optional<Ms> marked_at;
    Ms opened_at{};

    Playthrough(const std::string& name, std::uint64_t seed) : world("celebration_" + name, seed) {}
    App& app() { return world.app(); }
    Ms now() { return app().engine.now(); }

    void open(const std::string& scene, std::function<bool(App&)> watched)
    {
        world.open(scene);
        world.expect("wait 600");
        opened_at = now();
        mark = std::move(watched);
        marked_at.reset();
        player = drive::autoplayers().at(scene)(app());
        finger = std::make_unique<drive::Finger>([this]() -> App& { return app(); });
        finger->step_once = [this] {
            app().step();
            if (!marked_at && mark(app())) marked_at = now();
        };
    }
    // Plays on by touch until `enough` holds, the player is done or the longest win has passed.
    void play_until(const std::function<bool()>& enough)
    {
        while (!enough() && now() - opened_at < kLongestWin && player->play(*finger)) {
        }
        if (finger->down()) finger->lift();
    }
    // Opens the activity and plays it until `won` holds; false when it never does.
    bool play_to(const std::string& scene, const std::function<bool(App&)>& won)
    {
        open(scene, won);
        play_until([this] { return marked_at.has_value(); });
        return marked_at.has_value();
    }
    Ms since_mark() { return now() - *marked_at; }
    void wait_until(Ms after_mark)
    {
        const Ms left = after_mark - since_mark();
        if (left > 0ms) world.expect("wait " + std::to_string(left.count()));
    }

    nlohmann::json nodes() { return world.expect("tree")["nodes"]; }
    // The centre of the front-most visible picture of that frame.
    std::optional<Vec2> frame_centre(const std::string& frame)
    {
        std::optional<Vec2> found;
        for (const auto& node : nodes()) {
            if (node.value("frame", "") != frame) continue;
            const auto& b = node["bounds"];
            found =
                Vec2{b[0].get<float>() + b[2].get<float>() / 2, b[1].get<float>() + b[3].get<float>() / 2};
        }
        return found;
    }
    void tap(Vec2 at) { world.expect("tap " + std::to_string(at.x) + " " + std::to_string(at.y)); }
};

enum class Press { button, key };
const char* name_of(Press press)
{
    return press == Press::button ? "the back button" : "the back key";
}

// Presses the back button or the back key; true when that started a change of scene.
bool leads_away(Playthrough& run, Press press, const std::string& context)
{
    const std::string before = run.app().engine.scenes.current();
    if (press == Press::button) {
        const std::optional<Vec2> button = run.frame_centre("button-back");
        EXPECT_TRUE(button) << context << ": no back button on screen";
        if (!button) return false;
        run.tap(*button);
    } else {
        run.world.expect("back");
    }
    run.world.expect("wait 50");
    return run.app().engine.scenes.changing() || run.app().engine.scenes.current() != before;
}

bool held(const std::vector<Span>& spans, Ms at)
{
    return std::any_of(spans.begin(), spans.end(), [at](const Span& s) { return at >= s.from && at < s.to; });
}

// Moments after the win, a little more than half a second apart, none within a quarter second of a span's
// edge, up to a second and a half after the last span ends.
std::vector<Ms> moments(const Holds& holds)
{
    std::vector<Ms> edges;
    for (const auto* spans : {&holds.button, &holds.key}) {
        for (const Span& s : *spans) edges.insert(edges.end(), {s.from, s.to});
    }
    const Ms last = std::max(Ms{8000ms}, *std::max_element(edges.begin(), edges.end()));
    std::vector<Ms> out;
    for (Ms at = 800ms; at <= last + 1500ms; at += 600ms) {
        if (std::none_of(edges.begin(), edges.end(),
                         [at](Ms edge) { return at > edge - 250ms && at < edge + 250ms; }))
            out.push_back(at);
    }
    return out;
}

// Of the moments at which a press leads away, the first, middle and last of each unbroken run of them.
std::vector<Ms> leading_moments(const std::vector<Ms>& all, const std::vector<Span>& spans)
{
    std::vector<Ms> out;
    std::vector<Ms> stretch;
    auto close = [&] {
        if (stretch.empty()) return;
        for (std::size_t i : {std::size_t{0}, stretch.size() / 2, stretch.size() - 1}) {
            if (std::find(out.begin(), out.end(), stretch[i]) == out.end()) out.push_back(stretch[i]);
        }
        stretch.clear();
    };
    for (Ms at : all) {
        if (held(spans, at))
            close();
        else
            stretch.push_back(at);
    }
    close();
    return out;
}

struct PictureCelebration : ::testing::TestWithParam<PictureActivity> {};

// A win played once tells where the character's show ends; the same seed and touches win the same way again,
// so each further run presses at a chosen moment of the same celebration.
TEST_P(PictureCelebration, TheBackButtonAndKeyDoWhatEachMomentAllows)
{
    const PictureActivity& activity = GetParam();
    constexpr std::uint64_t kSeed = 4;
    std::optional<Ms> show_end;
    {
        Playthrough first(activity.name, kSeed);
        ASSERT_TRUE(first.play_to(activity.opens, activity.won)) << activity.name << " was not won";
        first.wait_until(20s);
        for (const auto& h : first.app().audio.heard()) {
            const bool cheer =
                h.file.find("/cheer/") != std::string::npos || h.file.find("aplause") != std::string::npos;
            if (cheer && Ms{h.ms} > *first.marked_at - kMarkLate) {
                show_end = Ms{h.ms} - *first.marked_at - kCheerAfterShow;
                break;
            }
        }
        ASSERT_TRUE(show_end) << activity.name << ": no cheer after the win";
    }
    const Holds holds = activity.holds(*show_end);
    const std::vector<Ms> all = moments(holds);
    for (const Press press : {Press::button, Press::key}) {
        const std::vector<Span>& spans = press == Press::button ? holds.button : holds.key;
        // Every held moment in one run: a press that does nothing leaves the celebration as it was.
        {
            Playthrough run(std::string(activity.name) + "_held", kSeed);
            ASSERT_TRUE(run.play_to(activity.opens, activity.won));
            for (Ms at : all) {
                if (!held(spans, at)) continue;
                run.wait_until(at);
                const std::string context = std::string(activity.name) + ", " + name_of(press) + " at " +
                                            std::to_string(run.since_mark().count()) + " ms after the win";
                ASSERT_FALSE(leads_away(run, press, context)) << context << ": expected to do nothing";
            }
        }
        for (Ms at : leading_moments(all, spans)) {
            Playthrough run(std::string(activity.name) + "_leads", kSeed);
            ASSERT_TRUE(run.play_to(activity.opens, activity.won));
            run.wait_until(at);
            const std::string context = std::string(activity.name) + ", " + name_of(press) + " at " +
                                        std::to_string(run.since_mark().count()) + " ms after the win";
            EXPECT_TRUE(leads_away(run, press, context)) << context << ": expected to lead away";
            run.world.expect("wait 1000");
            EXPECT_EQ(run.app().engine.scenes.current(), activity.back_to) << context;
        }
    }
}

// The balloons of a win, found on screen by their pictures: their mean height, and how many there are.
struct Balloons {
    std::size_t count = 0;
    float mean_y = 0;
};
Balloons balloons(Playthrough& run)
{
    Balloons b;
    for (const auto& node : run.nodes()) {
        if (node.value("picture", "").find("/baloons/") == std::string::npos) continue;
        ++b.count;
        b.mean_y += node["bounds"][1].get<float>();
    }
    if (b.count) b.mean_y /= static_cast<float>(b.count);
    return b;
}

constexpr std::size_t kFewestBalloons = 20;
constexpr float kSlowestFall = 80;  // units a second, for the smallest balloon

// Wins the activity and watches its balloons come down the screen.
void expect_balloons_fall(Playthrough& run, const PictureActivity& activity, const std::string& context)
{
    ASSERT_TRUE(run.play_to(activity.opens, activity.won)) << context << ": not won";
    for (Ms waited = 0ms; run.app().engine.physics.bodies() < kFewestBalloons && waited < 20s;
         waited += 100ms)
        run.world.expect("wait 100");
    ASSERT_GE(run.app().engine.physics.bodies(), kFewestBalloons) << context << ": no balloons";
    run.world.expect("wait 200");
    const Balloons before = balloons(run);
    run.world.expect("wait 1000");
    const Balloons after = balloons(run);
    EXPECT_GE(before.count, kFewestBalloons) << context;
    EXPECT_GE(after.mean_y - before.mean_y, kSlowestFall * 0.8f) << context << ": the balloons do not fall";
}

struct BalloonShower : ::testing::TestWithParam<PictureActivity> {};

// From a fresh app, and again after a visit to every other activity: a picture activity is won in full, a
// mini-game played for a moment. None may leave the world in a state that the next one depends on.
TEST_P(BalloonShower, FallsFromAFreshAppAndAfterEveryOtherActivity)
{
    const PictureActivity& activity = GetParam();
    Playthrough run(std::string("balloons_") + activity.name, 2);
    expect_balloons_fall(run, activity, std::string(activity.name) + " from a fresh app");
    ASSERT_TRUE(run.world.home(activity.name));
    for (const HomeCard& card : kHomeCards) {
        const auto other = std::find_if(
            picture_activities().begin(), picture_activities().end(), [&card](const PictureActivity& a) {
                return std::string(a.back_to) == card.scene || std::string(a.opens) == card.scene;
            });
        if (other != picture_activities().end() && other->name == activity.name) continue;
        const std::string context = std::string(activity.name) + " after " + card.scene;
        if (other != picture_activities().end()) {
            ASSERT_TRUE(run.play_to(other->opens, other->won)) << context;
            run.world.expect("wait 6000", context);
        } else {
            run.world.open(card.scene, context);
            run.world.expect("wait 1500", context);
        }
        ASSERT_TRUE(run.world.home(context));
        expect_balloons_fall(run, activity, context);
        ASSERT_TRUE(run.world.home(context));
    }
}

std::string safe_name(std::string s)
{
    for (char& c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return s;
}

// The mini-games: until the completion dialog stands, the back button and the back key open the pause
// dialog, whose Resume takes the game on; once it stands, its backdrop covers the button, and the key opens
// the pause dialog over it. The presses begin a while before the dialog, in the game's closing celebration.
struct GameCelebration : ::testing::TestWithParam<std::string> {};

constexpr Ms kBeforeDialog = 8s, kAfterDialog = 3500ms, kPressEvery = 900ms, kResumeRisen = 1200ms;

// Whether a game's timed blocker, which its rules start for a stated time, lies over that point (above the
// back button, where it is the back button's).
bool under_timed_blocker(App& app, Vec2 at)
{
    for (const Node* node : app.engine.touch.hit_list(at)) {
        if (dynamic_cast<const SheetButton*>(node)) return false;
        if (dynamic_cast<const Blocker*>(node) && dynamic_cast<const TimedOverlay*>(node->parent()))
            return true;
    }
    return false;
}

bool completion_shown(App& app)
{
    auto* scene = shown<GameScene>(app);
    return scene && scene->game_over();
}

// Presses the back button and the back key in turn, a little under a second apart, playing on between them,
// until the completion dialog has stood for a while.
void press_in_turn(Playthrough& run, const std::string& scene)
{
    int presses_over_dialog = 0;
    for (Press press = Press::button; presses_over_dialog < 4;
         press = press == Press::button ? Press::key : Press::button) {
        ASSERT_LT(run.now() - run.opened_at, kLongestWin) << scene << ": the completion dialog never came";
        auto* game = shown<GameScene>(run.app());
        ASSERT_TRUE(game) << scene << " was left";
        const bool dialog = game->game_over() != nullptr;
        const std::string context =
            scene + ", " + name_of(press) + " " +
            (dialog ? std::to_string(run.since_mark().count()) + " ms after the completion dialog"
                    : "before the completion dialog");
        if (dialog && run.since_mark() >= kAfterDialog) ++presses_over_dialog;
        bool blocked = false;
        if (press == Press::button) {
            const std::optional<Vec2> button = run.frame_centre("button-back");
            ASSERT_TRUE(button) << context << ": no back button on screen";
            blocked = under_timed_blocker(run.app(), *button);
            run.tap(*button);
        } else {
            run.world.expect("back", context);
        }
        run.world.expect("wait 50");
        // A press in the very steps in which the completion dialog came may find either.
        const bool opens = press == Press::key || (!dialog && !blocked);
        if (dialog == (game->game_over() != nullptr)) {
            ASSERT_EQ(game->pause_dialog() != nullptr, opens) << context;
        }
        ASSERT_EQ(run.app().engine.scenes.current(), scene) << context;
        if (game->pause_dialog()) {
            run.world.expect("wait " + std::to_string(kResumeRisen.count()));
            std::optional<Vec2> resume = run.frame_centre("btn-play");
            for (int i = 0; i < 100 && resume && under_timed_blocker(run.app(), *resume); ++i)
                run.world.expect("wait 100");
            if (!dialog && game->game_over()) {
                // The game ended under the pause dialog: the completion dialog covers it, and the back key
                // now leads home, as the pause dialog's Home would.
                run.world.expect("back", context);
                run.world.expect("wait 600");
                EXPECT_EQ(run.app().engine.scenes.current(), "Scenes.landing")
                    << context << ", pressed again over both dialogs";
                return;
            }
            ASSERT_TRUE(resume) << context << ": no Resume";
            run.tap(*resume);
            run.world.expect("wait 50");
            ASSERT_EQ(game->pause_dialog(), nullptr) << context << ": Resume left the pause dialog";
        }
        const Ms until = run.now() + kPressEvery;
        run.play_until([&run, until] { return run.now() >= until; });
        if (run.now() < until) run.world.expect("wait " + std::to_string((until - run.now()).count()));
    }
}

TEST_P(GameCelebration, TheBackButtonAndKeyOpenThePauseUntilTheCompletionDialogStands)
{
    const std::string scene = GetParam();
    constexpr std::uint64_t kSeed = 3;
    Ms dialog_after{};
    {
        Playthrough first(safe_name(scene), kSeed);
        first.open(scene, completion_shown);
        first.play_until([&first] { return first.marked_at.has_value(); });
        ASSERT_TRUE(first.marked_at) << scene << ": no completion dialog";
        dialog_after = *first.marked_at - first.opened_at;
    }
    Playthrough run(safe_name(scene), kSeed);
    run.open(scene, completion_shown);
    run.play_until(
        [&run, dialog_after] { return run.now() - run.opened_at >= dialog_after - kBeforeDialog; });
    press_in_turn(run, scene);
    // Once more, from the moment the completion dialog stands: the game may have ended under a pause dialog.
    Playthrough after(safe_name(scene) + "_after", kSeed);
    after.open(scene, completion_shown);
    after.play_until([&after] { return after.marked_at.has_value(); });
    ASSERT_TRUE(after.marked_at) << scene << ": no completion dialog";
    press_in_turn(after, scene);
}

std::vector<std::string> mini_games()
{
    std::vector<std::string> names;
    for (const HomeCard& card : kHomeCards) {
        const std::string scene = card.scene;
        if (scene.rfind("Scenes.Games.", 0) == 0) names.push_back(scene);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(MiniGames, GameCelebration, ::testing::ValuesIn(mini_games()),
                         [](const auto& info) { return safe_name(info.param); });

std::string activity_name(const ::testing::TestParamInfo<PictureActivity>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureCelebration, ::testing::ValuesIn(picture_activities()),
                         activity_name);
INSTANTIATE_TEST_SUITE_P(Pictures, BalloonShower, ::testing::ValuesIn(picture_activities()), activity_name);

}  // namespace
