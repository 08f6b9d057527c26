// The pancake game played by touch: the order and its stars, the burn clock, the topping slots, the rows
// of plates, cancelled touches and leaving at any moment.
#include "Classes/Games/Pancakes/Game.hpp"
#include "Classes/Games/Pancakes/Kitchen.hpp"
#include "Classes/Games/Pancakes/Make/Cook.hpp"
#include "Classes/Games/Pancakes/Menu.hpp"
#include "Classes/Games/Pancakes/Plates.hpp"
#include "Classes/Games/Pancakes/RecipeStore.hpp"
#include "game_world.hpp"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace zr::testing {
namespace {

using namespace pancakes;

inline constexpr const char* kPancakesScene = "Scenes.Games.Pack2.scene-Pancakes";

// Where a moving piece stands and how it is turned, that long after the touch that set it going.
struct Pose {
    Ms at;
    float x, y, rotation;
};

const Picture& named(const Node& parent, std::string_view name)
{
    for (const auto& child : parent.children())
        if (child->name == name) return dynamic_cast<const Picture&>(*child);
    throw std::logic_error("no picture named " + std::string(name));
}

struct Pancakes : GameWorld {
    Game& game() const { return *dynamic_cast<Game*>(scene()->game()); }
    Recipe placed() const { return read_recipe(app->services.preference, "currentRecipe"); }

    void drag(Vec2 from, Vec2 to, bool cancel = false)
    {
        auto& touch = app->engine.touch;
        touch.press(from);
        app->engine.run_for(50ms);
        for (int i = 1; i <= 20; ++i) {
            touch.move(from + (to - from) * (static_cast<float>(i) / 20));
            app->engine.step();
        }
        if (cancel)
            touch.cancel();
        else
            touch.release(to);
        app->engine.run_for(100ms);
    }
    void drag(const Node& from, const Node& to, bool cancel = false)
    {
        drag(from.screen_bounds().centre(), to.screen_bounds().centre(), cancel);
    }

