/*
 * Asks a multiplication with four answers and lets the player through or back. `ask` fills the
 * buttons the constructor built; `answer` either completes the gate or shows an error mark for a
 * while and asks again. The close button and the dim area go back through `leave` after a short
 * wait, the back key at once. `busy_`, `leaving_` and `answered_` keep these paths from crossing,
 * and `back_entry_` records whether the gate still has an entry on the back-key stack to pop.
 */
#include "Spare/Shell/common/comp_parental_gate.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>

namespace zr::spare {
namespace {

const std::string kFolder = "common/Images/parent-gate/";
constexpr float kDim = 0.75f;
constexpr Vec2 kButton{92, 60};
constexpr float kButtonGap = 12;
constexpr float kGrow = 1.2f;
constexpr Vec2 kShift{-160, -20};
constexpr Ms kDimWait = 100ms, kCloseWait = 50ms;
constexpr Ms kErrorFade = 200ms, kErrorHold = 400ms;
constexpr text::Rgba kInk{64 / 255.f, 64 / 255.f, 64 / 255.f, 1};

text::TextStyle ink_style()
{
    return {.font = "arial", .size = 56, .color = kInk};
}

}  // namespace

std::vector<int> ParentalGate::draw_answers(Random& random, int a, int b)
{
    // The right product goes in first, so it is among the four whatever is drawn after it.
    std::vector<int> answers{a * b};
    while (answers.size() < 4) {
        const int c = random.between(4, 9);
        const int d = random.between(c, 9);
        // Products are compared, not factors: with 4 x 9 asked, a draw of 6 and 6 also gives 36
        // and is thrown away. The ranges hold 20 different products, so the loop can fill four
        // places.
        if (std::find(answers.begin(), answers.end(), c * d) == answers.end()) answers.push_back(c * d);
    }
    // Without this the right answer would always be on the first button.
    random.shuffle(answers);
    return answers;
}

ParentalGate::ParentalGate(Services& services) : services_(services)
{
    name = "parental-gate";
    const Layout& layout = services.layout;
    auto& dim = add<RectShape>(layout.W, layout.H);
    dim.name = "gate-dim";
    dim.set_anchor(0, 0);
    dim.set_fill_colour({0, 0, 0, 1});
    dim.set_alpha(kDim);
    dim.set_hit_testable(true);
    // Nothing reaches the screen beneath; a release here goes back.
    dim.on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) leave(kDimWait);
        return true;
    });
    dim.on_tap([](const TapEvent&) { return true; });
    dim_ = &dim;

    panel_ = &add<Group>();
    panel_->name = "gate-panel";
    lock_ = &panel_->add<Picture>(services.pictures.picture(kFolder + "parent_lock.png"), 538, 366);
    lock_->name = "gate-lock";
    lock_->set_position(layout.W / 2, layout.H / 2 - 50);
    // The lock keeps its own touches; if they fell through to the dim area behind it, a release on
    // the panel would go back.
    lock_->on_touch([](const TouchEvent&) { return true; });
    lock_->on_tap([](const TapEvent&) { return true; });
    const Vec2 at{lock_->x(), lock_->y()};

    close_ = &panel_->add<Picture>(services.pictures.picture(kFolder + "pl_close.png"), 42, 42);
    close_->name = "gate-close";
    close_->set_position(at.x + lock_->width() / 2 + 10, at.y - lock_->height() / 2 + 30);
    close_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) leave(kCloseWait);
        return true;
    });
    close_->on_tap([](const TapEvent&) { return true; });

    question_ = &panel_->add<Text>(services.text, "", ink_style());
    question_->name = "gate-question";
    question_->set_anchor(0.5f, 0.5f);
    question_->set_position(at.x + 40, at.y + 50);

    auto& row = panel_->add<Group>();
    row.name = "gate-answers";
    row.set_position(at.x - 228, at.y + 120);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto& button = row.add<Group>();
        button.name = "answer-" + std::to_string(i + 1);
        // Counting from 1 puts the buttons at 104, 208, 312 and 416 in the row, which is from 124
        // left of the lock's x to 188 right of it before the panel is scaled.
        button.set_x(static_cast<float>(i + 1) * (kButton.x + kButtonGap));
        button.add<Picture>(services.pictures.picture(kFolder + "answer-button.png"), kButton.x, kButton.y);
        labels_[i] = &button.add<Text>(services.text, "", ink_style());
        labels_[i]->set_anchor(0.5f, 0.5f);
        errors_[i] = &button.add<Picture>(services.pictures.picture(kFolder + "button_error.png"), 44, 44);
        errors_[i]->name = "answer-error";
        button.on_touch([this, i](const TouchEvent& e) {
            if (e.phase == Phase::ended) answer(static_cast<int>(i));
            return true;
        });
        buttons_[i] = &button;
    }
    // `ask` writes to all four labels and error marks, so it can run only after the loop has made
    // them.
    ask();

    // Grown by a fifth about the corner and drawn up and left; every answer and the close button stay on
    // the screen at every shape the app serves.
    panel_->set_scale(kGrow);
    // A panel point (x, y) lands at (1.2x - 160, 1.2y - 20): (400, 200) goes to (320, 220).
    panel_->set_position(kShift.x, kShift.y);

    // The entry may still be called after the gate has gone, so it looks at the watch before
    // touching any member.
    services.backbutton.push([this, alive = watch()] {
        // The stack has already dropped this entry.
        if (!alive.alive()) return;
        // Cleared even when the gate is already leaving; otherwise `finish_back_entry` would later
        // pop an entry that belongs to someone else.
        back_entry_ = false;
        if (leaving_) return;
        leaving_ = true;
        onCancel.emit();
    });
    back_entry_ = true;
}

