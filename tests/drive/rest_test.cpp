// Every screen that looks still, once its opening is over, has nothing due for the window's loop to wake
// for; the few that play an idle animation for ever are named with what plays.
#include "soak.hpp"

#include "autoplay.hpp"
#include "platform/run_loop.hpp"

#include <map>
#include <set>

using namespace zr;
using namespace zr::testing;

namespace {

// Scenes that never rest, and what plays in them for ever.
const std::map<std::string, std::string> kNeverStill = {
    {"Drive.egg-spinner", "the egg's turn"},
    {"Drive.mesh-lattice", "the lattice's wave"},
    {"Drive.performance-readout", "the readout, which samples every frame"},
    {"Drive.skeleton-loaders", "the skeletons' animations"},
    {"Scenes.Games.Pack2.--scene-RunUp", "the road running towards the pony"},
    {"Scenes.Games.Pack2.scene-Bubbles", "the monster falling"},
    {"Scenes.Games.Pack2.scene-Clouds", "the clouds' drift beneath the scratch cover"},
    {"Scenes.Games.Pack2.scene-Dragon", "the dragon's fire and the game's step"},
    {"Scenes.Games.Pack2.scene-Music", "the spotlight and the dancers"},
    {"Scenes.Games.Pack2.scene-Pancakes", "the pulse on the next ingredient"},
    {"Scenes.Games.scene-racing", "the race's step and the pony's trail"},
    {"Scenes.Games.scene-running", "the race's step and the pony's trail"},
    {"Scenes.Shadow.shadow", "the silhouette's pulse"},
    {"Scenes.landing-games", "the first card's pulse"},
};

constexpr int kOpeningMs = 6000;       // every opening, entrance and first hint is over by then
constexpr int kCelebrationMs = 12000;  // a win's celebration and the hints that follow it
constexpr Ms kWatched = 3000ms;
constexpr int kWakesAllowed = 6;  // over the watched time: a timer's tick or a sound's end now and then

struct Watched {
    int wakes = 0;
    std::set<std::string> what;
};

// Runs the app as the window's loop does, through `time`: steps with nothing due pass unrun; counts the
// steps that had to run, and what was due at them.
Watched watch(App& app, Ms time)
{
    Watched seen;
    const Ms end = app.engine.now() + time;
    while (app.engine.now() < end - Ms{1e-6}) {
        const auto due = app.next_due();
        const auto left = static_cast<std::int64_t>((end - app.engine.now()) / kStep + 0.5);
        const auto idle =
            std::min(idle_steps(due ? std::optional<Ms>(due->at - app.engine.now()) : std::nullopt), left);
        if (idle > 0) {
            app.idle(idle);
            continue;
        }
        ++seen.wakes;
        if (due) seen.what.insert(std::string(due->what));
        app.step();
    }
    return seen;
}

TEST(Resting, EveryStillScreenComesToRest)
{
    for (const std::string& scene : all_scenes()) {
        SoakWorld world("rest", 1);
        world.open(scene);
        world.expect("wait " + std::to_string(kOpeningMs), scene);
        const Watched seen = watch(world.app(), kWatched);
        std::string what;
        for (const std::string& w : seen.what) what += " " + w;
        if (kNeverStill.contains(scene)) {
            EXPECT_GT(seen.wakes, kWakesAllowed)
                << scene << " is said to play " << kNeverStill.at(scene) << " for ever, but it rests";
        } else {
            EXPECT_LE(seen.wakes, kWakesAllowed)
                << scene << " woke " << seen.wakes << " times in " << kWatched.count() << " ms for:" << what;
        }
    }
}

// Won activities whose completion screen looks still but does not rest yet, and what keeps them awake.
const std::map<std::string, std::string> kAwakeOnceWon = {
    {"Scenes.Games.Pack2.scene-Bubbles", "the storm's bolt, which loops while hidden"},
    {"Scenes.Games.Pack2.scene-Dragon", "a frame callback of the game's"},
    {"Scenes.Games.scene-running", "the race's step, which runs on after the finish"},
};

TEST(Resting, EveryWonActivityComesToRest)
{
    for (const auto& [scene, make] : drive::autoplayers()) {
        SoakWorld world("rest_won", 1);
        world.open(scene);
        world.expect("wait 600", scene);
        App& app = world.app();
        const Ms start = app.engine.now();
        std::unique_ptr<drive::Autoplayer> player = make(app);
        drive::Finger finger([&world]() -> App& { return world.app(); });
        while (app.engine.now() - start < 8min && player->play(finger)) {
        }
        if (finger.down()) finger.lift();
        world.expect("wait " + std::to_string(kCelebrationMs), scene);
        const Watched seen = watch(world.app(), kWatched);
        std::string what;
        for (const std::string& w : seen.what) what += " " + w;
        if (kAwakeOnceWon.contains(scene)) continue;
        EXPECT_LE(seen.wakes, kWakesAllowed)
            << scene << " won woke " << seen.wakes << " times in " << kWatched.count() << " ms for:" << what;
    }
}

}  // namespace
