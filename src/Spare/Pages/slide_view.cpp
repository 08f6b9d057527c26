/*
 * Keeps slides in a row by setting their x, with current_ as a 1-based index of the centred one. A
 * drag moves the current slide and its neighbours with the finger, then either pages or settles
 * them back; the arrows page through the same next and previous, and the owner jumps by index.
 * Paging tweens two slides and puts the new outer neighbour straight in its waiting place. Each
 * accepted change of slide ends with onSlide, sent after current_ has been updated.
 */
#include "Spare/Pages/slide_view.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::spare {
namespace {

const std::string kFolder = "common/Images/parents/";
constexpr float kGap = 20;       // between two slides
constexpr float kPageDrag = 40;  // a drag must travel further to page
constexpr Ms kSlideTime = 400ms;
constexpr float kDot = 12;
constexpr float kDotPitch = 16;  // a dot and its spacing
constexpr float kDotsFrom = 20;
constexpr float kArrow = 24.75f;
constexpr float kNavBelowMiddle = 220;
constexpr float kArrowSlop = 15;  // a press that ends further off is not a press
constexpr Colour kPressTint{0.5f, 1, 1, 1};

}  // namespace

SlideView::SlideView(Services& services, std::vector<std::unique_ptr<Group>> slides, SlideViewOptions options)
    : services_(services), options_(std::move(options))
{
    const Layout& layout = services.layout;
    if (options_.background) {
        auto& picture = add<Picture>(services.pictures.picture(*options_.background));
        picture.set_anchor(0, 0);
        background_ = &picture;
    } else {
        auto& surface = add<RectShape>(layout.W, layout.H - (options_.top + options_.bottom));
        surface.set_anchor(0, 0);
        surface.set_fill_colour({0, 0, 0, 1});
        surface.set_alpha(0.01f);
        background_ = &surface;
    }
    background_->name = "slide-view-surface";
    background_->on_touch([this](const TouchEvent& e) { return drag(e); });

    // The group takes ownership and slides_ keeps plain pointers in the order given. Children go
    // in as background, slides, then the nav row, so the row is drawn on top. Slides after the
    // first all wait at the same place on the right.
    for (auto& given : slides) {
        Group& slide = static_cast<Group&>(insert(std::move(given), children().size()));
        slide.set_x(place_x(slide, slides_.empty() ? Place::centre : Place::right));
        slides_.push_back(&slide);
    }

    if (options_.shownav || options_.showpage) {
        nav_ = &add<Group>();
        nav_->name = "slide-view-nav";
    }
    auto picture = [&](const std::string& name, float size) -> Picture& {
        auto& p = nav_->add<Picture>(services.pictures.picture(kFolder + name), size, size);
        p.set_anchor(0, 0);
        return p;
    };
    if (options_.shownav) {
        prev_ = &picture("prev.png", kArrow);
        prev_->name = "slide-view-prev";
        prev_->set_visible(false);
    }
    // Worked out before the dots so that the next arrow stands in the same place with or without
    // them: three slides give 20 + 48 = 68, and the arrow goes to 68 + 12 + 20 = 100.
    float last_dot_x = kDotsFrom + kDotPitch * static_cast<float>(count());
    if (options_.showpage) {
        for (int i = 1; i <= count(); ++i) {
            Picture& off = picture("pg-inactive.png", kDot);
            Picture& on = picture("pg-active.png", kDot);
            const float x = kDotsFrom + kDotPitch * static_cast<float>(i);
            off.set_x(x);
            on.set_x(x);
            // Both dots of a pair share one x, and the alphas choose which is seen.
            on.set_alpha(0);
            dots_.emplace_back(&on, &off);
            last_dot_x = x;
        }
    }
    if (options_.shownav) {
        next_ = &picture("next.png", kArrow);
        next_->name = "slide-view-next";
        next_->set_x(last_dot_x + kDot + kGap);
        prev_->on_touch([this](const TouchEvent& e) { return press_arrow(*prev_, e, false); });
        next_->on_touch([this](const TouchEvent& e) { return press_arrow(*next_, e, true); });
    }
    if (nav_) {
        // The row need not begin at its own x = 0, so its left bound is taken off after centring
        // by width.
        const Rect surface = background_->local_bounds();
        nav_->set_position((surface.w - nav_->width()) / 2 - nav_->local_bounds().x,
                           surface.h / 2 + kNavBelowMiddle);
    }
    // The first dot is lit directly because refresh would also emit onSlide.
    if (!dots_.empty()) {
        dots_.front().first->set_alpha(1);
        dots_.front().second->set_alpha(0);
    }
    set_position(0, options_.top);
}