    // Plays as a child would until `done` holds: the arrow, the batter, the stove (switched on once) and
    // turning the pancake; at the plates it places what `wanted` says for each slot and goes on.
    void play_until(const std::function<bool()>& done, const std::function<bool(int slot)>& wanted = {},
                    Ms limit = 200000ms)
    {
        const Ms end = app->engine.tweens.now() + limit;
        while (!done() && app->engine.tweens.now() < end) {
            if (!scene() || scene()->game_over()) return;
            Game& g = game();
            if (Picture* arrow = g.menu_arrow();
                arrow && arrow->alpha() >= 1 && arrow->has_touch_listeners()) {
                tap(*arrow);
            } else if (Cook* cook = g.cook(); cook && !g.oven()) {
                Step* step = cook->current();
                if (step && !step->used && step->x() == step->tx && step->handle()) {
                    if (step->kind == "flour" || step->kind == "milk" || step->kind == "egg")
                        drag(*step->handle(), *cook->dish->sensor);
                    else
                        tap(*step->handle());
                }
            } else if (Oven* oven = g.oven(); oven && !g.lifted()) {
                const Spatula* spatula = g.spatula();
                if (spatula && spatula->alpha() >= 1) {
                    if (!oven->running && oven->answers() && !switched_) {
                        switched_ = true;
                        tap(oven->knob());
                    } else if (g.armed()) {
                        tap(spatula->picture());
                    }
                }
            } else if (PlatesTable* row = g.plates(); row && row->ready() && !row->leaving()) {
                bool moved = false;
                for (Plate* plate : row->plates()) {
                    const int slot = plate->slot();
                    const bool want =
                        wanted ? wanted(slot) : g.order()[static_cast<std::size_t>(slot - 1)] == 1;
                    if (!want || placed()[static_cast<std::size_t>(slot - 1)] == 1) continue;
                    if (plate->tool()) {
                        auto* honey = dynamic_cast<Honey*>(plate->tool());
                        tap(honey ? static_cast<Node&>(honey->stick())
                                  : dynamic_cast<Maple*>(plate->tool())->bottle());
                        app->engine.run_for(4000ms);
                    } else {
                        drag(*plate->pieces().front(), *g.pancake);
                    }
                    moved = true;
                    break;
                }
                if (!moved && g.next_button().visible()) tap(g.next_button());
            }
            app->engine.run_for(100ms);
        }
    }
    void play_to_plates(int stage = 1)
    {
        play_until(
            [this, stage] {
                PlatesTable* row = game().plates();
                return game().stage() == stage && row && row->ready();
            },
            [](int) { return false; });
    }
    int stars_at_end(const std::function<bool(int)>& wanted = {})
    {
        play_until([this] { return scene()->game_over() != nullptr; }, wanted);
        return scene()->game_over() ? scene()->game_over()->stars() : -1;
    }
    // Runs until `time` after `start` on the app's clock.
    void run_to(Ms start, Ms time)
    {
        const Ms left = start + time - app->engine.tweens.now();
        if (left > 0ms) app->engine.run_for(left);
    }
    // Follows a piece through its motion frame by frame from `start`: each pose at its moment, and each
    // sound first heard at its own (the sounds are counted from here on).
    void expect_poses(const Node& piece, Ms start, const std::vector<Pose>& poses,
                      const std::vector<std::pair<std::string, Ms>>& sounds = {})
    {
        heard_reset();
        std::map<std::string, Ms> first;
        for (const Pose& pose : poses) {
            while (app->engine.tweens.now() < start + pose.at) {
                app->engine.step();
                for (const auto& [file, at] : sounds)
                    if (!first.contains(file) && count_heard(file) > 0)
                        first[file] = app->engine.tweens.now() - start;
            }
            SCOPED_TRACE(pose.at.count());
            EXPECT_NEAR(piece.x(), pose.x, 1);
            EXPECT_NEAR(piece.y(), pose.y, 1);
            EXPECT_NEAR(piece.rotation(), pose.rotation, 1);
        }
        for (const auto& [file, at] : sounds) {
            SCOPED_TRACE(file);
            ASSERT_TRUE(first.contains(file));
            EXPECT_NEAR(first[file].count(), at.count(), 17);
        }
    }
    // Plays on until the batter step of that kind has slid into place.
    Step& batter_step(const std::string& kind)
    {
        play_until([this, &kind] {
            Cook* cook = game().cook();
            Step* step = cook ? cook->current() : nullptr;
            return step && step->kind == kind && step->x() == step->tx;
        });
        return *game().cook()->current();
    }
    void leave()
    {
        back();
        app->engine.run_for(600ms);
        back();
        app->engine.run_for(600ms);
    }
    bool switched_ = false;
};

TEST(PancakeRecipes, MismatchesCountMissingAndExtraToppings)
{
    const Recipe order{1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1};
    struct Case {
        Recipe placed;
        int mismatches;
    };
    for (const Case& c :
         {Case{order, 0}, Case{{}, 6}, Case{{1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1}, 1},
          Case{{0, 1, 0, 0, 0, 1, 1, 1, 0, 0, 1}, 1}, Case{{0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 0}, 11}})
        EXPECT_EQ(compareRecipes(order, c.placed), c.mismatches);
}

// Every order holds two of the first row, one berry, two of the third row and one syrup.
TEST_F(Pancakes, OrdersFollowTheTemplate)
{
    open(kPancakesScene);
    for (int i = 0; i < 6; ++i) {
        auto& card = scene()->view().add<Menu>(app->services);
        const Recipe& r = card.recipe;
        EXPECT_EQ(r[0] + r[1] + r[2], 2);
        EXPECT_EQ(r[3] + r[4] + r[5], 1);
        EXPECT_EQ(r[6] + r[7] + r[8], 2);
        EXPECT_EQ(r[9] + r[10], 1);
        EXPECT_EQ(read_recipe(app->services.preference, "originalRecipe"), r);
        card.remove();
    }
}

// The kitchen's pictures are read from the game's own folder.
TEST_F(Pancakes, ItsPicturesComeFromTheFilesItsKitchenNames)
{
    open(kPancakesScene);
    std::set<std::string> shown;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (const std::string picture = node.info().picture; !picture.empty()) shown.insert(picture);
        for (const auto& child : node.children()) visit(*child);
    };
    app->engine.run_for(7500ms);  // the order card stands, with its arrow
    visit(app->engine.stage);
    for (const char* file :
         {"Assets/Images/Games/burgers/pancakes-menu.png", "Assets/Images/Games/burgers/menu-bg.png",
          "Assets/Images/Games/burgers/arrow.png", "Assets/Images/Games/burgers/counter-board.png"})
        EXPECT_TRUE(shown.contains(file)) << file;
    const bool counter = shown.contains("Assets/Images/Games/burgers/counter.jpg") ||
                         shown.contains("Assets/Images/Games/burgers/counter-top.jpg");
    EXPECT_TRUE(counter);
}

