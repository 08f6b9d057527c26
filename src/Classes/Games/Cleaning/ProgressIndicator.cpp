/*
 * Slides the fill and the tool icon of the washing bar to each new share of cleaned dirt.
 * setIcon() swaps in a stage's icon and rearms the pulse, setPC() moves fill and icon together,
 * and hide() fades the group without removing it. Until the first setIcon() only the fill moves.
 */
#include "Classes/Games/Cleaning/ProgressIndicator.hpp"

#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/Cleaning/CleaningSheet.hpp"
#include "platform/display/container.hpp"
#include "platform/engine.hpp"

namespace zr::cleaning {
namespace {

constexpr Ms kMove = 100ms, kFade = 600ms;
constexpr float kInitialWindow = 100;
constexpr float kIconRise = -10;

}  // namespace

ProgressIndicator::ProgressIndicator(Services& services)
    : services_(services), sheet_(services.pictures.sheet(kCleaningSheet))
{
    name = "cleaning-progress";
    const common::ProgressBar bar =
        common::add_progress_bar(*this, sheet_, kInitialWindow, {1.5f, 1}, "cleaning-progress-window");
    base_ = bar.base;
    window_ = bar.window;
}

void ProgressIndicator::setIcon(const std::string& frame)
{
    if (icon_) icon_->remove();
    full_ = false;
    icon_ = &add<Picture>(sheet_, frame);
    icon_->name = frame;
    icon_->set_anchor(0.5f, 0.5f);
    icon_->set_position(window_->width() - icon_->width() / 2, kIconRise + icon_->height() / 2);
}

void ProgressIndicator::setPC(float done)
{
    Tweens& tweens = services_.engine.tweens;
    const float target = base_->width() * done;
    // Ends a slide still under way, so two removals within 100 ms don't leave two tweens pulling
    // at the width.
    tweens.cancel(*window_);
    tweens.to(*window_, {.width = target}, {.time = kMove});
    if (!icon_) return;
    tweens.cancel(*icon_);
    tweens.to(*icon_, {.x = target}, {.time = kMove});
    // The exact comparison holds because 1 - 0 / total is exactly 1; full_ keeps the pulse from
    // starting again until the next setIcon().
    if (done == 1 && !full_) {
        full_ = true;
        tweens.sequence(*icon_)
            .wait(200ms)
            .to({.x_scale = 2.0f, .y_scale = 2.0f}, 400ms, Ease::out_expo)
            .to({.x_scale = 1.0f, .y_scale = 1.0f}, 400ms, Ease::out_expo);
    }
}

void ProgressIndicator::hide()
{
    services_.engine.tweens.to(*this, {.alpha = 0.0f}, {.time = kFade});
}

}  // namespace zr::cleaning
