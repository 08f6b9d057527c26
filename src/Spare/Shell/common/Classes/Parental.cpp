/*
 * Builds a dimmed screen with a sum and a keypad, and judges each key when it is released. A right
 * answer emits `onCorrect`; a wrong one shakes the panel and has `ask` draw a new sum after a
 * block. `done_` is shared by the keys and the close button, so one gate gives one report. The
 * constructor's order matters, because the question, the keypad and the resting place are each
 * placed from sizes settled before them.
 */
#include "Spare/Shell/common/Classes/Parental.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

namespace zr::spare {
namespace {

const std::string kFolder = "common/Images/V2/";
constexpr float kDim = 0.6f;
constexpr float kKeyGap = 12;
constexpr Vec2 kTitleAt{15, 10};
constexpr float kRise = 100;
constexpr Ms kBlock = 1000ms;
constexpr Ms kShakeStep = 250ms;
constexpr float kShake = 10;
const std::string kQuestionColour = "a092c7";
const std::string kKeyColour = "b3afcf";

void colour(StyledText& text, const std::string& hex)
{
    const auto rgb = hex2rgb(hex);
    text.setTextColor(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

Parental::Parental(Services& services) : services_(services)
{
    name = "parental";
    const float s = services.layout.globalScale;
    auto& dim = add<RectShape>(services.layout.W, services.layout.H);
    dim.name = "parental-dim";
    dim.set_anchor(0, 0);
    // Black at 0.6 whose own opacity rises to 0.6: the screen ends darkened to 0.36.
    dim.set_fill_colour({0, 0, 0, kDim});
    dim.set_alpha(0);
    dim.set_hit_testable(true);
    dim.on_touch([](const TouchEvent&) { return true; });
    dim.on_tap([](const TapEvent&) { return true; });

    panel_ = &add<Group>();
    panel_->name = "parental-panel";
    auto& board =
        panel_->add<Picture>(services.pictures.picture(kFolder + "parental-panel.png"), 249.5f * s, 315 * s);
    board.set_anchor(0, 0);
    board.on_touch([](const TouchEvent&) { return true; });
    board.on_tap([](const TapEvent&) { return true; });
    // `ask` centres the question by this width, so it must be set before the first call, as must
    // `label_y_`.
    panel_width_ = board.width();

    auto& title =
        panel_->add<Picture>(services.pictures.picture(kFolder + "parental-title.png"), 213 * s, 36.5f * s);
    title.set_anchor(0, 0);
    title.set_position(kTitleAt.x, kTitleAt.y);
    label_y_ = kTitleAt.y + title.height() + 10;

    close_ = &panel_->add<Picture>(services.pictures.picture(kFolder + "close.png"), 35.4f * s, 36.6f * s);
    close_->name = "parental-close";
    close_->set_position(panel_width_ - 5 * s, 5 * s);
    close_->on_touch([this](const TouchEvent& e) {
        // `done_` is set before the signal goes out, so a second release, or a right key after it,
        // reports nothing more.
        if (e.phase == Phase::ended && !done_) {
            done_ = true;
            onClose.emit();
        }
        return true;
    });

    // The first question must exist before the keypad is placed, since the keypad hangs below the
    // label's height.
    ask();

    keypad_ = &panel_->add<Group>();
    keypad_->name = "parental-keypad";
    for (int i = 1; i <= 9; ++i) {
        auto& key = keypad_->add<Group>();
        key.name = "key-" + std::to_string(i);
        auto& face = key.add<Picture>(services.pictures.picture(kFolder + "parental-number.png"), 48.5f * s,
                                      49.5f * s);
        face.name = "key-face";
        TextStyleOptions style{.size = 30, .color = kKeyColour, .anchor = Vec2{0.5f, 0.5f}, .shadow = false};
        auto& number = renderWithStyle(services, key, std::to_string(i), style);
        number.name = "key-number";
        const float w = face.width(), h = face.height();
        // Keys fill the rows from the left, and a key's origin is the centre of its face. Key 6
        // has i - 1 = 5, so column 2, row 1; with a face of 48.5 by 49.5 it stands at x = 60.5 * 2
        // + 24.25 = 145.25 and y = 61.5 + 24.75 = 86.25.
        key.set_position((w + kKeyGap) * static_cast<float>((i - 1) % 3) + w / 2,
                         (h + kKeyGap) * static_cast<float>((i - 1) / 3) + h / 2);
        key.on_touch([this, i](const TouchEvent& e) {
            if (e.phase == Phase::began) press(i);
            if (e.phase == Phase::ended) release(i);
            return true;
        });
        const auto at = static_cast<std::size_t>(i - 1);
        keys_[at] = &key;
        faces_[at] = &face;
        numbers_[at] = &number;
    }
    const Rect pad = keypad_->local_bounds();
    // Taking off `pad.x` puts the left edge of the keys' bounds, not the group's origin, at the
    // centred place.
    keypad_->set_position((panel_width_ - pad.w) / 2 - pad.x, label_y_ + label_->height() + 15 * s);

    // Measured after everything is in the panel. `shake` also steers by it, so it must stay the
    // final place and not the lowered start.
    rest_ = {(services.layout.W - panel_->width()) / 2, (services.layout.H - panel_->height()) / 2};
    panel_->set_position(rest_.x, rest_.y + kRise);
    panel_->set_alpha(0);
    auto& tweens = services.engine.tweens;
    tweens.to(dim, {.alpha = kDim}, {.time = 500ms, .ease = Ease::out_sine});
    // The delay equals the dim layer's 500 ms, so the panel starts to rise when the darkening ends
    // and is at rest after 1200 ms.
    tweens.to(*panel_, {.y = rest_.y, .alpha = 1.0f},
              {.time = 700ms, .delay = 500ms, .ease = Ease::out_back});
}

void Parental::ask()
{
    Random& random = services_.engine.random;
    // The ranges keep every sum on one key: the least is 3 + 2 = 5, the greatest 5 + 4 = 9.
    a_ = random.between(3, 5);
    b_ = random.between(2, 4);
    // The label is null on the first call. Later calls replace it, and the new one is centred by
    // its own width.
    if (label_) label_->remove();
    const std::string text = std::to_string(a_) + "+" + std::to_string(b_) + "=";
    label_ =
        &renderWithStyle(services_, *panel_, text, {.size = 65, .color = kQuestionColour, .shadow = false});
    label_->name = "parental-question";
    label_->set_position((panel_width_ - label_->width()) / 2, label_y_);
}

// Only lights the key; the answer is judged in `release`. `number` must be 1 to 9, as it indexes
// the arrays at `number - 1`.
void Parental::press(int number)
{
    const auto at = static_cast<std::size_t>(number - 1);
    const auto tint = hex2rgb(kKeyColour);
    faces_[at]->set_tint(tint[0], tint[1], tint[2]);
    colour(*numbers_[at], "ffffff");
}

void Parental::release(int number)
{
    const auto at = static_cast<std::size_t>(number - 1);
    // The key's look is restored before `done_` is checked, so a key held while the gate finishes
    // does not stay lit.
    faces_[at]->set_tint(1, 1, 1);
    colour(*numbers_[at], kKeyColour);
    if (done_) return;
    if (number == sum()) {
        // Set before emitting, so nothing a listener sets off can report twice. No member is read
        // after the signal.
        done_ = true;
        onCorrect.emit();
        return;
    }
    shake();
    // The 1000 ms block matches four shake steps of 250 ms, so the new sum is due as the panel
    // comes back to rest.
    services_.overlays.overlayAndWait(
        kBlock, [this] { ask(); }, false, watch());
}

void Parental::shake()
{
    auto& tweens = services_.engine.tweens;
    // A quick wrong answer can come while the panel is still rising. Cancelling would leave it
    // part way, so its opacity and height are set to their final values by hand.
    tweens.cancel(*panel_);
    panel_->set_alpha(1);
    panel_->set_y(rest_.y);
    // With a resting x of 200 the panel goes to 190, 210, 190 and back to 200, the steps starting
    // at 0, 250, 500 and 750 ms. The last target must be `rest_.x`, or each wrong answer would
    // shift the panel.
    const float steps[] = {rest_.x - kShake, rest_.x + kShake, rest_.x - kShake, rest_.x};
    for (int i = 0; i < 4; ++i)
        tweens.to(*panel_, {.x = steps[i]},
                  {.time = kShakeStep, .delay = kShakeStep * i, .ease = Ease::out_expo});
}

}  // namespace zr::spare