TEST_F(Pancakes, TheOrderMadeByTouchGivesThreeStars)
{
    open(kPancakesScene);
    EXPECT_EQ(stars_at_end(), 3);
    EXPECT_EQ(placed(), game().order());
    EXPECT_GE(count_heard("njam-njam"), 1u);
}

// One extra topping or one missing costs a star; more mistakes leave one.
TEST_F(Pancakes, WrongToppingsCostStars)
{
    struct Case {
        const char* name;
        std::function<bool(const Recipe&, int)> wanted;
        int stars;
    };
    auto ordered = [](const Recipe& o, int slot) { return o[static_cast<std::size_t>(slot - 1)] == 1; };
    auto first_ordered = [](const Recipe& o) {
        return static_cast<int>(std::ranges::find(o, 1) - o.begin()) + 1;
    };
    auto first_unordered = [](const Recipe& o) {
        return static_cast<int>(std::ranges::find(o, 0) - o.begin()) + 1;
    };
    const std::vector<Case> cases{
        {"one extra",
         [=](const Recipe& o, int slot) { return ordered(o, slot) || slot == first_unordered(o); }, 2},
        {"one missing",
         [=](const Recipe& o, int slot) { return ordered(o, slot) && slot != first_ordered(o); }, 2},
        {"nothing", [](const Recipe&, int) { return false; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switched_ = false;
        open(kPancakesScene);
        const int stars = stars_at_end([this, &c](int slot) { return c.wanted(game().order(), slot); });
        EXPECT_EQ(stars, c.stars);
        leave();
    }
}

// Left alone after switching on, the pancake burns at the eleventh tick: one star, four seconds later.
TEST_F(Pancakes, AnUnturnedPancakeBurns)
{
    open(kPancakesScene);
    play_until([this] { return game().oven() && game().oven()->running; });
    ASSERT_TRUE(game().oven());
    // The stove answers 500 ms after the switch, and ticks every second from then.
    app->engine.run_for(500ms + 10500ms);
    EXPECT_FALSE(game().burnt());
    EXPECT_EQ(game().ticks(), 10);
    app->engine.run_for(1000ms);
    EXPECT_TRUE(game().burnt());
    EXPECT_EQ(scene()->game_over(), nullptr);
    tap(game().spatula()->picture());
    app->engine.run_for(4100ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 1);
    EXPECT_FALSE(game().flipped()) << "a burnt pancake cannot be turned";
}

// While the ladle pours, the knob takes no touch; once the spatula lies ready it does.
TEST_F(Pancakes, TheKnobWaitsForTheSpatula)
{
    open(kPancakesScene);
    play_until([this] { return game().oven() && game().raw_pancake(); });
    ASSERT_EQ(game().spatula(), nullptr);
    tap(game().oven()->knob());
    app->engine.run_for(600ms);
    EXPECT_FALSE(game().oven()->running);
    EXPECT_EQ(game().clock(), nullptr);
    play_until([this] { return game().spatula() && game().spatula()->alpha() >= 1; }, {}, 5000ms);
    tap(game().oven()->knob());
    app->engine.run_for(600ms);
    EXPECT_TRUE(game().oven()->running);
    EXPECT_NE(game().clock(), nullptr);
}

// The sugar spoon goes over the sugar, then tilts, then "sugar" sounds, then it dips: one after another.
TEST_F(Pancakes, TheSugarSpoonMovesThenTiltsThenDips)
{
    open(kPancakesScene);
    Step& sugar = batter_step("sugar");
    const Picture& spoon = *sugar.handle();
    const float x = spoon.x() + 30;
    const float bowl = named(sugar, "sugar").height();
    const float y = -bowl / 2 - spoon.height() / 2 - 10;
    const Ms start = app->engine.tweens.now();
    tap(spoon);
    expect_poses(spoon, start,
                 {{500ms, x, y, 0},
                  {750ms, x, y, -10},
                  {1000ms, x, y, -20},
                  {1500ms, x - 10, y + 5, -20},
                  {3100ms, x - 10, bowl + named(sugar, "sugar-spoon").height(), 0}},  // back, emptied
                 {{"sugar.mp3", 1000ms}, {"spun-fillup", 2500ms}});
}

// The tools come to the middle of the content area; the ladle, full, rises 200 out of the bowl and stays
// with the game there, its group at that middle.
TEST_F(Pancakes, TheToolsComeToTheContentCentre)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(width);
        use_screen(width, height);
        switched_ = false;
        open(kPancakesScene);
        const Layout& layout = app->services.layout;
        const float cx = layout.nominal_width / 2, cy = layout.nominal_height / 2;
        std::set<std::string> seen;
        play_until([&] {
            if (Cook* cook = game().cook(); cook && !cook->ladle)
                if (Step* step = cook->current(); step && !seen.contains(step->kind)) {
                    seen.insert(step->kind);
                    EXPECT_FLOAT_EQ(step->tx, cx + (step->kind == "wisk" ? step->width() / 2 : 0))
                        << step->kind;
                }
            return game().oven() && game().raw_pancake();
        });
        EXPECT_EQ(seen.size(), Cook::kSteps.size());
        ASSERT_NE(game().cook(), nullptr);
        const Step& ladle = *game().cook()->ladle;
        EXPECT_EQ(ladle.parent(), &game());
        EXPECT_FLOAT_EQ(ladle.x(), cx);
        EXPECT_FLOAT_EQ(ladle.y(), cy);
        EXPECT_FLOAT_EQ(ladle.handle()->x(), 70);
        EXPECT_FLOAT_EQ(ladle.handle()->y(), -200);
    }
}

