/*
 * Adds a row of page dots and two arrows to a pager and routes their touches to it. The base class
 * receives the pages and timing first; the constructor then builds one dot per page, places the
 * arrows around the row, hands everything to the pager and calls begin(). Page numbers start at 1,
 * while the press marks are indexed from 0.
 */
#include "Classes/Slider.hpp"

#include "platform/input/touch.hpp"

namespace zr {
namespace {

// Moves the images out of `options`, so they are gone once the base class is built. The other
// fields are copied and can still be read in the constructor's body.
PagerSettings settings(SliderOptions& options)
{
    return {.images = std::move(options.images),
            .slideTime = options.slideTime,
            .sensitivity = options.sensitivity,
            .slideTopPadding = options.slideTopPadding,
            .showNext = options.showNext};
}

}  // namespace

Slider::Slider(Services& services, SliderOptions options) : Pager(services, settings(options), PagerLook{})
{
    const float W = services.layout.W;
    Group& row = dot_row();
    dot_pressed_.assign(static_cast<std::size_t>(pages()), false);
    for (int number = 1; number <= pages(); ++number) {
        Group& dot = row.add<Group>();
        const SheetButtonOptions look{
            .off = "button-pagination-on", .on = "button-pagination-on", .sc = 1.0f, .ignoreSound = true};
        SheetButton& on = dot.add<SheetButton>(services, look);
        SheetButtonOptions off_look = look;
        off_look.off = off_look.on = "button-pagination-off";
        SheetButton& off = dot.add<SheetButton>(services, off_look);
        add_dot(dot, on, off);
        // Dots follow at a fixed pitch from 0: with width 20 and padding 10 they stand at 0, 30
        // and 60.
        dot.set_x((dot.width() + options.pagination_padding) * static_cast<float>(number - 1));
        // The press mark stays once made, so any later release over the dot pages.
        dot.on_touch([this, number](const TouchEvent& e) {
            const auto at = static_cast<std::size_t>(number - 1);
            if (e.phase == Phase::began) dot_pressed_[at] = true;
            if (e.phase == Phase::ended && dot_pressed_[at]) dot_released(number);
            // The dot consumes every touch event it gets, even a release that pages nothing.
            return true;
        });
    }
    // Centred before the arrows are added, so the dots alone decide the middle.
    row.set_position((W - row.width()) / 2, getMaxHeight() + options.pagination_top_padding);

    // With no pages there is no first dot to measure, so the height falls back to 0.
    const float dot_height = pages() == 0 ? 0 : dot(1).height();
    const SheetButtonOptions arrow{.sc = 1.0f, .ignoreSound = true};
    SheetButtonOptions left = arrow, right = arrow;
    left.off = left.on = "button-pagination-left";
    right.off = right.on = "button-pagination-right";
    prev_button_ = &row.add<SheetButton>(services, left);
    prev_button_->set_position(-prev_button_->width() - 10, (prev_button_->height() - dot_height) / 2 - 17);
    next_button_ = &row.add<SheetButton>(services, right);
    next_button_->set_position(row.width() - next_button_->width(), prev_button_->y());
    const auto arrow_handler = [this](bool forward) {
        return [this, forward](const TouchEvent& e) {
            // Each arrow has its own mark, set by a press and cleared by the release, so one press
            // moves one page. A release without a press is not consumed and changes nothing.
            bool& pressed = forward ? next_pressed_ : prev_pressed_;
            if (e.phase == Phase::began) pressed = true;
            if (e.phase == Phase::ended && pressed) {
                pressed = false;
                step(forward ? 1 : -1);
                return true;
            }
            return false;
        };
    };
    next_button_->set_touch(arrow_handler(true));
    prev_button_->set_touch(arrow_handler(false));
    set_arrows(*prev_button_, *next_button_);
    if (options.nextAndPrevRepos) {
        // The given points are converted into the row's space, because the arrows are its
        // children. The right arrow is moved left by its width at the 1.25 scale set below: nextX
        // 1000 and width 40 give 950 before conversion.
        const Vec2 next_at = row.to_local({options.nextX - 1.25f * next_button_->width(), options.nextY});
        const Vec2 prev_at = row.to_local({options.prevX, options.prevY});
        next_button_->set_position(next_at.x, next_at.y);
        prev_button_->set_position(prev_at.x, prev_at.y);
        next_button_->set_scale(1.25f);
        prev_button_->set_scale(1.25f);
    }
    // Comes last, when the dots and arrows have been registered with the pager.
    begin();
}

// The dots carry plain touch listeners and are cleared one by one, while the arrows are buttons
// that clean up their own handlers. The nodes themselves stay in place.
void Slider::clean()
{
    for (int page = 1; page <= pages(); ++page) dot(page).clear_touch_listeners();
    next_button_->clean();
    prev_button_->clean();
}

}  // namespace zr
