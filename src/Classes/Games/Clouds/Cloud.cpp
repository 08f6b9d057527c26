/*
 * Runs one cloud from its first appearance to its burst. A touch counts only in the ready state;
 * each tap locks the cloud while it is squeezed, and the last one turns it over to the burst,
 * which ends in puffs and onCloudCompleted. Meanwhile a chain of random tweens moves the picture
 * inside the group, while the group and the tap bar stay where they are.
 */
#include "Classes/Games/Clouds/Cloud.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Classes/Games/Clouds/Progress.hpp"
#include "platform/input/touch.hpp"

namespace zr::clouds {
namespace {

constexpr float kRestScale = 0.75f;
constexpr Ms kReadyAfter = 2000ms;
constexpr float kPuffWidth = 70, kPuffHeight = 47.5f;
constexpr const char* kPuffTag = "cloudsTag";
constexpr const char* kDriftTag = "moveClouds";

}  // namespace

Cloud::Cloud(Services& services, const std::string& frame, bool hint)
    : services_(services), frame_(frame), hint_(hint)
{
    name = frame;
    auto& random = services.engine.random;
    taps_needed_ = random.between(3, 5);
    picture_ = &add<Picture>(services.pictures.sheet(kTreasureSheet), frame);
    picture_->name = frame;
    picture_->set_anchor(0.5f, 0.5f);
    picture_->set_scale(kRestScale);
    const float frame_height = picture_->height();

    bar_ = &add<Progress>(services);
    // Centred above the picture: with a frame 100 high and a bar 10 high, its y is -60. The height
    // is the frame's unscaled one, so a gap remains over the picture at its rest scale.
    bar_->set_position(-bar_->width() / 2, -frame_height / 2 - bar_->height());
    bar_->hide();
    bar_->setPC(0, true);

    picture_->on_touch([this](const TouchEvent& e) { return touched(e); });
    services.engine.tweens.wait(*picture_, kReadyAfter, [this] {
        if (state_ == CloudState::waiting) state_ = CloudState::ready;
    });
    drift();
}

bool Cloud::touched(const TouchEvent& e)
{
    if (state_ != CloudState::ready) return false;
    if (parent()) to_front();
    if (e.phase == Phase::ended) tapped();
    return false;  // where two clouds overlap, one touch reaches both
}

void Cloud::tapped()
{
    // Set before anything else, so a second touch during the squeeze fails the test in touched().
    state_ = CloudState::squashing;
    ++taps_;
    // The bar fills by taps: the second of four gives 0.5.
    bar_->setPC(static_cast<float>(taps_) / static_cast<float>(taps_needed_));
    bar_->show();
    // Must come before burst(), which cancels the picture's tweens. The other way round, the
    // squeeze would fight the burst over the scale.
    squash();
    if (taps_ >= taps_needed_) {
        burst();
        return;
    }
    services_.sound_controls.play_effect("cloud-hit");
}

// Squeezed and sprung back; taps in the meantime do nothing.
void Cloud::squash()
{
    struct Step {
        float scale;
        Ms time;
    };
    // Factors of the rest scale: the picture goes to 0.675, 0.825 and back to 0.75. The delays are
    // 0, 200 and 400 ms, so a tap blocks the next for 550 ms.
    constexpr Step kSteps[] = {{0.9f, 200ms}, {1.1f, 200ms}, {1, 150ms}};
    auto& tweens = services_.engine.tweens;
    Ms at{};
    for (const Step& step : kSteps) {
        const bool last = &step == &kSteps[2];
        tweens.to(*picture_, {.x_scale = step.scale * kRestScale, .y_scale = step.scale * kRestScale},
                  {.time = step.time, .delay = at, .ease = Ease::out_sine, .on_complete = [this, last] {
                       // Only the last step unlocks the cloud, and only from squashing, so a burst
                       // cloud never becomes tappable again.
                       if (last && state_ == CloudState::squashing) state_ = CloudState::ready;
                   }});
        at += step.time;
    }
}

void Cloud::burst()
{
    state_ = CloudState::burst;
    services_.sound_controls.play_effect("cloud-burst");
    auto& tweens = services_.engine.tweens;
    // Stops the squeeze just begun by the last tap and also the drift, as both run on the picture.
    tweens.cancel(*picture_);
    tweens.to(*picture_, {.x_scale = 1.25f, .y_scale = 1.25f, .alpha = 0.2f},
              {.time = 500ms, .ease = Ease::out_sine, .on_complete = [this] {
                   // The picture may have drifted from the group's centre, so the puffs take its
                   // present position.
                   puffs(picture_->position());
                   picture_->set_alpha(0);
                   bar_->set_visible(false);
                   onCloudCompleted.emit();
               }});
}

// A random walk, step after step, for as long as the cloud is there.
void Cloud::drift()
{
    auto& random = services_.engine.random;
    const Ms delay(random.between(500, 1000)), time(random.between(2000, 4000));
    const float dx = static_cast<float>(random.between(-10, 10)),
                dy = static_cast<float>(random.between(-10, 10));
    // With delta set, x and y are offsets from where the picture is now, up to 10 each way. Each
    // step thus begins where the last one ended.
    services_.engine.tweens.to(*picture_, {.x = dx, .y = dy},
                               {.time = time,
                                .delay = delay,
                                .delta = true,
                                .tag = std::string(kDriftTag) + frame_,
                                .on_complete = [this] { drift(); }});
}

void Cloud::puffs(Vec2 at)
{
    auto& tweens = services_.engine.tweens;
    auto& random = services_.engine.random;
    tweens.cancel_tag(std::string(kDriftTag) + frame_);
    for (int k = 1; k <= 3; ++k) {
        auto& puff = add<Picture>(services_.pictures.picture(kBurstPuff), kPuffWidth, kPuffHeight);
        puff.name = "burst-puff";
        puff.set_anchor(0.5f, 0.5f);
        puff.set_position(at.x + static_cast<float>(random.between(-30, 30)),
                          at.y + static_cast<float>(random.between(-50, 10)));
        puff.set_rotation(static_cast<float>(random.between(-30, 30)));
        puff.set_scale(static_cast<float>(random.between(8, 11)) / 10);
        // Invisible until its wait is over, 40, 80 or 120 ms, so the three puffs appear one after
        // another.
        puff.set_alpha(0);
        const float to_x = at.x + static_cast<float>(random.between(-30, 30));
        const float to_y = at.y + static_cast<float>(random.between(-30, 30));
        const Ms life(random.between(300, 1200));
        tweens.wait(
            puff, Ms(40 * k),
            [this, &puff, to_x, to_y, life] {
                puff.set_alpha(0.5f);
                services_.engine.tweens.to(
                    puff, {.x = to_x, .y = to_y, .x_scale = 0.4f, .y_scale = 0.4f, .alpha = 0.0f},
                    {.time = life, .ease = Ease::in_sine, .tag = kPuffTag, .on_complete = [&puff] {
                         puff.remove();
                     }});
            },
            kPuffTag);
    }
}

void Cloud::showHand()
{
    if (!hint_) return;
    const float s = services_.layout.globalScale;
    auto& hand = add<Picture>(services_.pictures.picture(kHand), kHandWidth * s, kHandHeight * s);
    hand.name = "cloud-hand";
    hand.set_anchor(0.5f, 0.5f);
    hand.set_scale(0.75f);
    hand.set_rotation(-45);
    // 0.375 is half the rest scale, so the hand sits by the lower edge of the resting picture: for
    // a height of 200, that is 75 less 20, or 55 below its centre. The place is taken once; the
    // hand does not follow the drift.
    hand.set_position(picture_->x() + 20, picture_->y() + 0.375f * picture_->height() - 20);
    constexpr float kPulse[] = {1, 0.75f, 1, 0.75f};
    for (int i = 0; i < 4; ++i)
        services_.engine.tweens.to(hand, {.x_scale = kPulse[i], .y_scale = kPulse[i]},
                                   {.time = 500ms, .delay = 500ms * i, .on_complete = [&hand, i] {
                                        // The four pulses take 2 seconds in all, and the last one
                                        // removes the hand.
                                        if (i == 3) hand.remove();
                                    }});
}

}  // namespace zr::clouds
