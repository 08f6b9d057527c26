// The music game by touch: the tunes, playing them back, wrong keys and stars, presses that must not count,
// the idle reminder, and leaving or replaying at any moment.
#include "game_world.hpp"

#include "Classes/Games/Music/Config.hpp"
#include "Classes/Games/Music/Game.hpp"
#include "Classes/Games/Music/Keyboard.hpp"
#include "Classes/Games/Music/Ponny.hpp"
#include "Classes/Util/Overlay.hpp"

#include "app/scenes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zr::testing {
namespace {

using music::MusicPhase;

inline constexpr const char* kMusicScene = "Scenes.Games.Pack2.scene-Music";

struct Music : GameWorld {
    std::vector<GameEndEvent> ends;

    void play()
    {
        open(kMusicScene);
        game().ended.connect(game(), [this](const GameEndEvent& e) { ends.push_back(e); });
    }
    void replay()
    {
        app.reset();
        SetUp();
        ends.clear();
        play();
    }
    music::Game& game() const { return *dynamic_cast<music::Game*>(scene()->game()); }
    Vec2 key_at(int index) const { return game().keyboard().key(index).picture().screen_bounds().centre(); }
    // Steps until the game asks for the child's turn (or `limit` passes).
    bool run_to_listening(Ms limit = 20000ms)
    {
        for (Ms t{}; t < limit; t += Ms(1000.0 / 60)) {
            if (game().phase() == MusicPhase::listening) return true;
            app->engine.step();
        }
        return false;
    }
    void press_key(int index)
    {
        app->engine.touch.press(key_at(index));
        app->engine.run_for(100ms);
        app->engine.touch.release(key_at(index));
        app->engine.run_for(300ms);
    }
    // Plays the current tune back, with a wrong key first at the given position if asked.
    void play_back(std::optional<std::size_t> wrong_at = std::nullopt)
    {
        ASSERT_TRUE(run_to_listening());
        const std::vector<int> tune = game().tune();
        for (std::size_t i = 0; i < tune.size(); ++i) {
            if (wrong_at == i) {
                press_key(tune[i] == 1 ? 2 : 1);
                ASSERT_TRUE(run_to_listening());
                return play_back();
            }
            press_key(tune[i]);
        }
    }
    std::size_t heard_note(int k) { return count_heard(fmt::format("note-{}.mp3", k)); }
};

TEST(MusicLayout, ProfileByScreenShape)
{
    struct Case {
        double ratio;
        float scale;
    };
    for (const Case c : {Case{1.3, 0.9f}, Case{1.5, 0.9f}, Case{2.0, 0.9f}, Case{2.1, 1.0f}})
        EXPECT_EQ(music::profile_for(c.ratio).stageScale, c.scale) << c.ratio;
    EXPECT_EQ(&music::profile_for(1.49), &music::kTablet);
    EXPECT_EQ(&music::profile_for(2.0), &music::kBetween);
}

TEST_F(Music, FiveTunesOfTwoToSixDistinctKeysPlayedBackWinThreeStars)
{
    play();
    std::vector<int> last;
    int extended = 0;  // levels whose tune only adds a key to the one before: the keys were not reshuffled
    for (int level = 1; level <= 5; ++level) {
        ASSERT_TRUE(run_to_listening());
        EXPECT_EQ(game().level(), level);
        const std::vector<int> tune = game().tune();
        EXPECT_EQ(tune.size(), static_cast<std::size_t>(level + 1));
        EXPECT_EQ(std::set<int>(tune.begin(), tune.end()).size(), tune.size()) << "a key twice";
        if (!last.empty() && std::equal(last.begin(), last.end(), tune.begin())) ++extended;
        last = tune;
        play_back();
    }
    EXPECT_LT(extended, 4);
    app->engine.run_for(1100ms);  // to the cheer
    EXPECT_EQ(game().phase(), MusicPhase::won);
    app->engine.run_for(4000ms);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].name, GameEnd::onGameOver);
    EXPECT_EQ(ends[0].stars, 3);
    EXPECT_EQ(count_heard("well-done.mp3"), 1u);
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 3);
}

