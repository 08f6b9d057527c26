/*
 * Turns a drag on the pouch into a ball's flight. Letting go computes a Shot from the pull, moves
 * the ball from the pouch to the sling's parent and tweens it up to its highest point, then down.
 * From that point on, the ball is announced on each frame through onActivateCollision, so that
 * listeners can test it against the scene. A flight that runs to its end counts as a miss, and a
 * new ball is loaded a second later. The active flag admits one shot at a time.
 */
#include "Classes/Games/Target/Sling.hpp"

#include "Classes/Games/Target/TargetSheet.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <string>

namespace zr::target {
namespace {

constexpr float kPlacerY = -50, kStringY = -45;
constexpr Ms kRise = 500ms, kFall = 500ms, kReload = 1000ms;
constexpr float kFarthest = 0.25f;
const Colour kRubber{0.976f, 1, 0.855f, 1};
constexpr float kRubberWidth = 6;

}  // namespace

Sling::Sling(Services& services, const Config& config, float base)
    : services_(services), config_(config), base_(base)
{
    name = "slingshot";
    const SheetRef sheet = services.pictures.sheet(kSheet);
    auto& holder = add<Picture>(sheet, "slingshot-holder");
    holder.name = "slingshot-holder";
    holder.set_anchor(0.5f, 0.5f);
    const float w = holder.width(), h = holder.height();
    auto anchor = [&](float x, float y) {
        auto& c = add<Circle>(10);
        c.set_anchor(0.5f, 0.5f);
        c.set_alpha(0);
        c.set_position(x, y);
        return &c;
    };
    // These circles are invisible and serve only as the strings' fixed ends. They and the placer
    // must exist before draw_strings() runs at the end.
    left_ = anchor(-w / 2 + 5, -h / 2 + 35);
    right_ = anchor(w / 2 - 5, -h / 2 + 45);
    pouch_ = &add<Group>();
    pouch_->name = "pouch";
    placer_ = &pouch_->add<Picture>(sheet, "slingshot-placer");
    placer_->name = "slingshot-placer";
    placer_->set_anchor(0.5f, 0.5f);
    placer_->set_y(kPlacerY);
    insertBall();
    draw_strings();
}

// Does nothing while a ball still lies in the pouch, so repeated calls are harmless. The ball goes
// in at index 0, behind the placer, and rests on its middle: a ball 40 high gets y = -50 - 20 =
// -70.
void Sling::insertBall()
{
    if (ball_ && !ball_->removed() && ball_->parent() == pouch_) return;
    ball_ = &pouch_->add_at<Picture>(0, services_.pictures.sheet(kSheet), "ball");
    ball_->name = "ball";
    ball_->set_anchor(0.5f, 0.5f);
    ball_height_ = ball_->height();
    ball_->set_y(placer_->y() - ball_height_ / 2);
}

void Sling::activate()
{
    // The touch handler is added only once; later calls merely set active again.
    if (!listening_) {
        listening_ = true;
        pouch_->on_touch([this](const TouchEvent& e) { return touched(e); });
    }
    active = true;
}

bool Sling::touched(const TouchEvent& e)
{
    if (!active) return false;
    auto& touch = services_.engine.touch;
    switch (e.phase) {
    case Phase::began:
        services_.engine.tweens.cancel(*pouch_);
        dragging_ = true;
        touch.set_focus(*pouch_);
        return true;
    case Phase::moved: {
        if (!dragging_) return false;
        const Vec2 p = to_local(e.position);
        // The pouch goes only down from rest and at most 144 to either side: a finger at (200,
        // -20) puts it at (144, 0).
        pouch_->set_position(std::clamp(p.x, -kPullAcross, kPullAcross), std::clamp(p.y, 0.0f, kPullDown));
        draw_strings();
        pouch_->to_front();
        return true;
    }
    case Phase::ended: {
        if (!dragging_) return false;
        active = false;
        dragging_ = false;
        const Shot shot = aim(pouch_->position());
        // Must come before the pouch returns to rest, because the ball's starting place is read
        // from the pulled pouch.
        releaseBall(shot);
        touch.release_focus();
        pouch_->set_position(0, 0);
        draw_strings();
        return true;
    }
    case Phase::cancelled:
        return false;
    }
    return false;
}

// A longer pull lowers y, so the ball flies higher, and makes it smaller at the top. A pull of
// (-50, 81) leaves 0.4 of the base height, a scale of 0.4 + 0.4 = 0.8 and an aim 50 right of the
// middle. With no downward pull the sum is 1.4, which becomes 0.8.
Shot Sling::aim(Vec2 pull) const
{
    const float left = 1 - pull.y / kPullDown;
    float far = left + 0.4f;
    if (far > 0.9f) far = 0.8f;
    return {.aim = {services_.layout.W / 2 - pull.x, base_ * left + ball_height_ * config_.slingReleaseScale},
            .farScale = far,
            .pull = pull};
}

void Sling::releaseBall(const Shot& shot)
{
    Picture* ball = ball_;
    if (!ball || ball->parent() != pouch_ || !parent()) return;
    ball_ = nullptr;
    // Converted while the ball is still in the pouch, since its position is relative to its parent
    // and would mean another place after the move.
    const Vec2 at = parent()->to_local(pouch_->to_content(ball->position()));
    ball->move_to(*parent());
    ball->set_position(at.x, at.y);
    to_front();
    services_.sound_controls.play_effect("ball-hit-" + std::to_string(services_.engine.random.between(1, 4)));
    auto& tweens = services_.engine.tweens;
    const float fall_to = shot.aim.y + config_.goDown;
    tweens.to(*ball, {.y = shot.aim.y},
              {.time = kRise, .ease = Ease::out_sine, .on_complete = [this, ball, fall_to] {
                   services_.engine.tweens.to(*ball, {.y = fall_to}, {.time = kFall, .ease = Ease::in_sine});
               }});
    tweens.to(*ball, {.x = shot.aim.x}, {.time = kRise, .ease = Ease::out_sine});
    tweens.to(*ball, {.x_scale = shot.farScale, .y_scale = shot.farScale},
              {.time = kRise, .ease = Ease::out_sine, .on_complete = [this, ball] {
                   // Collisions start only at the top of the flight, so the ball can't hit
                   // anything on its way up.
                   enableCollision(*ball);
                   services_.engine.tweens.to(*ball, {.x_scale = kFarthest, .y_scale = kFarthest},
                                              {.time = kFall,
                                               .ease = Ease::out_sine,
                                               .on_complete = [this, ball] { missed(*ball); }});
               }});
}

// Polling stops before the ball is removed. The reload also sets active, which touched() cleared
// on release.
void Sling::missed(Picture& ball)
{
    disableCollision();
    ball.remove();
    services_.sound_controls.play_effect("miss-" + std::to_string(services_.engine.random.between(1, 2)));
    onBallMiss.emit();
    services_.engine.tweens.wait(*this, kReload, [this] {
        insertBall();
        active = true;
    });
}

void Sling::enableCollision(Picture& ball)
{
    if (polling_) return;
    // The callback refers to the ball without owning it, so the watch is checked first on each
    // frame; once the ball is gone, polling ends itself.
    polling_ = services_.engine.frames.add(*this, [this, &ball, alive = ball.watch()](Ms) {
        if (alive.alive())
            onActivateCollision.emit(BallEvent{&ball});
        else
            disableCollision();
    });
}

void Sling::disableCollision()
{
    if (polling_) services_.engine.frames.remove(polling_);
    polling_ = 0;
}

// Replaces both lines to follow the pouch. With the pouch at (10, 40) and a placer 60 wide, the
// left string starts at (-20, -5). New lines land on top, so a drag raises the pouch afterwards.
void Sling::draw_strings()
{
    if (left_string_) left_string_->remove();
    if (right_string_) right_string_->remove();
    const Vec2 p = pouch_->position();
    const float half = placer_->width() / 2;
    const Stroke rubber{.colour = kRubber, .width = kRubberWidth};
    left_string_ = &add<Line>(std::vector<Vec2>{{p.x - half, p.y + kStringY}, left_->position()}, rubber);
    right_string_ = &add<Line>(std::vector<Vec2>{{p.x + half, p.y + kStringY}, right_->position()}, rubber);
    left_string_->name = "string-left";
    right_string_->name = "string-right";
}

}  // namespace zr::target
