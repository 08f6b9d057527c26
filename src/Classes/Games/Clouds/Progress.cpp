/*
 * Draws a bar as a base picture with the fill inside a container whose width is changed, so the
 * fill is uncovered and not stretched. The window starts at width 0, and so the bar starts empty.
 */
#include "Classes/Games/Clouds/Progress.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"

#include <algorithm>

namespace zr::clouds {
namespace {

constexpr float kBaseWidth = 75, kBaseHeight = 14, kFillWidth = 72.5f, kFillHeight = 10;
constexpr float kFillX = 1, kFillY = 2.5f;
constexpr Ms kChange = 100ms;
constexpr float kMarkerRadius = 7, kMarkerLine = 3;

}  // namespace

Progress::Progress(Services& services) : services_(services)
{
    name = "clouds-progress";
    const float s = services.layout.globalScale;
    base_ = &add<Picture>(services.pictures.picture(kBarBase), kBaseWidth * s, kBaseHeight * s);
    base_->set_anchor(0, 0);
    window_ = &add<Container>(0.0f, kFillHeight * s);
    window_->set_anchor(0, 0);
    window_->set_position(kFillX, kFillY);
    auto& fill = window_->add<Picture>(services.pictures.picture(kBarFill), kFillWidth * s, kFillHeight * s);
    fill.set_anchor(0, 0);
}

void Progress::setPC(float p, bool immediate)
{
    auto& tweens = services_.engine.tweens;
    // A change still running is dropped first, or it would go on moving the width after an
    // immediate set.
    tweens.cancel(*window_);
    // Measured on the base, not the fill: at scale 1, p = 0.5 gives 37.5.
    const float width = std::max(0.0f, base_->width() * p);
    if (immediate) {
        window_->set_width(width);
        return;
    }
    tweens.to(*window_, {.width = width}, {.time = kChange});
}

void Progress::setIcon()
{
    if (marker_) marker_->remove();
    marker_ = &add<Circle>(kMarkerRadius);
    marker_->set_anchor(0.5f, 0.5f);
    marker_->set_fill_colour({1, 1, 1, 1});
    marker_->set_stroke({.colour = {0.2f, 0.6f, 1, 1}, .width = kMarkerLine});
    // The width is read once, so a later setPC leaves the marker where it is.
    marker_->set_position(kFillX + window_->width(), kFillY + window_->height() / 2);
}

}  // namespace zr::clouds
