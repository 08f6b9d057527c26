/*
 * Sets up a Pager whose dots and arrows are sheet buttons. The constructor passes the content to
 * the base with a fixed look, builds a dot per page, places the row from its measured size, then
 * adds the arrows to the row in one of two layouts and calls begin() last. Releases reach the base
 * through began_here(), as dot_released() or step().
 */
#include "Spare/Pages/old_slider.hpp"

#include "platform/input/touch.hpp"

namespace zr::spare {
namespace {

constexpr float kOwnSize = 0.99f;  // any `sc` but 1 keeps the frames at their own size
constexpr float kArrowScale = 1.5f;
constexpr float kActiveDotRise = -1.5f;
constexpr float kNavFromBottom = 15;
constexpr float kPeekNavShift = 20;
constexpr float kPeekArrowPitch = 34;  // the next arrow's x grows by this for each page

// Takes the pages out of the options by moving them, so options.images must not be used
// afterwards; the other fields stay readable for the constructor.
PagerSettings settings(OldSliderOptions& options)
{
    return {.images = std::move(options.images),
            .slideTime = options.slideTime,
            .sensitivity = options.sensitivity,
            .slideTopPadding = options.slideTopPadding.value_or(0),
            .showNext = options.showNext};
}

constexpr PagerLook kLook{.next_peek = -0.25f, .prev_peek = 0.45f, .peek_drop = 0.25f, .raise_current = true};

// Answers a release only when the touch also began on the node, and keeps every phase.
template <class Act> std::function<bool(const TouchEvent&)> began_here(Node& node, Act act)
{
    return [&node, act](const TouchEvent& e) {
        if (e.phase == Phase::ended && node.screen_bounds().contains(e.start)) act();
        return true;
    };
}

}  // namespace

OldSlider::OldSlider(Services& services, OldSliderOptions options) : Pager(services, settings(options), kLook)
{
    const float W = services.layout.W, H = services.layout.H;
    Group& row = dot_row();
    for (int page = 1; page <= pages(); ++page) {
        Group& dot = row.add<Group>();
        dot.name = "old-slider-dot";
        auto frame = [&](const char* name) -> graphics::SheetButton& {
            // The same frame serves for pressed and released, so a dot does not change its look
            // under the finger. Which of its two frames counts as current is settled through
            // add_dot().
            return graphics::constructFromSheet(services,
                                                {.on = name, .off = name, .parent = &dot, .sc = kOwnSize});
        };
        graphics::SheetButton& active = frame("pg-active");
        active.set_y(kActiveDotRise);
        graphics::SheetButton& inactive = frame("pg-inactive");
        add_dot(dot, active, inactive);
        dot.set_x((dot.width() + options.pagination_padding) * static_cast<float>(page - 1));
        dot.on_touch(began_here(dot, [this, page] { dot_released(page); }));
    }
    // The row's width and height are read before the arrows join it, as they would enlarge both.
    // With a screen 480 high and a row 20 high, y is 480 - 40 - 15 = 425.
    row.set_position((W - row.width()) / 2, H - 2 * row.height() - kNavFromBottom);

    auto arrow = [&](const char* name, int by) -> graphics::SheetButton& {
        graphics::SheetButton& button =
            graphics::constructFromSheet(services, {.on = name, .off = name, .parent = &row, .sc = kOwnSize});
        button.name = name;
        button.set_scale(kArrowScale);
        button.set_touch(began_here(button, [this, by] { step(by); }));
        return button;
    };
    prev_button_ = &arrow("pg-prev", -1);
    next_button_ = &arrow("pg-next", 1);
    const float aw = prev_button_->width(), ah = prev_button_->height();
    // Arrow places are in the row's own coordinates. With peeking neighbours the next arrow
    // follows the page count, so five pages put it at 5 * 34 = 170, and the whole row then moves
    // 20 to the right, arrows included.
    if (options.showNext) {
        prev_button_->set_position(-aw, ah / 4);
        next_button_->set_position(static_cast<float>(pages()) * kPeekArrowPitch, ah / 4);
        row.set_x(row.x() + kPeekNavShift);
    } else {
        // Here the places follow the screen's width and not the number of dots: a width of 320
        // gives -80 and 140, counted from the row's origin.
        prev_button_->set_position(-W / 4, -ah / 4);
        next_button_->set_position(W / 2 - 20, -ah / 4);
    }
    set_arrows(*prev_button_, *next_button_);
    begin();
}

// The arrows got their handlers through set_touch() and are released through the button's own
// clean(), while the dots are plain groups whose listeners are cleared directly.
void OldSlider::cleanUp()
{
    for (int page = 1; page <= pages(); ++page) dot(page).clear_touch_listeners();
    prev_button_->clean();
    next_button_->clean();
}

}  // namespace zr::spare
