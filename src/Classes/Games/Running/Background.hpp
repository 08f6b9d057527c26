#pragma once

#include "Classes/services.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shape.hpp"

namespace zr::running {

// The still sky and, over it, a band of hills as long as the road that the stage moves a quarter as far as
// the track.
class Background : public Group {
public:
    Background(Services& services, float length);

    // The band becomes 2 x h high; its tile stretches with it.
    void setHillHeight(float h);
    void moveTo(float x);
    void animatedMoveTo(float x);

    RectShape& hills() const { return *hills_; }

private:
    Services& services_;
    RectShape* hills_ = nullptr;
};

// The race's progress bar: a grey base, a fill seen through a window as wide as the way run, a flag at the
// end and the pony's icon riding on the end of the fill.
class ProgressIndicator : public Group {
public:
    explicit ProgressIndicator(Services& services);

    void setIcon(const std::string& frame);
    // The fraction of the race run, unclamped; the icon pulses the first time it is exactly 1.
    void setPC(float done);
    void setAdditionalMarker(const std::string& frame, float fraction);
    void hide();

    Container& window() const { return *window_; }
    Picture* icon() const { return icon_; }
    float base_width() const { return base_->width(); }

private:
    Services& services_;
    SheetRef sheet_;
    Picture* base_ = nullptr;
    Container* window_ = nullptr;
    Picture* icon_ = nullptr;
    bool popped_ = false;
};

}  // namespace zr::running
