#pragma once

#include "platform/core/time.hpp"
#include "platform/display/container.hpp"

namespace zr {

struct TouchEvent;

enum class ScrollAxis { horizontal, vertical };

// A window onto content larger than itself, dragged along one axis. Once a finger has travelled further than
// the slop in either direction, the view takes the touch over from the child that had it (which is told
// "cancelled") and scrolls by the travel along its axis; on release it glides to a stop within the content's
// extent.
class ScrollView : public Container {
public:
    ScrollView(float width, float height, ScrollAxis axis);

    Group& content() const { return *content_; }
    // The content's extent along the axis; it defaults to the content group's own extent.
    void set_content_length(float length) { length_ = length; }
    float content_length() const;
    // How far the content has been moved: 0 at the start, negative as it scrolls on.
    float offset() const;
    void scroll_to(float offset);

    bool wants_touch_over(const TouchEvent& e) const override;
    bool hit_by_bounds() const override { return true; }

protected:
    void on_attached() override;

private:
    bool handle(const TouchEvent& e);
    void glide(Ms dt);
    float min_offset() const;

    ScrollAxis axis_;
    Group* content_;
    float length_ = -1;
    float grab_offset_ = 0, velocity_ = 0, last_position_ = 0;
    bool dragging_ = false, tracking_ = false;
};

// How far a finger may travel and still be the child's: only a finger that goes further is scrolling.
inline constexpr float kScrollSlop = 10.0f;

}  // namespace zr
