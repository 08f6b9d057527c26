#include "platform/widgets/scroll_view.hpp"

#include "platform/display/stage.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

constexpr float kFriction = 0.92f;   // share of the speed kept each step while gliding
constexpr float kStopSpeed = 0.05f;  // units a millisecond

}  // namespace

ScrollView::ScrollView(float width, float height, ScrollAxis axis) : Container(width, height), axis_(axis)
{
    content_ = &add<Group>();
    set_anchor(0, 0);
    on_touch([this](const TouchEvent& e) { return handle(e); });
}

void ScrollView::on_attached()
{
    stage()->frames.add(
        *this, [this](Ms dt) { glide(dt); }, [this] { return !dragging_ && velocity_ != 0; });
}

float ScrollView::content_length() const
{
    if (length_ >= 0) return length_;
    const Rect b = content_->local_bounds();
    if (b.is_none()) return 0;
    return axis_ == ScrollAxis::horizontal ? b.x + b.w : b.y + b.h;
}

float ScrollView::min_offset() const
{
    const float window = axis_ == ScrollAxis::horizontal ? width() : height();
    return std::min(0.0f, window - content_length());
}

float ScrollView::offset() const
{
    return axis_ == ScrollAxis::horizontal ? content_->x() : content_->y();
}

void ScrollView::scroll_to(float offset)
{
    offset = std::clamp(offset, min_offset(), 0.0f);
    axis_ == ScrollAxis::horizontal ? content_->set_x(offset) : content_->set_y(offset);
    velocity_ = 0;
}

bool ScrollView::wants_touch_over(const TouchEvent& e) const
{
    if (dragging_) return false;
    // A finger that has gone past the slop either way is no longer pressing the child: the view takes it,
    // though only travel along its axis scrolls.
    return std::abs(e.position.x - e.start.x) > kScrollSlop ||
           std::abs(e.position.y - e.start.y) > kScrollSlop;
}

bool ScrollView::handle(const TouchEvent& e)
{
    const float along = axis_ == ScrollAxis::horizontal ? e.position.x : e.position.y;
    const float start = axis_ == ScrollAxis::horizontal ? e.start.x : e.start.y;
    switch (e.phase) {
    case Phase::began:
        tracking_ = true;
        dragging_ = false;
        velocity_ = 0;
        grab_offset_ = offset();
        last_position_ = along;
        return true;
    case Phase::moved:
        if (!tracking_) {
            // Taken over from a child: the drag counts from where the finger went down.
            tracking_ = true;
            grab_offset_ = offset();
            last_position_ = start;
        }
        if (!dragging_ && std::abs(along - start) > kScrollSlop) {
            // The drag is the view's now, wherever the finger goes.
            dragging_ = true;
            if (stage() && stage()->touch) stage()->touch->set_focus(*this);
        }
        if (dragging_) {
            const float moved = std::clamp(grab_offset_ + (along - start), min_offset(), 0.0f);
            axis_ == ScrollAxis::horizontal ? content_->set_x(moved) : content_->set_y(moved);
            velocity_ = (along - last_position_) / static_cast<float>(kStep.count());
            last_position_ = along;
        }
        return true;
    case Phase::ended:
    case Phase::cancelled:
        tracking_ = dragging_ = false;
        return true;
    }
    return false;
}

void ScrollView::glide(Ms dt)
{
    if (dragging_ || std::abs(velocity_) < kStopSpeed) {
        if (!dragging_) velocity_ = 0;
        return;
    }
    const float next = std::clamp(offset() + velocity_ * static_cast<float>(dt.count()), min_offset(), 0.0f);
    axis_ == ScrollAxis::horizontal ? content_->set_x(next) : content_->set_y(next);
    velocity_ *= kFriction;
    if (next == min_offset() || next == 0.0f) velocity_ = 0;
}

}  // namespace zr