// After the turn, the armed spatula goes under the pancake and lifts it: both rise to the spatula's height
// less 150; then the stove slides away, and 1500 ms after it has gone the cooked pancake comes in where the
// lift left the raw one, on the content centre.
TEST_F(Pancakes, TheLiftTakesThePancakeUpToTheSpatulaThenTheStoveGoes)
{
    open(kPancakesScene);
    play_until([this] { return game().flipped() && game().armed(); });
    ASSERT_TRUE(game().armed());
    const Spatula& spatula = *game().spatula();
    const Oven& stove = *game().oven();
    const float stove_x = stove.x();
    const Rect aim = game().spatula_aim()->screen_bounds();
    const float x = aim.x + spatula.length() / 2, low = aim.y - 25, up = low - 35 - 150;
    const Ms start = app->engine.tweens.now();
    tap(spatula.picture());
    EXPECT_TRUE(game().lifted());
    expect_poses(spatula, start,
                 {{1200ms, x, spatula.y(), -115},
                  {1700ms, x, low, -115},
                  {1775ms, x, low, -115},
                  {2110ms, x, low - 35, -115}});  // the lift follows at 2125
    run_to(start, 2615ms);
    ASSERT_NE(game().oven(), nullptr);
    EXPECT_FLOAT_EQ(stove.x(), stove_x) << "the stove waits for the lift";
    expect_poses(spatula, start, {{2700ms, x, up, -115}}, {{"stove-swipe-out", 2625ms}});
    ASSERT_NE(game().raw_pancake(), nullptr);
    EXPECT_NEAR(game().raw_pancake()->y(), up, 1);
    run_to(start, 3150ms);
    EXPECT_EQ(game().oven(), nullptr);
    run_to(start, 4600ms);
    EXPECT_EQ(game().cooked_pancake(), nullptr);
    run_to(start, 4650ms);
    ASSERT_NE(game().cooked_pancake(), nullptr);
    const Pancake& cooked = *game().cooked_pancake();
    const float cx = app->services.layout.nominal_width / 2;
    EXPECT_FLOAT_EQ(cooked.x(), cx - cooked.width() / 2);
    EXPECT_NEAR(cooked.y(), up, 20) << "it starts its drop from where the lift left it";
    const Rect target = game().pancake->screen_bounds();
    EXPECT_FLOAT_EQ(target.x + target.w / 2, cx) << "the topping target lies on the pancake";
}

