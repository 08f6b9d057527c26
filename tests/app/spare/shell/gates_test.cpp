/*
 * Exercises two gates that ask a question before letting the user on: one wants a sum typed on a
 * keypad, the other a product picked from four answers. The fixture first puts a screen-sized
 * rectangle on the current scene's view, so a gate added later lies above it and any touch it lets
 * through is counted in beneath. Tests add a gate, connect counters to its signals, tap real
 * screen positions and move engine time forward between the checks.
 */
#include "Spare/Shell/common/Classes/Parental.hpp"
#include "Spare/Shell/common/comp_parental_gate.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace zr::testing {
namespace {

struct Gates : ::testing::Test {
    std::filesystem::path data = fresh_data_dir("gates_");
    std::unique_ptr<App> app;
    // Points into the scene of the app that SetUp started. A test that replaces app must fetch the
    // view anew, as the screen-shape test does.
    Group* screen = nullptr;
    int beneath = 0;  // touches and taps that reached the screen below a gate

    void SetUp() override
    {
        app = start_app(data, 1280, 720);
        app->engine.run_for(1500ms);
        screen = &app->engine.scenes.current_scene()->view();
        auto& under = screen->add<RectShape>(app->services.layout.W, app->services.layout.H);
        under.set_anchor(0, 0);
        under.set_hit_testable(true);
        under.on_touch([this](const TouchEvent&) { return ++beneath, true; });
        under.on_tap([this](const TapEvent&) { return ++beneath, true; });
    }
    Engine& engine() { return app->engine; }
    void run(Ms time) { engine().run_for(time); }
    // Press and release are 30 ms of engine time apart, and another 20 ms pass after the release
    // so that its effect can be checked as soon as this returns.
    void tap(Vec2 p)
    {
        engine().touch.press(p);
        run(30ms);
        engine().touch.release(p);
        run(20ms);
    }
    // Aims at where the node is at the moment of the call. A panel still sliding in has to come to
    // rest first, which is why the keypad tests run 1300 ms before they tap.
    void tap(const Node& node) { tap(node.screen_bounds().centre()); }
};

using KeypadGate = Gates;

TEST_F(KeypadGate, AsksSumsTheKeypadCanAnswer)
{
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        auto& gate = screen->add<spare::Parental>(app->services);
        EXPECT_EQ(gate.question(), std::to_string(gate.a()) + "+" + std::to_string(gate.b()) + "=");
        EXPECT_GE(gate.sum(), 5);
        EXPECT_LE(gate.sum(), 9);
        seen.insert(gate.sum());
        // Each gate is removed before the next is added, so the sixty never pile up on the screen.
        gate.remove();
    }
    // The bounds above allow only 5, 6, 7, 8 and 9, so five different sums mean that each of them
    // came up at least once.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(KeypadGate, WrongKeyBlocksForASecondThenAsksAgainAndTheRightKeyReportsOnce)
{
    auto& gate = screen->add<spare::Parental>(app->services);
    int correct = 0, closed = 0;
    gate.onCorrect.connect(gate, [&] { ++correct; });
    gate.onClose.connect(gate, [&] { ++closed; });
    run(1300ms);
    EXPECT_NEAR(gate.panel().y(), gate.rest().y, 0.5f);

    const std::string asked = gate.question();
    // Picks a wrong answer that is still a single digit: a sum of 6 gives 7, while 9 wraps to 1
    // because 10 has no key.
    const int wrong = gate.sum() == 9 ? 1 : gate.sum() + 1;
    tap(gate.key(wrong));
    EXPECT_EQ(correct, 0);
    // Blocked: the right key does nothing, and the old question stays.
    tap(gate.key(gate.sum()));
    EXPECT_EQ(correct, 0);
    EXPECT_EQ(gate.question(), asked);
    run(1000ms);

    // A press that begins on one key and ends on another answers with the second.
    const int right = gate.sum();
    const int other = right == 1 ? 2 : 1;
    engine().touch.press(gate.key(other).screen_bounds().centre());
    run(30ms);
    engine().touch.release(gate.key(right).screen_bounds().centre());
    run(20ms);
    EXPECT_EQ(correct, 1);
    // Once the right answer has been reported, neither the same key nor the close button may
    // report anything more.
    tap(gate.key(right));
    tap(gate.close_button());
    EXPECT_EQ(correct, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(beneath, 0);
}

TEST_F(KeypadGate, CloseReportsOnceAndTheDimLayerKeepsTouchesFromBelow)
{
    auto& gate = screen->add<spare::Parental>(app->services);
    int closed = 0;
    gate.onClose.connect(gate, [&] { ++closed; });
    run(1300ms);
    // Black at 0.6 under an opacity of 0.6: the screen is darkened to 0.36.
    const auto* dim = dynamic_cast<const RectShape*>(gate.children().front().get());
    ASSERT_NE(dim, nullptr);
    EXPECT_NEAR(dim->alpha() * dim->fill().colour.a, 0.36f, 1e-4);
    // A point in the screen's corner, away from the panel, so only the dim layer stands between
    // the touch and the rectangle below.
    tap({4, 4});
    tap(gate.close_button());
    tap(gate.close_button());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(beneath, 0);
}

using LockGate = Gates;

TEST_F(LockGate, OffersFourDistinctAnswersWithTheRightOneAnywhere)
{
    // The fixed seed makes the 200 draws the same on every run, so the check on places below
    // cannot pass by luck one time and fail the next.
    Random random(7);
    std::set<std::size_t> places;
    for (int i = 0; i < 200; ++i) {
        // The second factor is drawn from the first one upward, so 5 times 7 can come up but 7
        // times 5 cannot.
        const int a = random.between(4, 9), b = random.between(a, 9);
        const auto answers = spare::ParentalGate::draw_answers(random, a, b);
        ASSERT_EQ(answers.size(), 4u);
        EXPECT_EQ(std::set<int>(answers.begin(), answers.end()).size(), 4u);
        const auto at = std::find(answers.begin(), answers.end(), a * b);
        ASSERT_NE(at, answers.end());
        places.insert(static_cast<std::size_t>(at - answers.begin()));
    }
    // Over the 200 draws the right answer must have stood in each of the four places, so its
    // position gives nothing away.
    EXPECT_EQ(places.size(), 4u);
}

// The lock stands where its layout puts it, grown by a fifth about the corner and drawn up and left, and on
// every screen shape each answer and the close button still lie whole on the screen and answer there.
TEST_F(LockGate, StandsWhereItsLayoutSaysWithEveryKeyOnScreen)
{
    for (const auto& [w, h] :
         {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The old app is destroyed before the next one starts on the same data folder. The view
        // that screen points to goes with it.
        app.reset();
        app = start_app(data, w, h);
        run(1500ms);
        auto& gate = app->engine.scenes.current_scene()->view().add<spare::ParentalGate>(app->services);
        run(20ms);
        const Layout& l = app->services.layout;
        const Rect lock = gate.lock_panel().screen_bounds();
        // Growing about the corner multiplies the centre by 1.2, and the shift is taken off
        // afterwards. With W at 1000 and H at 600 the centre would be 600 - 160 = 440 across and
        // 300 - 20 = 280 down.
        EXPECT_NEAR(lock.centre().x, 1.2f * l.W / 2 - 160, 0.01f);
        EXPECT_NEAR(lock.centre().y, 1.2f * (l.H / 2 - 50) - 20, 0.01f);
        EXPECT_NEAR(lock.w, 1.2f * 538, 0.01f);
        std::vector<const Node*> keys{&gate.close_button()};
        for (int i = 0; i < 4; ++i) keys.push_back(&gate.button(i));
        for (const Node* key : keys) {
            const Rect b = key->screen_bounds();
            EXPECT_GE(b.x, 0);
            EXPECT_GE(b.y, 0);
            EXPECT_LE(b.x + b.w, l.W);
            EXPECT_LE(b.y + b.h, l.H);
        }
        int done = 0;
        gate.onComplete.connect(gate, [&] { ++done; });
        // The place of an answer in answers() is also the number of its button, so the product
        // found at index 2 is tapped on button(2).
        const auto right = std::find(gate.answers().begin(), gate.answers().end(), gate.product());
        tap(gate.button(static_cast<int>(right - gate.answers().begin())));
        EXPECT_EQ(done, 1);
        gate.remove();
    }
}

TEST_F(LockGate, WrongAnswerIsBusyThenAsksAgainAndTheRightAnswerPopsItsBackEntry)
{
    // Taken before the gate exists: the gate adds one back entry of its own, and the count must be
    // back at this value after the right answer.
    const std::size_t stack = app->services.backbutton.size();
    auto& gate = screen->add<spare::ParentalGate>(app->services);
    EXPECT_EQ(app->services.backbutton.size(), stack + 1);
    int completed = 0, cancelled = 0;
    gate.onComplete.connect(gate, [&] { ++completed; });
    gate.onCancel.connect(gate, [&] { ++cancelled; });
    // Gives the first button whose answer is right, or the first whose answer is wrong. With the
    // product in place 0, true gives 0 and false gives 1. It reads answers() on each call because
    // a wrong answer leads to a new question.
    auto place_of = [&](bool right) {
        for (int i = 0; i < 4; ++i)
            if ((gate.answers()[static_cast<std::size_t>(i)] == gate.product()) == right) return i;
        return -1;
    };
    tap(gate.button(place_of(false)));
    EXPECT_TRUE(gate.busy());
    // The right answer tapped while the gate is busy must be ignored, not kept for later.
    tap(gate.button(place_of(true)));
    EXPECT_EQ(completed, 0);
    run(600ms);
    EXPECT_FALSE(gate.busy());
    tap(gate.button(place_of(true)));
    tap(gate.button(place_of(true)));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(app->services.backbutton.size(), stack);
    EXPECT_EQ(beneath, 0);
}

// Each way out cancels once and leaves the back-key stack as it was before the gate.
TEST_F(LockGate, EveryWayOutCancelsOnce)
{
    enum class Way { close, dim, back };
    for (const Way way : {Way::close, Way::dim, Way::back}) {
        SCOPED_TRACE(static_cast<int>(way));
        const std::size_t stack = app->services.backbutton.size();
        auto& gate = screen->add<spare::ParentalGate>(app->services);
        int cancelled = 0;
        gate.onCancel.connect(gate, [&] { ++cancelled; });
        if (way == Way::dim) {
            // A press that ends elsewhere than the dim area does not cancel.
            engine().touch.press({3, 3});
            run(30ms);
            const Vec2 corner = gate.close_button().screen_bounds().centre();
            engine().touch.release({corner.x - 100, corner.y + 100});
            run(200ms);
            EXPECT_EQ(cancelled, 0);
        }
        // Each way out is taken twice in a row. The second try must neither cancel again nor take
        // an entry from the back stack that belongs to the screen below.
        for (int twice = 0; twice < 2; ++twice) {
            if (way == Way::close) tap(gate.close_button());
            if (way == Way::dim) tap({3, 3});
            if (way == Way::back) app->back();
        }
        run(600ms);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(app->services.backbutton.size(), stack);
        // Clearing is repeated on a gate that has already cancelled, and then the gate is removed,
        // so cleaning up more than once has to be harmless.
        gate.clear();
        gate.clear();
        gate.remove();
        run(50ms);
    }
    EXPECT_EQ(beneath, 0);
}

}  // namespace
}  // namespace zr::testing