TEST_F(Music, WrongKeysCostStarsOverTheWholeGame)
{
    struct Case {
        std::array<std::optional<std::size_t>, 5> wrong_at;  // by level: where a wrong key goes
        int stars;
    };
    const std::array<Case, 3> cases{{{{std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt}, 2},
                                     {{1, std::nullopt, std::nullopt, 2, std::nullopt}, 1},
                                     {{0, 0, 0, std::nullopt, std::nullopt}, 1}}};
    for (const Case& c : cases) {
        replay();
        for (const auto& wrong : c.wrong_at) play_back(wrong);
        app->engine.run_for(5100ms);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].stars, c.stars);
    }
}

TEST_F(Music, WrongFirstKeyCountsOnceAndTheSameTuneComesAgain)
{
    play();
    ASSERT_TRUE(run_to_listening());
    const std::vector<int> tune = game().tune();
    const int wrong = tune[0] == 1 ? 2 : 1;
    press_key(wrong);
    EXPECT_EQ(game().wrong_presses(), 1);
    EXPECT_EQ(game().phase(), MusicPhase::wrong);
    press_key(tune[0]);  // swallowed by the wait
    EXPECT_EQ(game().wrong_presses(), 1);
    app->engine.run_for(400ms);
    EXPECT_EQ(game().pony().mode(), "no");
    EXPECT_EQ(count_heard("pony-sad.mp3"), 1u);
    ASSERT_TRUE(run_to_listening());
    EXPECT_EQ(game().tune(), tune);
    EXPECT_TRUE(game().input().empty());
    EXPECT_EQ(game().level(), 1);
}

TEST_F(Music, KeysTakeNothingWhileTheTunePlays)
{
    play();
    app->engine.run_for(2600ms);  // the pony is in the tune's first hops
    ASSERT_EQ(game().phase(), MusicPhase::tune);
    const std::vector<int> tune = game().tune();
    for (int k = 1; k <= 9; ++k) {
        if (std::ranges::find(tune, k) != tune.end()) continue;
        app->engine.touch.press(key_at(k));
        app->engine.run_for(50ms);
        EXPECT_FALSE(game().keyboard().key(k).glowing()) << k;
        app->engine.touch.release(key_at(k));
        app->engine.run_for(50ms);
        EXPECT_EQ(heard_note(k), 0u) << k;
    }
    EXPECT_TRUE(game().input().empty());
    EXPECT_EQ(game().wrong_presses(), 0);
}

TEST_F(Music, OnlyAPressIsJudgedAndOnlyAtItsOwnRelease)
{
    play();
    ASSERT_TRUE(run_to_listening());
    const std::vector<int> tune = game().tune();
    const int other = tune[0] == 9 ? 8 : 9;
    // A touch that starts off the keys and ends on one is no press.
    app->engine.touch.press({5, app->services.layout.H - 5});
    app->engine.touch.move(key_at(other));
    app->engine.touch.release(key_at(other));
    app->engine.run_for(100ms);
    EXPECT_EQ(game().wrong_presses(), 0);
    EXPECT_TRUE(game().input().empty());
    // A press slid off its key and let go elsewhere is judged once, as the key it pressed.
    app->engine.touch.press(key_at(tune[0]));
    app->engine.touch.move(key_at(other));
    app->engine.touch.release(key_at(other));
    app->engine.run_for(100ms);
    EXPECT_EQ(game().wrong_presses(), 0);
    EXPECT_EQ(game().input(), std::vector<int>{tune[0]});
    EXPECT_FALSE(game().keyboard().key(tune[0]).glowing());
    // A cancelled press is taken back.
    app->engine.touch.press(key_at(other));
    app->engine.touch.cancel();
    app->engine.run_for(100ms);
    EXPECT_EQ(game().input(), std::vector<int>{tune[0]});
    EXPECT_FALSE(game().keyboard().key(other).glowing());
    EXPECT_EQ(game().wrong_presses(), 0);
}