// With W and w both 1000 the places are -1020, 0 and 1020. A narrower slide of 600 gives -820, 200
// and 1220, so it stays centred in its slot.
float SlideView::place_x(const Group& slide, Place place) const
{
    const float W = services_.layout.W, w = slide.width();
    switch (place) {
    case Place::left:
        return -(W / 2 + kGap + w / 2);
    case Place::centre:
        return W / 2 - w / 2;
    case Place::right:
        return 1.5f * W + kGap - w / 2;
    }
    return 0;
}

void SlideView::move(Group& slide, float x)
{
    // The id is overwritten by each move. Paging moves the arriving slide second, so that is the
    // tween a following drag cancels.
    last_tween_ = services_.engine.tweens.to(slide, {.x = x}, {.time = kSlideTime, .ease = Ease::out_expo});
}

void SlideView::next()
{
    if (current_ >= count()) return;
    // Taken before current_ changes, since slide(current_) then means the arriving slide.
    Group& leaving = slide(current_);
    // The tween targets use the width of the slide being left.
    const float w = leaving.width(), W = services_.layout.W;
    move(leaving, -(W / 2 + kGap + w / 2));
    move(slide(current_ + 1), W / 2 - w / 2);
    ++current_;
    // The slide being left is now a neighbour but still has its tween to run, so it is passed
    // over. Going from 2 to 3 of 5, slide 2 glides out and slide 4 is set on the right at once.
    place_neighbours(&leaving);
    refresh();
}

void SlideView::previous()
{
    if (current_ <= 1) return;
    Group& leaving = slide(current_);
    const float w = leaving.width(), W = services_.layout.W;
    move(leaving, 1.5f * W + kGap - w / 2);
    move(slide(current_ - 1), W / 2 - w / 2);
    --current_;
    place_neighbours(&leaving);
    refresh();
}

// Puts the slides beside the current one in their waiting places without a tween, skipping the one
// given; null skips none.
void SlideView::place_neighbours(const Group* tweening)
{
    if (current_ < count() && &slide(current_ + 1) != tweening)
        slide(current_ + 1).set_x(place_x(slide(current_ + 1), Place::right));
    if (current_ > 1 && &slide(current_ - 1) != tweening)
        slide(current_ - 1).set_x(place_x(slide(current_ - 1), Place::left));
}

void SlideView::settle()
{
    // An empty carousel has no current slide, and slide(1) would throw.
    if (count() == 0) return;
    move(slide(current_), place_x(slide(current_), Place::centre));
    if (current_ > 1) move(slide(current_ - 1), place_x(slide(current_ - 1), Place::left));
    if (current_ < count()) move(slide(current_ + 1), place_x(slide(current_ + 1), Place::right));
    // The lock lasts as long as the settle; a timer, so that a drag that stops the tweens cannot keep it.
    services_.engine.timers.cancel(unlock_);
    // Cancelling the earlier timer first means that only the newest settle opens the lock, 400 ms
    // after it began.
    unlock_ =
        services_.engine.timers.after(*this, kSlideTime, [this](const TimerTick&) { quick_lock_ = false; });
}

void SlideView::refresh()
{
    if (options_.showpage) {
        for (auto& [on, off] : dots_) on->set_alpha(0), off->set_alpha(1);
        if (current_ >= 1 && current_ <= static_cast<int>(dots_.size())) {
            dots_[static_cast<std::size_t>(current_ - 1)].first->set_alpha(1);
            dots_[static_cast<std::size_t>(current_ - 1)].second->set_alpha(0);
        }
    }
    if (options_.shownav) {
        next_->set_visible(current_ != count());
        prev_->set_visible(current_ != 1);
    }
    // Sent last, so a listener finds the dots and arrows already matching current_.
    onSlide.emit(current_);
}

