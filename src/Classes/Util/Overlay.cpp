/*
 * Puts touch-swallowing rectangles over a scene and runs timed waits behind them. overlayAndWait()
 * hangs an overlay on the stage, starts a timer bound to it and records it in `live_` with a
 * watch. The timer, a direct call or Overlays::clean() may end it, and all three go through
 * TimedOverlay::clean(). The Overlays object must outlive its overlays, which keep a pointer to
 * it.
 */
#include "Classes/Util/Overlay.hpp"

#include "platform/input/touch.hpp"

#include <algorithm>

namespace zr {

Blocker::Blocker(float width, float height, bool dark) : RectShape(width, height)
{
    set_anchor(0, 0);
    if (dark) {
        set_fill_colour({0, 0, 0, 0.7f});
    } else {
        set_alpha(0);
        // At alpha 0 the shape would not be hit by itself, so this lets it block while unseen.
        set_hit_testable(true);
    }
    on_touch([](const TouchEvent&) { return true; });
    on_tap([](const TapEvent&) { return true; });
}

// Touches are let go but the rectangle stays, so a dark one is still drawn.
void Blocker::clean()
{
    clear_touch_listeners();
    clear_tap_listeners();
}

Blocker& Overlays::getOverlay(Node& parent)
{
    return parent.add<Blocker>(width_, height_, false);
}
Blocker& Overlays::getDarkOverlay(Node& parent)
{
    return parent.add<Blocker>(width_, height_, true);
}

TimedOverlay& Overlays::overlayAndWait(Ms time, std::function<void()> continuation, bool no_block,
                                       std::optional<Watch> acts_on)
{
    // On top of the stage, above every scene's view, also those shown later.
    TimedOverlay& overlay = engine_.stage.add<TimedOverlay>();
    overlay.name = "timed overlay";
    overlay.owner_ = this;
    if (!no_block) overlay.gr = &getOverlay(overlay);
    const Watch alive = overlay.watch();
    overlay.timer_ =
        engine_.timers.after(overlay, time, [this, &overlay, alive, continuation, acts_on](const TimerTick&) {
            // The continuation is skipped if the watched object is gone, yet the overlay is still
            // cleaned up. It may itself end the overlay, hence the second check before `overlay`
            // is touched.
            if (continuation && (!acts_on || acts_on->alive())) continuation();
            if (alive.alive()) overlay.clean();
        });
    if (no_block) overlay.set_visible(false);
    live_.emplace_back(&overlay, alive);
    return overlay;
}

void TimedOverlay::clean()
{
    if (cleaned_) return;
    // Set before the rest, so a repeated call does nothing. remove() comes last, after all use of
    // the members.
    cleaned_ = true;
    if (owner_) {
        owner_->engine_.timers.cancel(timer_);
        owner_->forget(this);
    }
    if (gr) gr->clean();
    remove();
}

void Overlays::forget(TimedOverlay* overlay)
{
    // Compares addresses without following them, and drops entries whose overlay has already gone.
    std::erase_if(live_, [&](const auto& e) { return e.first == overlay || !e.second.alive(); });
}

void Overlays::clean()
{
    // The list is moved out first because each overlay's clean() calls forget(), which would erase
    // from the list being walked.
    auto all = std::move(live_);
    live_.clear();
    for (auto& [overlay, alive] : all) {
        if (alive.alive()) overlay->clean();
    }
}

std::size_t Overlays::live() const
{
    // Entries can outlast an overlay removed by other means until the next forget(), so only
    // living ones are counted.
    return static_cast<std::size_t>(
        std::count_if(live_.begin(), live_.end(), [](const auto& e) { return e.second.alive(); }));
}

}  // namespace zr