// The honey stick rises over its pot, then tilts, then dips, one after another.
TEST_F(Pancakes, TheHoneyStickMovesThenTiltsThenDips)
{
    open(kPancakesScene);
    play_to_plates(4);
    auto* honey = dynamic_cast<Honey*>(game().plates()->plates().front()->tool());
    ASSERT_NE(honey, nullptr);
    const Picture& stick = honey->stick();
    const float x = stick.x() + 30;
    const float y = -named(*honey, "p-honey-oppen").height() / 2 - stick.height();
    const Ms start = app->engine.tweens.now();
    tap(stick);
    expect_poses(
        stick, start,
        {{500ms, x, y, 35}, {750ms, x, y, 12.5f}, {1000ms, x, y, -10}, {1500ms, x - 10, y + 5, -10}});
}

// Touching the spatula brings the pancake over it, but the burn clock stays over the pancake and its steam.
TEST_F(Pancakes, TheClockStaysInFrontOfThePancake)
{
    open(kPancakesScene);
    play_until([this] { return game().oven() && game().oven()->running; });
    app->engine.run_for(600ms);  // the clock comes as the stove answers
    const auto drawn_at = [this](const Node* node) {
        const auto& children = game().children();
        return std::find_if(children.begin(), children.end(),
                            [node](const auto& c) { return c.get() == node; }) -
               children.begin();
    };
    ASSERT_NE(game().clock(), nullptr);
    EXPECT_GT(drawn_at(game().clock()), drawn_at(game().raw_pancake()));
    tap(game().spatula()->picture());  // not armed yet: only the pancake comes forward
    EXPECT_GT(drawn_at(game().clock()), drawn_at(game().raw_pancake()));
    play_until([this] { return game().flipped(); });
    ASSERT_TRUE(game().flipped());
    EXPECT_GT(drawn_at(game().clock()), drawn_at(game().raw_pancake()));
}

// Switched off, the clock holds; switched on again it goes on from where it stood.
TEST_F(Pancakes, TheClockCountsOnlyStoveTime)
{
    open(kPancakesScene);
    play_until([this] { return game().oven() && game().oven()->running; });
    app->engine.run_for(3600ms);
    EXPECT_EQ(game().ticks(), 3);
    tap(game().oven()->knob());
    app->engine.run_for(5000ms);
    EXPECT_FALSE(game().timer_running());
    EXPECT_EQ(game().ticks(), 3);
    tap(game().oven()->knob());
    app->engine.run_for(600ms + 2000ms);
    EXPECT_EQ(game().ticks(), 5);
    EXPECT_TRUE(game().armed());
}

// A slot stays filled while any piece of its plate lies on the pancake.
TEST_F(Pancakes, TakingOneOfTwoPiecesOffKeepsTheSlot)
{
    open(kPancakesScene);
    play_to_plates();
    Plate& plate = *game().plates()->plates().front();
    const auto slot = static_cast<std::size_t>(plate.slot() - 1);
    Piece& first = *plate.pieces()[0];
    Piece& second = *plate.pieces()[1];
    drag(first, *game().pancake);
    drag(second.screen_bounds().centre(), game().pancake->screen_bounds().centre() + Vec2{40, 0});
    ASSERT_TRUE(first.on_pancake && second.on_pancake);
    EXPECT_EQ(placed()[slot], 1);
    tap(first);  // a tap on a placed piece takes it home
    EXPECT_FALSE(first.on_pancake);
    EXPECT_EQ(first.parent(), &plate);
    EXPECT_EQ(placed()[slot], 1) << "the other piece still lies there";
    drag(second.screen_bounds().centre(), Vec2{20, 300});
    EXPECT_EQ(placed()[slot], 0);
}

