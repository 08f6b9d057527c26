/*
 * Covers the screen with a patterned sheet that touches erase by stamping holes, and reports where
 * the finger goes. A hand acts out the gesture until it has swept three times or the first touch
 * removes it. A stroke runs from a touch going down to its end: hasBegan_ marks it, the scratching
 * loop sounds through it and the signals follow it. finish() ends the rubbing from outside.
 */
#include "Classes/Games/Clouds/Scratch.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

namespace zr::clouds {
namespace {

constexpr const char* kHandTag = "handScratchTag";
constexpr float kPatternShare = 0.95f;  // the pattern tiles in squares of this share of the height
constexpr float kBrushSize = 100;
constexpr Ms kHintWait = 1000ms, kSweepDelay = 500ms, kSweep = 500ms;
constexpr Vec2 kSweepFrom{-50, 40}, kSweepTo{100, -60};  // from the screen's centre

}  // namespace

Scratch::Scratch(Services& services) : services_(services)
{
    name = "clouds-scratch";
    const float W = services.layout.W, H = services.layout.H;
    services.overlays.getOverlay(*this);

    canvas_ = &add<Snapshot>(W, H);
    canvas_->name = "scratch-canvas";
    canvas_->set_anchor(0, 0);
    auto pattern = services.pictures.picture(kCloudPattern, true);
    auto& sky = canvas_->group().add<RectShape>(W, H);
    sky.set_anchor(0, 0);
    const float tile = kPatternShare * H;
    // The height sets the tile size: at H = 480 a tile is 456, so a picture 228 wide is drawn at
    // scale 2. Without a picture, or with one of no width, the scale is 1, which avoids a division
    // by zero.
    sky.set_fill({.picture = pattern,
                  .repeat = true,
                  .picture_scale = pattern && pattern->width() > 0 ? tile / pattern->width() : 1});
    canvas_->invalidate();
    canvas_->on_touch([this](const TouchEvent& e) { return touched(e); });

    const float s = services.layout.globalScale;
    hand_ = &add<Picture>(services.pictures.picture(kHand), kHandWidth * s, kHandHeight * s);
    hand_->name = "scratch-hand";
    hand_->set_anchor(0.5f, 0.5f);
    hand_->set_rotation(-45);
    hand_->set_position(W / 2 + kSweepFrom.x, H / 2 + kSweepFrom.y);
    // hand_ keeps its address after the hand is removed, so this watch tells whether it may still
    // be used.
    hand_alive_ = hand_->watch();
    services.engine.tweens.wait(
        *this, kHintWait, [this] { sweep(); }, kHandTag);
}

// The hand shows the rubbing three times, unless a finger comes first.
void Scratch::sweep()
{
    if (!hand_alive_.alive()) return;
    const float W = services_.layout.W, H = services_.layout.H;
    services_.engine.tweens.to(*hand_, {.x = W / 2 + kSweepTo.x, .y = H / 2 + kSweepTo.y},
                               {.time = kSweep,
                                .delay = kSweepDelay,
                                .ease = Ease::out_expo,
                                .tag = kHandTag,
                                .on_complete = [this, W, H] {
                                    hand_->set_position(W / 2 + kSweepFrom.x, H / 2 + kSweepFrom.y);
                                    // Counts down from 3 and removes the hand at 0. With a
                                    // one-second wait before the first sweep and 500 + 500 ms for
                                    // each, it goes after about four seconds.
                                    if (--sweeps_left_ > 0) {
                                        sweep();
                                        return;
                                    }
                                    hand_->remove();
                                }});
}

bool Scratch::touched(const TouchEvent& e)
{
    auto& touch = services_.engine.touch;
    switch (e.phase) {
    case Phase::began:
        if (first_touch_) {
            first_touch_ = false;
            // One tag covers the opening wait and the sweep, so neither is left to act on the hand
            // removed next.
            services_.engine.tweens.cancel_tag(kHandTag);
            if (hand_alive_.alive()) hand_->remove();
        }
        hasBegan_ = true;
        touch.set_focus(*canvas_);
        stamp(e.position, 1);
        // loop_ is about to be overwritten, and a loop still playing would have no handle left to
        // stop it by.
        stop_loop();
        loop_ = services_.sound_controls.play_loop("scratching");
        scratchingStart.emit(e.position);
        break;
    case Phase::moved:
        if (!hasBegan_) break;
        // A draw of 10 to 150 becomes a scale of 0.1 to 1.5, so the stamps along a stroke are 10
        // to 150 units wide.
        stamp(e.position, static_cast<float>(services_.engine.random.between(10, 150)) * 0.01f);
        scratchingMove.emit(e.position);
        touch.set_focus(*canvas_);
        break;
    case Phase::ended:
    case Phase::cancelled:
        if (!hasBegan_) break;
        hasBegan_ = false;
        stop_loop();
        scratchReleased.emit();
        touch.release_focus();
        break;
    }
    return true;
}

// A hole cut into the cover; only the new stamp is drawn onto what the canvas holds.
void Scratch::stamp(Vec2 at, float scale)
{
    auto& brush = canvas_->canvas().add<Picture>(services_.pictures.picture(kBrush), kBrushSize, kBrushSize);
    brush.set_anchor(0.5f, 0.5f);
    brush.set_position(at.x, at.y);
    brush.set_scale(scale);
    // The brush takes away what lies under it by its own opacity, so its colour doesn't matter.
    brush.set_blend(Blend::destination_out);
    canvas_->invalidate_canvas();
}

void Scratch::finish()
{
    canvas_->clear_touch_listeners();
    hasBegan_ = false;
    stop_loop();
}

void Scratch::stop_loop()
{
    if (!loop_) return;
    services_.sound_controls.stop_loop(loop_);
    loop_.reset();
}

}  // namespace zr::clouds