TEST_F(Music, NoKeyIsTakenOnceTheLastTuneIsDone)
{
    play();
    for (int level = 1; level <= 5; ++level) play_back();
    app->engine.run_for(1100ms);
    ASSERT_EQ(game().phase(), MusicPhase::won);
    app->engine.run_for(3000ms);  // past the last blocking wait, before the end
    ASSERT_TRUE(ends.empty());
    const int key = game().tune()[0];
    const std::size_t heard = heard_note(key);
    press_key(game().tune()[0] == 1 ? 2 : 1);
    press_key(key);
    EXPECT_EQ(heard_note(key), heard);
    EXPECT_EQ(game().wrong_presses(), 0);
    app->engine.run_for(1000ms);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].stars, 3);
}

TEST_F(Music, IdleReminderSoundsOnceAndNotAfterAKeyInThatLevel)
{
    play();
    ASSERT_TRUE(run_to_listening());
    app->engine.run_for(2100ms);
    EXPECT_EQ(count_heard("pony-fart-"), 1u);
    app->engine.run_for(3000ms);
    EXPECT_EQ(count_heard("pony-fart-"), 1u);
    const std::vector<int> tune = game().tune();
    press_key(tune[0] == 1 ? 2 : 1);  // a touched key, and a wrong one: the tune again
    ASSERT_TRUE(run_to_listening());
    app->engine.run_for(2500ms);
    EXPECT_EQ(count_heard("pony-fart-"), 1u) << "not again in the same level";
    for (int k : tune) press_key(k);
    ASSERT_TRUE(run_to_listening());
    app->engine.run_for(2100ms);
    EXPECT_EQ(count_heard("pony-fart-"), 2u) << "a new level can remind again";
}

// Leaving by the back key (pause, then home) during the blocking waits after a wrong key and before the
// end: nothing of the game sounds, blocks or acts on the home screen.
TEST_F(Music, LeavingDuringAWaitLeavesNothingActing)
{
    for (const bool at_the_end : {false, true}) {
        replay();
        if (at_the_end) {
            for (int level = 1; level <= 5; ++level) play_back();
            app->engine.run_for(1100ms);  // the final wait has begun
        } else {
            ASSERT_TRUE(run_to_listening());
            press_key(game().tune()[0] == 1 ? 2 : 1);  // the tune comes again after a blocking wait
        }
        back();
        app->engine.run_for(600ms);
        back();  // home from the pause dialog
        const std::size_t notes = count_heard("note-"), cheers = count_heard("well-done.mp3");
        app->engine.run_for(6000ms);
        ASSERT_EQ(current(), kHomeScene);
        EXPECT_EQ(count_heard("note-"), notes);
        EXPECT_EQ(count_heard("well-done.mp3"), cheers);
        EXPECT_EQ(cheers, 0u);
        EXPECT_TRUE(ends.empty());
        EXPECT_EQ(app->services.overlays.live(), 0u);
        EXPECT_EQ(app->engine.timers.live(), 0u);
        EXPECT_EQ(app->engine.tweens.live(), 0u);
    }
}

TEST_F(Music, ReplayFromTheEndBuildsOneFreshGame)
{
    play();
    for (int level = 1; level <= 5; ++level) play_back();
    app->engine.run_for(5100ms);
    ASSERT_NE(scene()->game_over(), nullptr);
    auto& dialog = *scene()->game_over();
    app->engine.run_for(3000ms);
    const Vec2 replay_at = dialog.button(games::DialogSection::Replay)->screen_bounds().centre();
    tap(replay_at);
    tap(replay_at);  // a second press during the fade
    app->engine.run_for(1500ms);
    ASSERT_EQ(current(), kMusicScene);
    const music::Game* fresh = &game();
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), kMusicScene);
    EXPECT_EQ(&game(), fresh);
    EXPECT_EQ(game().level(), 1);
    EXPECT_EQ(game().wrong_presses(), 0);
    EXPECT_EQ(scene()->game_over(), nullptr);
}

}  // namespace
}  // namespace zr::testing