// A cancelled touch is a failed drop: the piece goes back and nothing is placed. The same holds for the
// batter tools.
TEST_F(Pancakes, ACancelledTouchDropsNothing)
{
    open(kPancakesScene);
    play_until([this] {
        Cook* cook = game().cook();
        return cook && cook->current() && cook->current()->x() == cook->current()->tx;
    });
    Cook& cook = *game().cook();
    Step& flour = *cook.current();
    const Vec2 home = flour.handle()->position();
    const Vec2 bag = flour.handle()->screen_bounds().centre();
    drag(bag, Vec2{20, bag.y}, true);
    EXPECT_FALSE(flour.used);
    EXPECT_EQ(flour.handle()->position().x, home.x);
    EXPECT_TRUE(flour.handle()->visible());

    play_to_plates();
    Plate& plate = *game().plates()->plates().front();
    Piece& piece = *plate.pieces()[0];
    const Vec2 start = piece.position();
    drag(piece, *game().pancake, true);
    EXPECT_FALSE(piece.on_pancake);
    EXPECT_EQ(piece.position().x, start.x);
    EXPECT_EQ(placed()[static_cast<std::size_t>(plate.slot() - 1)], 0);
}

// Once the arrow is pressed, the row on its way out takes no touches.
TEST_F(Pancakes, APlateRowSlidingOutTakesNoTouches)
{
    open(kPancakesScene);
    play_to_plates();
    PlatesTable& row = *game().plates();
    Piece& piece = *row.plates().front()->pieces()[0];
    const Vec2 at = piece.screen_bounds().centre();
    tap(game().next_button());
    ASSERT_TRUE(row.leaving());
    drag(at, game().pancake->screen_bounds().centre());
    EXPECT_FALSE(piece.on_pancake);
    EXPECT_EQ(placed(), Recipe{});
}

// The plates of one game take the slots 1 to 11 in order, and each stage's row shows the right toppings.
TEST_F(Pancakes, PlatesTakeTheSlotsInOrder)
{
    open(kPancakesScene);
    int expected = 1;
    for (int stage = 1; stage <= 4; ++stage) {
        play_to_plates(stage);
        for (Plate* plate : game().plates()->plates()) EXPECT_EQ(plate->slot(), expected++);
        tap(game().next_button());
    }
    EXPECT_EQ(expected, 12);
}

// Leaving at any moment ends the game's clock and waits with its scene: nothing acts on the next screen.
TEST_F(Pancakes, LeavingMidGameLeavesNothing)
{
    struct Case {
        const char* name;
        std::function<bool(Game&)> at;
        Ms into;
    };
    const std::vector<Case> cases{
        {"order card", [](Game& g) { return g.menu() != nullptr; }, 500ms},
        {"batter", [](Game& g) { return g.cook() && g.cook()->index() == 1 && g.cook()->current()->used; },
         300ms},
        {"cooking", [](Game& g) { return g.oven() && g.oven()->running; }, 3000ms},
        {"burning", [](Game& g) { return g.oven() && g.oven()->running; }, 12000ms},
        {"finish", [](Game& g) { return g.finished(); }, 500ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switched_ = false;
        const std::size_t fresh_nodes = app->engine.stage.node_count();
        open(kPancakesScene);
        play_until([this, &c] { return c.at(game()); });
        ASSERT_TRUE(c.at(game()));
        app->engine.run_for(c.into);
        leave();
        EXPECT_EQ(current(), "Scenes.landing");
        EXPECT_EQ(app->overlays.live(), 0u);
        EXPECT_EQ(app->engine.timers.live(), 0u) << "the burn clock ends with the scene";
        app->engine.run_for(15000ms);
        EXPECT_EQ(current(), "Scenes.landing");
        EXPECT_EQ(app->engine.tweens.live(), 0u);
        EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
    }
}

// The pancake cooks on under the pause dialog, and Replay during the fade is taken once.
TEST_F(Pancakes, RunsOnUnderThePauseDialogAndReplaysOnce)
{
    open(kPancakesScene);
    play_until([this] { return game().oven() && game().oven()->running; });
    const int ticks = game().ticks();
    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    app->engine.run_for(3000ms);
    EXPECT_GT(game().ticks(), ticks);
    games::PauseDialog& dialog = *scene()->pause_dialog();
    app->engine.run_for(1000ms);
    tap(*dialog.button(games::DialogSection::Replay));
    app->engine.run_for(100ms);
    tap(*dialog.button(games::DialogSection::Replay));
    app->engine.run_for(3000ms);
    EXPECT_EQ(current(), kPancakesScene);
    EXPECT_EQ(game().stage(), 1);
    EXPECT_EQ(game().oven(), nullptr) << "a fresh game";
}

}  // namespace
}  // namespace zr::testing