// The target starts 20 units left of centre, which gives the settle in quickJumpTo a short slide
// to finish. With W and w at 1000 the target stands at -20 and later slides at 1020; earlier ones
// go to -1000, and the nearest of them is then moved to -1020.
void SlideView::place_all(int index)
{
    const float W = services_.layout.W;
    for (int i = 1; i <= count(); ++i) {
        Group& s = slide(i);
        const float w = s.width();
        if (i < index) s.set_x(-W / 2 - w / 2);
        if (i > index) s.set_x(place_x(s, Place::right));
        if (i == index) s.set_x(W / 2 - kGap - w / 2);
    }
    current_ = index;
    place_neighbours(nullptr);
}

void SlideView::jumpToImage(int index)
{
    if (index < 1 || index > count()) return;
    place_all(index);
    refresh();
}

bool SlideView::quickJumpTo(int index)
{
    // The range is checked before the lock is taken, so a refused index locks nothing. An accepted
    // jump must reach settle, whose timer is what opens the lock again.
    if (quick_lock_ || index < 1 || index > count()) return false;
    quick_lock_ = true;
    place_all(index);
    settle();
    onSlide.emit(current_);
    return true;
}

bool SlideView::drag(const TouchEvent& e)
{
    switch (e.phase) {
    case Phase::began:
        dragging_ = true;
        // start_x_ stays put to measure the whole drag at its end, while last_x_ follows the
        // finger to give the step of each move.
        start_x_ = last_x_ = e.position.x;
        break;
    case Phase::moved: {
        // Moves of a touch that did not begin on the background are ignored.
        if (!dragging_ || count() == 0) break;
        services_.engine.tweens.cancel(last_tween_);
        const float dx = e.position.x - last_x_;
        // The range is clamped to slides that exist: on the first slide only 1 and 2 move. Adding
        // the same step to each keeps the gaps between them.
        for (int i = std::max(1, current_ - 1); i <= std::min(count(), current_ + 1); ++i)
            slide(i).set_x(slide(i).x() + dx);
        last_x_ = e.position.x;
        break;
    }
    case Phase::ended:
    case Phase::cancelled: {
        if (!dragging_) break;
        const float d = e.position.x - start_x_;
        // Travel of -41 goes to the next slide, while -40 settles back, as does a longer drag with
        // no slide on that side.
        if (d < -kPageDrag && current_ < count()) {
            next();
            services_.sound_controls.play_effect("swipe");
        } else if (d > kPageDrag && current_ > 1) {
            previous();
            services_.sound_controls.play_effect("swipe");
        } else {
            settle();
        }
        if (e.phase == Phase::cancelled) settle();
        services_.engine.touch.release_focus();
        dragging_ = false;
        break;
    }
    }
    return true;
}

bool SlideView::press_arrow(Picture& arrow, const TouchEvent& e, bool forward)
{
    switch (e.phase) {
    case Phase::began:
        arrow.set_tint(kPressTint);
        services_.engine.touch.set_focus(arrow);  // so that it hears the release wherever it comes
        break;
    case Phase::moved: {
        Rect box = arrow.screen_bounds();
        // The box loses one unit on each side, so the tint goes just before the finger leaves the
        // picture.
        box = {box.x + 1, box.y + 1, box.w - 2, box.h - 2};
        arrow.set_tint(box.contains(e.position) ? kPressTint : Colour{1, 1, 1, 1});
        break;
    }
    case Phase::ended:
    case Phase::cancelled:
        arrow.set_tint(1, 1, 1);
        services_.engine.touch.release_focus();
        // Measured across only, as in a banner's press; up or down movement does not stop the page
        // turn.
        if (std::abs(e.position.x - e.start.x) < kArrowSlop) {
            services_.sound_controls.play_effect("swipe");
            forward ? next() : previous();
        }
        break;
    }
    return true;
}

// Stops drags and arrow presses, whose listeners hold this carousel; the jumps still work. The
// arrows are null when shownav is off, but the constructor always sets the background.
void SlideView::cleanUp()
{
    background_->clear_touch_listeners();
    if (prev_) prev_->clear_touch_listeners();
    if (next_) next_->clear_touch_listeners();
}

}  // namespace zr::spare
