/*
 * Lays pages out on one long strip and shows a page by sliding the strip to a multiple of the page
 * width. Drags, arrow steps and dot releases all end in jumpToSlide, which moves the strip,
 * records the page, updates dots and arrows, places the peeking neighbours and then emits
 * onSlideJump. Page numbers count from 1, while the vectors behind them count from 0. A derived
 * slider hands over its dots and arrows first and calls begin afterwards, so that the first jump
 * can set them.
 */
#include "Classes/Pager.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

// Invisible, but it catches touches, so that a touch anywhere on a page reaches the strip.
RectShape& clear_rect(Node& parent, Vec2 size)
{
    RectShape& r = parent.add<RectShape>(size.x, size.y);
    r.set_alpha(0);
    r.set_hit_testable(true);
    r.set_position(size.x / 2, size.y / 2);
    return r;
}

}  // namespace

Pager::Pager(Services& services, PagerSettings settings, PagerLook look)
    : services_(services), settings_(std::move(settings)), look_(std::move(look)), page_(look_.page)
{
    // If either side of the given size is not positive, the screen size replaces both.
    if (page_.x <= 0 || page_.y <= 0) page_ = {services.layout.W, services.layout.H};
    clear_rect(*this, page_);
    strip_ = &add<Group>();
    strip_->set_y(settings_.slideTopPadding);
    dot_row_ = &add<Group>();
    strip_->on_touch([this](const TouchEvent& e) { return drag(e); });

    // The contents move out of the settings into the page groups, so from here on the page count
    // comes from contents_ and not from settings_.images.
    auto images = std::move(settings_.images);
    for (std::size_t i = 0; i < images.size(); ++i) {
        Group& page = strip_->add<Group>();
        page.set_x(page_.x * static_cast<float>(i));
        clear_rect(page, page_);
        Group& content = static_cast<Group&>(page.insert(std::move(images[i]), page.children().size()));
        // Centres the content by its scaled size: on a page 1000 wide, content 400 wide at scale
        // 0.5 gets x = (1000 - 200) / 2 = 400.
        content.set_position((page_.x - content.width() * content.x_scale()) / 2,
                             (page_.y - content.height() * content.y_scale()) / 2);
        page_groups_.push_back(&page);
        contents_.push_back(&content);
        // The home is taken after centring, since peek later measures each shift from it and
        // returns the content to it.
        homes_.push_back({content.position(), content.x_scale()});
    }
}

// Dots must be added in page order, because light matches the first one added with page 1.
void Pager::add_dot(Group& dot, Node& active, Node& inactive)
{
    dots_.push_back({&dot, &active, &inactive});
    active.set_visible(false);
    inactive.set_visible(true);
}

void Pager::set_arrows(Node& prev, Node& next)
{
    prev_ = &prev;
    next_ = &next;
}

void Pager::begin()
{
    light(1);
    if (prev_) prev_->set_visible(true);
    jumpToSlide(1, settings_.slideTime);
}

float Pager::getMinHeight() const
{
    return contents_.empty() ? 0 : contents_.front()->screen_bounds().y;
}

float Pager::getMaxHeight() const
{
    if (contents_.empty()) return 0;
    const Rect b = contents_.front()->screen_bounds();
    return b.y + b.h;
}

void Pager::light(int page)
{
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        const bool on = static_cast<int>(i) + 1 == page;
        dots_[i].active->set_visible(on);
        dots_[i].inactive->set_visible(!on);
    }
}

// Takes the page as given, without clamping, and sets current_ as soon as the slide starts. The
// signal also fires then, even when the strip merely returns to the page it was on.
void Pager::jumpToSlide(int index, std::optional<Ms> time)
{
    const Ms t = time.value_or(settings_.slideTime);
    Tweens& tweens = services_.engine.tweens;
    tweens.cancel(strip_tween_);
    // Page 3 with pages 1024 wide puts the strip at x = -2048.
    strip_tween_ = tweens.to(*strip_, {.x = -page_.x * static_cast<float>(index - 1)},
                             {.time = t, .ease = Ease::out_expo, .tag = look_.tag});
    current_ = index;
    light(index);
    if (next_ && prev_) {
        next_->set_visible(true);
        prev_->set_visible(true);
        if (index == 1) {
            prev_->set_visible(false);
        } else if (index == pages()) {
            next_->set_visible(false);
        }
    }
    if (settings_.showNext && index >= 1 && index <= pages()) peek(index, t);
    onSlideJump.emit(index);
}

// Shifts the neighbours towards the current page and brings the current content home. Targets are
// computed from homes_ and not from present positions, so repeated paging adds no drift. With
// pages 1000 wide and the default shares, the next content goes 350 left of its home and the
// previous one 600 right.
void Pager::peek(int index, Ms time)
{
    Tweens& tweens = services_.engine.tweens;
    const auto move = [&](int page, float share) {
        Group& c = *contents_[static_cast<std::size_t>(page - 1)];
        const Home& h = homes_[static_cast<std::size_t>(page - 1)];
        // An earlier peek may still be moving this content, and two tweens would pull it to
        // different places.
        tweens.cancel(c);
        tweens.to(c,
                  {.x = h.position.x + share * page_.x,
                   .y = h.position.y + look_.peek_drop * c.height(),
                   .x_scale = 0.8f,
                   .y_scale = 0.8f},
                  {.time = time / 2, .ease = Ease::out_circ, .tag = look_.tag});
    };
    if (index < pages()) move(index + 1, look_.next_peek);
    if (index > 1) move(index - 1, look_.prev_peek);
    Group& c = *contents_[static_cast<std::size_t>(index - 1)];
    const Home& h = homes_[static_cast<std::size_t>(index - 1)];
    tweens.cancel(c);
    tweens.to(c, {.x = h.position.x, .y = h.position.y, .x_scale = h.scale, .y_scale = h.scale},
              {.time = time, .ease = Ease::out_expo, .tag = look_.tag});
    if (look_.raise_current) page_groups_[static_cast<std::size_t>(index - 1)]->to_front();
}

void Pager::step(int by)
{
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs, even without pages. A
    // step past either end slides back to the same page.
    const int page = std::clamp(current_ + by, 1, std::max(1, pages()));
    jumpToSlide(page, settings_.slideTime);
    services_.sound_controls.play_effect("swipe");
}

void Pager::dot_released(int page)
{
    // Half a slide time per page of distance, capped at one: with 500 ms, one page away takes 250
    // ms and two or more take 500 ms.
    const Ms time = std::min(settings_.slideTime * (std::abs(current_ - page) * 0.5), settings_.slideTime);
    jumpToSlide(page, time);
    services_.sound_controls.play_effect("swipe");
}

bool Pager::drag(const TouchEvent& e)
{
    switch (e.phase) {
    case Phase::began:
        dragging_ = true;
        start_x_ = last_x_ = e.position.x;
        // Stops a slide still under way, which would otherwise pull the strip against the finger.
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
        // Compares the whole travel since the touch began: with a sensitivity of 40, 41 to the
        // left turns to the next page, while exactly 40 lets the strip glide back.
        const float d = e.position.x - start_x_;
        if (d < -settings_.sensitivity) {
            step(1);
            services_.sound_controls.play_effect("swipe");
        } else if (d > settings_.sensitivity) {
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

}  // namespace zr