void ParentalGate::ask()
{
    Random& random = services_.engine.random;
    a_ = random.between(4, 9);
    // Drawn from `a_` up, so the smaller factor stands first and the products run from 4 x 4 = 16
    // to 9 x 9 = 81.
    b_ = random.between(a_, 9);
    answers_ = draw_answers(random, a_, b_);
    question_->set_text(std::to_string(a_) + " x " + std::to_string(b_) + " =");
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        labels_[i]->set_text(std::to_string(answers_[i]));
        errors_[i]->set_visible(false);
        errors_[i]->set_alpha(0);
    }
}

void ParentalGate::answer(int i)
{
    if (busy_ || leaving_ || answered_) return;
    const auto at = static_cast<std::size_t>(i);
    if (answers_[at] == product()) {
        answered_ = true;
        // Popped before the signal, so that an entry pushed by a listener is not the one taken
        // off.
        finish_back_entry();
        onComplete.emit();
        return;
    }
    // Answers are ignored until the next question, 600 ms later: 200 ms of fade and 400 ms of
    // hold. Closing still works meanwhile.
    busy_ = true;
    Picture& mark = *errors_[at];
    mark.set_visible(true);
    services_.engine.tweens.to(mark, {.alpha = 1.0f},
                               {.time = kErrorFade, .on_complete = [this, &mark] {
                                    // A tween with no targets serves as a timer here, as it does
                                    // in `leave`.
                                    services_.engine.tweens.to(mark, {},
                                                               {.time = kErrorHold, .on_complete = [this] {
                                                                    busy_ = false;
                                                                    ask();
                                                                }});
                                }});
}

void ParentalGate::leave(Ms wait)
{
    // One release goes back once, however many follow it during the wait.
    if (leaving_ || answered_) return;
    // Set before the wait starts, so an answer given during it counts for nothing.
    leaving_ = true;
    services_.engine.tweens.to(*close_, {}, {.time = wait, .on_complete = [this] {
                                                 finish_back_entry();
                                                 onCancel.emit();
                                             }});
}

// Pops at most once: the flag falls first, and the back key's own handler clears it when the stack
// has dropped the entry itself.
void ParentalGate::finish_back_entry()
{
    if (!back_entry_) return;
    back_entry_ = false;
    services_.backbutton.pop();
}

void ParentalGate::clear()
{
    finish_back_entry();
    // Makes `answer` and `leave` refuse from here on. The pointers below are nulled with their
    // nodes, so the accessors that dereference them must not be used after this.
    leaving_ = true;
    remove_children();
    dim_ = nullptr;
    panel_ = nullptr;
    lock_ = close_ = nullptr;
    question_ = nullptr;
    buttons_ = {};
    labels_ = {};
    errors_ = {};
}

}  // namespace zr::spare
