/*
 * Builds the pony from sheet pictures and moves it with tweens. Each pose first clears the
 * pictures of the last one through clean(), while the shadow, streak and shield are kept once made
 * and only shown, hidden or restacked. The run loop re-arms itself beat by beat and is stopped by
 * a changed epoch and a cancelled tag. Lane changes, jumps and knocks move the whole group,
 * whereas the hops of joy move the body picture inside it.
 */
#include "Classes/Games/RunUp/Player.hpp"

#include "Classes/Games/RunUp/Config.hpp"

#include <fmt/format.h>
#include <functional>
#include <string>

namespace zr::runup {
namespace {

constexpr float kBodyRadius = 40;
// A jump lasts two halves, 1000 ms in all. Road.cpp has its own 5000 ms turbo constant, so
// changing kTurbo here alters the look of the turbo but not the road's pace.
constexpr Ms kLaneMove = 350ms, kJumpHalf = 500ms, kBeat = 250ms, kSwing = 150ms, kTurbo = 5000ms;
constexpr float kJumpHeight = 100;

// Two tweens one after the other on one node, then `then`.
void chain(Tweens& tweens, Node& node, Props first, Props second, Ms time, Ease a, Ease b,
           std::string tag = {}, std::function<void()> then = {})
{
    // Only the completion of the first tween starts the second, and both carry the same tag, so
    // cancelling that tag catches whichever half is under way. The node is captured by reference
    // and must still exist when the first half ends.
    tweens.to(
        node, std::move(first),
        {.time = time,
         .ease = a,
         .tag = tag,
         .on_complete = [&tweens, &node, second = std::move(second), time, b, tag, then = std::move(then)] {
             tweens.to(node, second, {.time = time, .ease = b, .tag = tag, .on_complete = then});
         }});
}

}  // namespace

Player::Player(Services& services) : services_(services)
{
    name = "player";
    // The tweens alone place the body: it is kinematic, with no gravity, and as a sensor it
    // reports overlaps without being pushed by them.
    services.engine.physics.add_body(*this, {.type = BodyType::kinematic,
                                             .shape = CircleShape{.radius = kBodyRadius},
                                             .friction = 0,
                                             .bounce = 0,
                                             .sensor = true,
                                             .gravity_scale = 0});
}

// Ends the current pose. The raised epoch makes a beat scheduled earlier return without re-arming,
// and the tweens on tail and streak are cancelled before their pictures go. Pointers become null
// because the other methods test them to see what the present pose has.
void Player::clean()
{
    ++run_epoch_;
    services_.engine.tweens.cancel_tag(kRunTag);
    for (Picture** p : {&body_, &second_, &tail_}) {
        if (*p) (*p)->remove();
        *p = nullptr;
    }
}

void Player::pose(const char* frame, bool tail)
{
    // Must come before the new pictures are made: afterwards body_ and tail_ would point at the
    // new ones and the old would stay on screen.
    clean();
    const SheetRef sheet = services_.pictures.sheet(kSheet);
    body_ = &add<Picture>(sheet, frame);
    body_->name = frame;
    body_->set_anchor(0.5f, 0.5f);
    if (tail) {
        tail_ = &add<Picture>(sheet, "tail");
        tail_->name = "tail";
        tail_->set_anchor(1, 0);
        tail_->set_position(0, 20);
    }
    addShadow();
}

// The shadow outlives the poses, so it is made once, and its place comes from half the height of
// the first pose's body. body_ must be set before this is called.
void Player::addShadow()
{
    if (shadow_) return;
    shadow_ = &add<Picture>(services_.pictures.sheet(kSheet), "shadow");
    shadow_->name = "shadow";
    shadow_->set_anchor(0.5f, 0.5f);
    shadow_->set_y(body_->height() / 2);
    shadow_->to_back();
}

void Player::stand()
{
    pose("char-stand", true);
}

void Player::front()
{
    pose("char-front-up", false);
}

void Player::run()
{
    pose("char-run-1", true);
    const SheetRef sheet = services_.pictures.sheet(kSheet);
    second_ = &add<Picture>(sheet, "char-run-2");
    second_->name = "char-run-2";
    second_->set_anchor(0.5f, 0.5f);
    second_->set_visible(false);
    // The streak and the shield are made together, so testing one covers both. clean() leaves them
    // alone, and a later run() reuses them.
    if (!speed_) {
        speed_ = &add<Picture>(sheet, "speed");
        speed_->name = "speed";
        speed_->set_anchor(0.5f, 0);
        speed_->set_y(10);
        speed_->set_visible(false);
        shield_ = &add<Picture>(sheet, "shild");
        shield_->name = "shield";
        shield_->set_anchor(0.5f, 0.5f);
        shield_->set_y(-10);
        shield_->set_visible(false);
    }
    // Sending the streak back and then the shadow puts the shadow lowest. The calls to the front
    // then stack tail, body, second frame and shield, the last one on top.
    speed_->to_back();
    shadow_->to_back();
    tail_->to_front();
    body_->to_front();
    second_->to_front();
    shield_->to_front();
    running();
}

// Every quarter second the two running frames swap, the tail swings and the streak squashes.
void Player::running()
{
    const int epoch = run_epoch_;
    services_.engine.tweens.wait(
        *this, kBeat,
        [this, epoch] {
            // The epoch is the one read when this beat was scheduled. If clean() has run since,
            // the loop ends here, so calling run() twice doesn't leave two loops swapping frames.
            if (epoch != run_epoch_ || !body_ || !second_) return;
            const bool first = body_->visible();
            body_->set_visible(!first);
            second_->set_visible(first);
            auto& tweens = services_.engine.tweens;
            if (tail_) {
                chain(tweens, *tail_, {.x_scale = 0.8f, .y_scale = 0.8f, .rotation = 20},
                      {.x_scale = 1, .y_scale = 1, .rotation = 0}, kSwing, Ease::linear, Ease::linear,
                      kRunTag);
            }
            if (speed_) {
                chain(tweens, *speed_, {.y_scale = 0.85f}, {.y_scale = 1}, kSwing, Ease::linear, Ease::linear,
                      kRunTag);
            }
            running();
            if (tail_) tail_->to_front();
            body_->to_front();
            second_->to_front();
            if (shield_) shield_->to_front();
        },
        kRunTag);
}

// lane_ keeps the lane being left until the tween ends, so for 350 ms moving() is the sign that
// lane() is out of date. With the centre at x 500, the lanes lie at 325, 500 and 675.
void Player::move_to(Lane lane)
{
    moving_ = true;
    const float cx = services_.layout.cX();
    services_.engine.tweens.to(*this, {.x = cx + kLaneSpacing * static_cast<float>(lane)},
                               {.time = kLaneMove, .ease = Ease::out_expo, .on_complete = [this, lane] {
                                    lane_ = lane;
                                    moving_ = false;
                                }});
}

void Player::moveLeft()
{
    if (lane_ == Lane::left) return;
    move_to(lane_ == Lane::right ? Lane::centre : Lane::left);
}

void Player::moveRight()
{
    if (lane_ == Lane::right) return;
    move_to(lane_ == Lane::left ? Lane::centre : Lane::right);
}

void Player::jump()
{
    // A second jump in the air would take the raised y as its ground and land too high.
    if (jumping_) return;
    jumping_ = true;
    services_.sound_controls.play_effect(fmt::format("jump-{}", services_.engine.random.between(1, 3)));
    auto& tweens = services_.engine.tweens;
    const float ground = y();
    chain(tweens, *this, {.y = ground - kJumpHeight}, {.y = ground}, kJumpHalf, Ease::out_expo, Ease::in_expo,
          {}, [this] { jumping_ = false; });
    // The shadow is a child and rises with the group, so it is moved down by the same 100 with the
    // same eases. That keeps it on the ground while it shrinks to half size.
    if (shadow_) {
        const float at = shadow_->y();
        chain(tweens, *shadow_, {.y = at + kJumpHeight, .x_scale = 0.5f, .y_scale = 0.5f},
              {.y = at, .x_scale = 1, .y_scale = 1}, kJumpHalf, Ease::out_expo, Ease::in_expo);
    }
}

void Player::turbo()
{
    if (shield_) shield_->set_visible(true);
    if (speed_) speed_->set_visible(true);
    if (tail_) tail_->set_visible(false);
    // The pictures are looked up again when the time is over, not captured now, because a change
    // of pose in those five seconds replaces the tail or leaves none.
    services_.engine.tweens.wait(*this, kTurbo, [this] {
        if (shield_) shield_->set_visible(false);
        if (speed_) speed_->set_visible(false);
        if (tail_) tail_->set_visible(true);
    });
}

// Shakes the pony in three steps of 200 ms: from y 600 it goes to 605, then 598, then back to
// exactly 600.
void Player::hit()
{
    const float at = y();
    auto& tweens = services_.engine.tweens;
    chain(tweens, *this, {.y = at + 5}, {.y = at - 2}, 200ms, Ease::linear, Ease::linear, {},
          [this, &tweens, at] { tweens.to(*this, {.y = at}, {.time = 200ms}); });
}

void Player::celebrate()
{
    hop();
}

// Hops the body by 10 to 15 units and calls itself on landing while hops_ is above zero: from 3 it
// counts 2, 1, 0, which makes three hops. The group stays put, so the shadow needs only to shrink
// and not to be moved.
void Player::hop()
{
    if (!body_) return;
    services_.sound_controls.play_effect(fmt::format("jump-{}", services_.engine.random.between(1, 3)));
    const float at = body_->y(), rise = static_cast<float>(services_.engine.random.between(10, 15));
    auto& tweens = services_.engine.tweens;
    chain(tweens, *body_, {.y = at - rise}, {.y = at}, 250ms, Ease::in_expo, Ease::in_expo, {}, [this] {
        --hops_;
        if (hops_ > 0) hop();
    });
    if (shadow_) {
        chain(tweens, *shadow_, {.x_scale = 0.75f, .y_scale = 0.75f}, {.x_scale = 1, .y_scale = 1}, 250ms,
              Ease::in_expo, Ease::in_expo);
    }
}

}  // namespace zr::runup
