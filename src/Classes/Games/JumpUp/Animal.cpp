/*
 * Shows the climbing unicorn of the jumping game and throws the tinted puffs that the clouds use
 * as well. She is a group of stacked pictures, and her states are made by switching their
 * visibility, scale and alpha. Longer actions run on tweens and return at once; the fall and the
 * smoke report their end through signals. The puff helpers at the end work in sequence: take a
 * count, make each puff, place it, then let drift() move and remove it.
 */
#include "Classes/Games/JumpUp/Animal.hpp"

#include "Classes/Games/JumpUp/JumpUpSheet.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/utils.hpp"
#include "platform/engine.hpp"

namespace zr::jumpup {
namespace {

constexpr float kFigureScale = 1.5f, kGoalScale = 1.25f;
// The smoke starts at a hundredth of its full scale, 0.015 against 1.5.
constexpr float kSmokeStart = 0.01f * kFigureScale, kSmokeFull = kFigureScale;
constexpr Ms kLeapShown = 500ms;
constexpr Ms kFallDelay = 1000ms, kFallTime = 1000ms;
constexpr float kFallBelow = 100;
constexpr Ms kSmokeDelay = 500ms, kSmokeGrow = 1500ms, kSmokeFade = 2000ms;
constexpr Ms kGoalFade = 250ms;
constexpr Ms kPuffMove = 950ms, kPuffFade = 750ms;
constexpr float kPuffAlpha = 0.8f;
constexpr int kPuffsFew = 20, kPuffsMany = 30;
constexpr float kPuffLeft = 10, kPuffBelow = 45, kPuffSpread = 75;
constexpr int kRiseLow = 5, kRiseHigh = 15;

Picture& centred(Node& parent, Services& services, const char* frame, float scale)
{
    auto& picture = parent.add<Picture>(services.pictures.sheet(kJumpUpSheet), frame);
    picture.name = frame;
    picture.set_anchor(0.5f, 0.5f);
    picture.set_scale(scale);
    return picture;
}

}  // namespace

Animal::Animal(Services& services) : services_(services)
{
    name = "jumpup-unicorn";
    standing_ = &centred(*this, services, "unicorn-1", kFigureScale);
    leaping_ = &centred(*this, services, "unicorn-2", kFigureScale);
    leaping_->set_visible(false);
    goal_ = &centred(*this, services, "end", kGoalScale);
    goal_->set_y(goal_->height() / 4);
    goal_->set_visible(false);
    smoke_ = &centred(*this, services, "smoke", kSmokeStart);
    // Anchored at the bottom, the smoke keeps its base in place and grows upwards.
    smoke_->set_anchor(0.5f, 1);
    smoke_->set_y(smoke_->height() / 2);
    smoke_->set_alpha(0);
}

Picture& Animal::lastObject(Services& services, Node& parent)
{
    auto& goal = parent.add<Picture>(services.pictures.sheet(kJumpUpSheet), "end");
    goal.name = "end";
    goal.set_scale(kGoalScale);
    return goal;
}

void Animal::play()
{
    leaping_->set_x_scale(standing_->x_scale());
    standing_->set_visible(false);
    leaping_->set_visible(true);
    ++leaps_;
    // Each leap has its own wait, and the count keeps an early one from ending a later leap. With
    // leaps at 0 and 300 ms, the wait at 500 ms brings leaps_ from 2 to 1 and returns; the one at
    // 800 ms reaches 0 and shows the standing picture.
    services_.engine.tweens.wait(*this, kLeapShown, [this] {
        if (--leaps_ > 0) return;
        leaping_->set_visible(false);
        standing_->set_visible(true);
    });
}

// The sign has to be 1 or -1, as it multiplies the scale. The pictures are anchored at their
// centres, so mirroring does not shift them, and looksLeft() reads the direction back from the
// standing one.
void Animal::face(float sign)
{
    standing_->set_x_scale(sign * kFigureScale);
    leaping_->set_x_scale(sign * kFigureScale);
    goal_->set_x_scale(sign * kGoalScale);
}

void Animal::lookLeft()
{
    face(-1);
}
void Animal::lookRight()
{
    face(1);
}

// With a second before the drop and a second of falling, onAnimalDown comes about 2000 ms after
// the call.
void Animal::fallDown()
{
    services_.utils.shakeObject(*this);
    services_.engine.tweens.wait(*this, kFallDelay, [this] {
        services_.sound_controls.play_effect("fall");
        services_.engine.tweens.to(*this, {.y = services_.layout.H + kFallBelow},
                                   {.time = kFallTime, .on_complete = [this] { onAnimalDown.emit(); }});
    });
}

// The smoke grows only once: a later storm finds it at full size and fades it in again.
void Animal::showSmoke()
{
    auto& tweens = services_.engine.tweens;
    // The signal goes out 2000 ms after the call, after the delay and the growth, and before the
    // fade starts, so listeners run while the smoke is still at full alpha.
    tweens.to(*smoke_, {.x_scale = kSmokeFull, .y_scale = kSmokeFull, .alpha = 1.0f},
              {.time = kSmokeGrow, .delay = kSmokeDelay, .on_complete = [this] {
                   onSmokeCompleted.emit();
                   services_.engine.tweens.to(*smoke_, {.alpha = 0.0f}, {.time = kSmokeFade});
               }});
}

void Animal::makePuff(const std::string& colour)
{
    // Puffs go into the parent so that they do not move with her; without a parent there is
    // nowhere to put them and nothing is thrown.
    Node* into = parent();
    if (!into) return;
    auto& random = services_.engine.random;
    for (int i = 0, n = puff_count(services_); i < n; ++i) {
        Picture& puff = new_puff(services_, *into, colour);
        // With her at y 400 a puff starts between 430 and 440. The target height is drawn again
        // from the same band, so the spray spreads mostly sideways.
        puff.set_position(x() - kPuffLeft, y() + kPuffBelow - random.between(kRiseLow, kRiseHigh));
        drift(services_, puff,
              {x() - kPuffLeft + random.between(-kPuffSpread, kPuffSpread),
               y() + kPuffBelow - random.between(kRiseLow, kRiseHigh)});
    }
    to_front();
}

// Hides the standing picture, not the group: the goal picture fades in where she was, with small
// stars around it.
void Animal::hide()
{
    standing_->set_visible(false);
    goal_->set_visible(true);
    goal_->set_alpha(0);
    services_.engine.tweens.to(*goal_, {.alpha = 1.0f}, {.time = kGoalFade, .ease = Ease::out_expo});
    games::CartoonFx(services_).emitSmallStarsFromPoint(*this, 0, 0);
}

int puff_count(Services& services)
{
    return services.engine.random.between(kPuffsFew, kPuffsMany);
}

Picture& new_puff(Services& services, Node& parent, const std::string& colour)
{
    auto& random = services.engine.random;
    auto& puff = parent.add<Picture>(services.pictures.picture(puff_picture(random.between(1, kPuffKinds))));
    puff.name = "puff";
    puff.set_anchor(0, 0);
    puff.set_tint(Utils::hex2rgb(colour));
    // Gives scales from 0.375 to 1. The cast comes before the division, since whole numbers would
    // give 0 for nearly all of them.
    puff.set_scale(static_cast<float>(random.between(15, 40)) / 40);
    puff.set_alpha(kPuffAlpha);
    return puff;
}

void drift(Services& services, Picture& puff, Vec2 to)
{
    auto& tweens = services.engine.tweens;
    // The move owns the removal. It outlasts the fade, 950 ms against 750, so the puff is already
    // invisible when it goes; callers must not keep the reference beyond that.
    tweens.to(puff, {.x = to.x, .y = to.y},
              {.time = kPuffMove, .ease = Ease::out_expo, .on_complete = [&puff] { puff.remove(); }});
    tweens.to(puff, {.alpha = 0.0f}, {.time = kPuffFade, .ease = Ease::out_sine});
}

}  // namespace zr::jumpup
