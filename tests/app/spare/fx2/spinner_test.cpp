/*
 * Plays the egg wheel from the tap to the prize: when it may be spun, which egg wins, what it
 * stores, and that it leaves nothing behind. A tap on the rim starts the spin, the wheel stops
 * with one egg under the pointer, and that egg flies to the middle before the win is reported. The
 * callbacks write to a list in the fixture, so their order can be checked. Stored preferences
 * outlive a restart of the app, which is how a test moves from one day to the next.
 */
#include "Spare/Fx2/spinner.hpp"
#include "fx2_world.hpp"
#include "platform/display/picture.hpp"

#include <cmath>
#include <set>

namespace zr::testing {
namespace {

using spare::Spinner;

struct EggWheel : Fx2World {
    std::vector<std::string> heard;  // the callbacks, in order
    std::string won;

    Spinner& wheel()
    {
        return screen().add<Spinner>(
            services(),
            Spinner::Callbacks{
                .onWin = [this](const Spinner::Win& w) { heard.push_back("win"), won = w.wrapName; },
                .onSpinStart = [this] { heard.push_back("start"); },
                .onBeforeWin = [this] { heard.push_back("before"); }});
    }
    // A tap on the wheel's rim, clear of the button in its middle.
    void spin(const Spinner& s)
    {
        const Rect face = s.wheel_picture().screen_bounds();
        // A fifth of the way down from the top edge of the face, on its centre line.
        tap({face.centre().x, face.y + face.h * 0.2f});
    }
    std::optional<std::string> stored(const char* key) { return services().preference.get(key).as_text(); }
    void store(const char* key, const std::string& value) { services().preference.set(key, Value(value)); }
};

struct Availability {
    const char* why;
    std::optional<std::int64_t> spun_days_ago;  // when `free_spin` was stored
    std::optional<std::string> unconditional;
    bool available;
};

TEST_F(EggWheel, IsAvailableOncePerCalendarDayUnlessGrantedAnyway)
{
    const std::array cases{
        Availability{"never spun", std::nullopt, std::nullopt, true},
        Availability{"spun today", 0, std::nullopt, false},
        Availability{"spun yesterday", 1, std::nullopt, true},
        Availability{"spun today, granted anyway", 0, "true", true},
        Availability{"spun today, grant used", 0, "false", false},
    };
    for (const Availability& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove_all(data);
        // First runs the app on the day of the earlier spin, so that today() gives the date in the
        // form the wheel itself stores. The second start moves to the present day and keeps the
        // preferences.
        start(kNoon - c.spun_days_ago.value_or(0) * kDay);
        if (c.spun_days_ago) store("free_spin", Spinner::today(services()));
        if (c.unconditional) store("unconditional_spin", *c.unconditional);
        start(kNoon);
        Spinner& s = wheel();
        EXPECT_EQ(s.available(), c.available);
        EXPECT_EQ(s.badge().visible(), !c.available);
        EXPECT_EQ(s.play_icon().visible(), c.available);
        spin(s);
        run(8s);
        EXPECT_EQ(heard.empty(), !c.available) << "a used wheel ignores touches";
        // The list belongs to the fixture and would otherwise carry over into the next case.
        heard.clear();
    }
}

TEST_F(EggWheel, TheEggUnderThePointerWinsAndFliesToTheMiddle)
{
    std::set<std::string> winners;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // All seeds play on the same day, so the spin stored by one would lock the wheel for the
        // next.
        std::filesystem::remove_all(data);
        start(kNoon, seed);
        heard.clear();
        Spinner& s = wheel();
        s.show();
        spin(s);
        EXPECT_EQ(s.state(), Spinner::State::spinning);
        run(3s);
        spin(s);  // a touch while it turns changes nothing
        // With the two taps this comes to about 6.2 seconds, by which time the wheel has stopped.
        run(3100ms);
        ASSERT_NE(s.winner(), nullptr);
        // At rest the wheel stands on a multiple of 45 degrees, so one egg sits right under the pointer.
        const float turn = s.wheel().rotation();
        EXPECT_FLOAT_EQ(std::fmod(turn, 45.0f), 0.0f);
        // On multiples of 45 this means 990, or 2.75 turns, up to 1980, or 5.5 turns.
        EXPECT_GE(turn, 990);
        EXPECT_LE(turn, 2000);
        const Rect tip = s.pointer().screen_bounds();
        const Vec2 at = s.winner()->screen_bounds().centre();
        EXPECT_NEAR(at.x, tip.centre().x, 8);
        for (int slot = 1; slot <= Spinner::kSlots; ++slot) {
            // The other seven eggs must all lie farther from the pointer than the winner, which
            // rules out a stop between two.
            if (&s.egg(slot) == s.winner()) continue;
            const Vec2 other = s.egg(slot).screen_bounds().centre();
            EXPECT_GT(std::hypot(other.x - tip.centre().x, other.y - tip.y),
                      std::hypot(at.x - tip.centre().x, at.y - tip.y));
        }
        EXPECT_EQ(s.winner()->rotation(), 0);
        run(3100ms);
        ASSERT_EQ(heard, (std::vector<std::string>{"start", "before", "win"}));
        EXPECT_EQ(won, s.winner()->name);
        winners.insert(won);
        // 30 below the content centre: the middle of the 827 x 486.4 area configured for 16:9, which
        // lies left of the middle of the wider screen.
        EXPECT_NEAR(s.winner()->x(), 827 / 2.0, 0.01);
        EXPECT_NEAR(s.winner()->y(), 486.4 / 2 + 30, 0.01);
        EXPECT_FLOAT_EQ(s.winner()->x_scale(), 1);
        EXPECT_FALSE(s.pointer().visible());
        // A win stores the day and uses up a granted spin, the two values that decide whether the
        // wheel is available.
        EXPECT_EQ(stored("free_spin"), Spinner::today(services()));
        EXPECT_EQ(stored("unconditional_spin"), "false");
    }
    for (const std::string& name : winners) EXPECT_TRUE(name >= "wrap31" && name <= "wrap38") << name;
    // Six seeds must not all lead to one egg.
    EXPECT_GT(winners.size(), 1u);
}

TEST_F(EggWheel, EightDifferentEggsInEverySlot)
{
    Spinner& s = wheel();
    std::set<std::string> names;
    for (int slot = 1; slot <= Spinner::kSlots; ++slot) {
        names.insert(s.egg_name(slot));
        // Only the start of the path is compared, so what follows the egg's name is left open.
        EXPECT_EQ(s.egg(slot).picture()->name().find("Assets/Images/Egg/" + s.egg_name(slot)), 0u);
    }
    EXPECT_EQ(names.size(), 8u);
}

// Whatever moment the wheel is left at, the home screen afterwards holds what it held before.
TEST_F(EggWheel, LeavingAtAnyMomentLeavesNothingBehind)
{
    // By the timings above, the wheel still turns at the first two moments, has just stopped at
    // the third, the egg is in flight at the fourth, and all is over at the last.
    for (const Ms moment : {Ms{500}, Ms{3000}, Ms{6300}, Ms{7500}, Ms{10000}}) {
        SCOPED_TRACE(moment.count());
        std::filesystem::remove_all(data);
        start();
        // Taken on the home screen before leaving it. The trip to another scene and back must
        // bring back exactly these counts.
        const Alive home = alive();
        services().director.animateFadeTo("Scenes.scene-parents");
        run(1s);
        spin(wheel());
        run(moment);
        services().director.animateFadeTo("Scenes.landing");
        run(2s);
        EXPECT_EQ(alive(), home);
    }
}

}  // namespace
}  // namespace zr::testing
