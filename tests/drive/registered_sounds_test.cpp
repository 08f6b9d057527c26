// The sound registry over a whole run: a name an activity registers plays that activity's file everywhere,
// for the rest of the run, whatever was visited before or after and however soon.
#include "soak.hpp"

#include "Scenes/landing.hpp"
#include "app/scenes.hpp"

#include <map>
#include <ranges>
#include <string>
#include <vector>

using namespace zr;
using namespace zr::testing;

namespace {

constexpr const char* kRace = "Scenes.Games.scene-running";
constexpr const char* kFeeding = "Scenes.Games.scene-feeding";
constexpr const char* kWashing = "Scenes.Games.scene-cleaning";
constexpr const char* kClouds = "Scenes.Games.Pack2.scene-Clouds";
constexpr const char* kDressUp = "Scenes.Games.Pack2.scene-DressUp";
constexpr const char* kJumpUp = "Scenes.Games.Pack2.scene-JumpUp";
constexpr const char* kColour = "Scenes.Games.Pack2.scene-Color";
constexpr const char* kBubbles = "Scenes.Games.Pack2.scene-Bubbles";

// The names that an activity registers again, over start-up's or another activity's, with its file.
struct Replacement {
    const char* scene;
    const char* name;
    const char* file;
};
constexpr Replacement kReplacements[] = {
    {kRace, "star", "Assets/Ziroza/Games/Running/Sounds/star.mp3"},
    {kBubbles, "star", "Assets/Images/Games/Bubbles/Sounds/star.mp3"},
    {kColour, "star", "Assets/Images/Games/Color/Sounds/star.mp3"},
    {kWashing, "bubble-pop", "Assets/Ziroza/Games/Cleaning/Sounds/bubble-pop.mp3"},
    {kDressUp, "aplauz", "Assets/Sounds/aplauz.mp3"},
    {kJumpUp, "aplauz", "Assets/Images/Games/JumpUp/Sounds/aplauz.mp3"},
    {kDressUp, "wrong-placed", "Assets/Images/Games/dressup/Sounds/wrong-placed.mp3"},
    {kClouds, "wrong-placed", "Assets/Images/Games/Clouds/Sounds/wrong-placed.mp3"},
};

// What each name should play after these visits: start-up's file, unless an activity visited registered the
// name since; then the file of the last one.
std::map<std::string, std::string> expected_after(const std::vector<std::string>& visits)
{
    std::map<std::string, std::string> files = shared_effects();
    for (const std::string& scene : visits) {
        for (const Replacement& r : kReplacements) {
            if (scene == r.scene) files[r.name] = r.file;
        }
    }
    return files;
}

std::vector<std::string> every_card(bool reversed)
{
    std::vector<std::string> scenes;
    for (const HomeCard& card : kHomeCards) scenes.emplace_back(card.scene);
    if (reversed) std::ranges::reverse(scenes);
    return scenes;
}

// The files heard since the last call, by the names the app gave them.
std::vector<std::string> heard(SoakWorld& world)
{
    std::vector<std::string> files;
    const nlohmann::json answer = world.expect("heard");
    for (const auto& sound : answer["sounds"]) files.push_back(sound["file"]);
    return files;
}

// Goes home and waits until the scene left behind has been let go.
void home(SoakWorld& world, const std::string& left)
{
    ASSERT_TRUE(world.home(left));
    world.expect("wait 1000", left);
    ASSERT_FALSE(world.app().engine.scenes.holds(left)) << left;
}

TEST(RegisteredSounds, EveryNamePlaysTheFileOfItsLastRegistrationAfterAnyVisits)
{
    struct Case {
        const char* what;
        std::vector<std::string> visits;
    };
    const Case cases[] = {
        {"a fresh run", {}},
        {"a race opened at once", {kRace}},
        {"the race, then the colours", {kRace, kColour}},
        {"the colours, the bubbles, then the race", {kColour, kBubbles, kRace}},
        {"washing, then dress-up, then jump-up", {kWashing, kDressUp, kJumpUp}},
        {"jump-up, clouds, then dress-up", {kJumpUp, kClouds, kDressUp}},
        {"dress-up, then clouds", {kDressUp, kClouds}},
        {"every card in order", every_card(false)},
        {"every card backwards", every_card(true)},
    };
    for (const Case& c : cases) {
        SoakWorld world("registered_sounds", 4);
        for (std::size_t i = 0; i < c.visits.size(); ++i) {
            const std::string& scene = c.visits[i];
            // The first opens at once, before start-up has decoded all of its effects.
            if (i == 0) {
                EXPECT_TRUE(world.app().sound_controls.waiting()) << c.what;
            }
            world.open(scene, c.what);
            world.expect("wait 1500", c.what);
            home(world, scene);
        }
        heard(world);
        for (const auto& [name, file] : expected_after(c.visits)) {
            world.app().sound_controls.play_effect(name);
            EXPECT_EQ(heard(world), std::vector<std::string>{file}) << c.what << ": \"" << name << "\"";
        }
    }
}

// The completion dialog plays "star" for each star it fills: after a race, the race's star.
TEST(RegisteredSounds, TheCompletionDialogOfALaterGamePlaysTheRacesStar)
{
    SoakWorld world("registered_star", 2);
    ASSERT_TRUE(world.app().sound_controls.waiting());
    world.open(kRace);
    world.expect("wait 1500");
    home(world, kRace);
    world.open(kFeeding);
    world.expect("wait 600");
    heard(world);
    const nlohmann::json finished = world.expect("finish");
    ASSERT_GE(finished.value("stars", 0), 1) << finished.dump();
    world.expect("wait 3000");
    std::vector<std::string> files = heard(world);
    const auto count = [&](const std::string& file) { return std::ranges::count(files, file); };
    EXPECT_GE(count("Assets/Ziroza/Games/Running/Sounds/star.mp3"), finished["stars"].get<long>());
    EXPECT_EQ(count("Assets/Ziroza/Games/Sounds/star.mp3"), 0);
}

}  // namespace
