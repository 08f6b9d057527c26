#include "Classes/Slider.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

RectShape& clear_rect(Node& parent, float w, float h)
{
    RectShape& r = parent.add<RectShape>(w, h);
    r.set_alpha(0);
    r.set_hit_testable(true);
    return r;
}

}  // namespace

Slider::Slider(Services& services, SliderOptions options) : services_(services), options_(std::move(options))
{
    const float W = services.layout.W, H = services.layout.H;
    RectShape& backdrop = clear_rect(*this, W, H);
    backdrop.set_position(W / 2, H / 2);
    strip_ = &add<Group>();
    strip_->set_y(options_.slideTopPadding);
    dot_row_ = &add<Group>();
    strip_->on_touch([this](const TouchEvent& e) { return drag(e); });

    auto images = std::move(options_.images);
    for (std::size_t i = 0; i < images.size(); ++i) {
        Group& page = strip_->add<Group>();
        page.set_x(W * static_cast<float>(i));
        clear_rect(page, W, H).set_position(W / 2, H / 2);
        Group& content = static_cast<Group&>(page.insert(std::move(images[i]), page.children().size()));
        content.set_position((W - content.width() * content.x_scale()) / 2,
                             (H - content.height() * content.y_scale()) / 2);
        contents_.push_back(&content);
        homes_.push_back({content.position(), content.x_scale()});

        Group& dot = dot_row_->add<Group>();
        const SheetButtonOptions look{
            .off = "button-pagination-on", .on = "button-pagination-on", .sc = 1.0f, .ignoreSound = true};
        SheetButton& on = dot.add<SheetButton>(services, look);
        SheetButtonOptions off_look = look;
        off_look.off = off_look.on = "button-pagination-off";
        SheetButton& off = dot.add<SheetButton>(services, off_look);
        on.set_visible(false);
        const float dot_width = dot.width();
        dot.set_x((dot_width + options_.pagination_padding) * static_cast<float>(i));
        const int number = static_cast<int>(i) + 1;
        dots_.push_back({&dot, &on, &off});
        dot.on_touch([this, number](const TouchEvent& e) {
            Dot& d = dots_[static_cast<std::size_t>(number - 1)];
            if (e.phase == Phase::began) d.pressed = true;
            if (e.phase == Phase::ended && d.pressed) {
                const Ms time =
                    std::min(options_.slideTime * (std::abs(current_ - number) * 0.5), options_.slideTime);
                jumpToSlide(number, time);
                services_.sound_controls.play_effect("swipe");
            }
            return true;
        });
    }
    dot_row_->set_position((W - dot_row_->width()) / 2, getMaxHeight() + options_.pagination_top_padding);

    const float dot_height = dots_.empty() ? 0 : dots_.front().group->height();
    const SheetButtonOptions arrow{.sc = 1.0f, .ignoreSound = true};
    SheetButtonOptions left = arrow, right = arrow;
    left.off = left.on = "button-pagination-left";
    right.off = right.on = "button-pagination-right";
    prev_ = &dot_row_->add<SheetButton>(services, left);
    prev_->set_position(-prev_->width() - 10, (prev_->height() - dot_height) / 2 - 17);
    next_ = &dot_row_->add<SheetButton>(services, right);
    next_->set_position(dot_row_->width() - next_->width(), prev_->y());
    const auto arrow_handler = [this](bool forward) {
        return [this, forward](const TouchEvent& e) {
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
    next_->set_touch(arrow_handler(true));
    prev_->set_touch(arrow_handler(false));
    if (!dots_.empty()) {
        dots_.front().on->set_visible(true);
        dots_.front().off->set_visible(false);
    }
    if (options_.nextAndPrevRepos) {
        const Vec2 next_at = dot_row_->to_local({options_.nextX - 1.25f * next_->width(), options_.nextY});
        const Vec2 prev_at = dot_row_->to_local({options_.prevX, options_.prevY});
        next_->set_position(next_at.x, next_at.y);
        prev_->set_position(prev_at.x, prev_at.y);
        next_->set_scale(1.25f);
        prev_->set_scale(1.25f);
    }
    jumpToSlide(1, options_.slideTime);
}

float Slider::getMinHeight() const
{
    return contents_.empty() ? 0 : contents_.front()->screen_bounds().y;
}

float Slider::getMaxHeight() const
{
    if (contents_.empty()) return 0;
    const Rect b = contents_.front()->screen_bounds();
    return b.y + b.h;
}

void Slider::jumpToSlide(int index, std::optional<Ms> time)
{
    const Ms t = time.value_or(options_.slideTime);
    services_.engine.tweens.cancel(strip_tween_);
    strip_tween_ =
        services_.engine.tweens.to(*strip_, {.x = -services_.layout.W * static_cast<float>(index - 1)},
                                   {.time = t, .ease = Ease::out_expo});
    current_ = index;
    for (Dot& d : dots_) d.on->set_visible(false), d.off->set_visible(true);
    if (index >= 1 && index <= pages()) {
        dots_[static_cast<std::size_t>(index - 1)].on->set_visible(true);
        dots_[static_cast<std::size_t>(index - 1)].off->set_visible(false);
    }
    next_->set_visible(true);
    prev_->set_visible(true);
    if (index == 1) {
        prev_->set_visible(false);
    } else if (index == pages()) {
        next_->set_visible(false);
    }
    if (options_.showNext) preview(index, t);
    onSlideJump.emit(index);
}

void Slider::preview(int index, Ms time)
{
    const float W = services_.layout.W;
    const auto move = [&](int page, float dx) {
        Group& c = *contents_[static_cast<std::size_t>(page - 1)];
        const Home& h = homes_[static_cast<std::size_t>(page - 1)];
        services_.engine.tweens.cancel(c);
        services_.engine.tweens.to(c,
                                   {.x = h.position.x + dx,
                                    .y = h.position.y + 0.35f * c.height(),
                                    .x_scale = 0.8f,
                                    .y_scale = 0.8f},
                                   {.time = time / 2, .ease = Ease::out_circ});
    };
    if (index < pages()) move(index + 1, -0.35f * W);
    if (index > 1) move(index - 1, 0.6f * W);
    Group& c = *contents_[static_cast<std::size_t>(index - 1)];
    const Home& h = homes_[static_cast<std::size_t>(index - 1)];
    services_.engine.tweens.cancel(c);
    services_.engine.tweens.to(c,
                               {.x = h.position.x, .y = h.position.y, .x_scale = h.scale, .y_scale = h.scale},
                               {.time = time, .ease = Ease::out_expo});
}

void Slider::step(int by)
{
    const int page = std::clamp(current_ + by, 1, std::max(1, pages()));
    jumpToSlide(page, options_.slideTime);
    services_.sound_controls.play_effect("swipe");
}

bool Slider::drag(const TouchEvent& e)
{
    switch (e.phase) {
    case Phase::began:
        dragging_ = true;
        start_x_ = last_x_ = e.position.x;
        services_.engine.tweens.cancel(strip_tween_);
        break;
    case Phase::moved:
        if (!dragging_) break;
        strip_->set_x(strip_->x() + (e.position.x - last_x_));
        last_x_ = e.position.x;
        break;
    case Phase::ended:
    case Phase::cancelled: {
        if (!dragging_) break;
        const float d = e.position.x - start_x_;
        if (d < -options_.sensitivity) {
            step(1);
            services_.sound_controls.play_effect("swipe");
        } else if (d > options_.sensitivity) {
            step(-1);
            services_.sound_controls.play_effect("swipe");
        } else {
            jumpToSlide(current_);
        }
        if (e.phase == Phase::cancelled) jumpToSlide(current_);
        services_.engine.touch.release_focus();
        dragging_ = false;
        break;
    }
    }
    return false;  // the strip neither takes the touch nor consumes it
}

void Slider::clean()
{
    for (Dot& d : dots_) d.group->clear_touch_listeners();
    next_->clean();
    prev_->clean();
}

}  // namespace zr
