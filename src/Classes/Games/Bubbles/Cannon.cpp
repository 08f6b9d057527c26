/*
 * Builds the cannon from sheet pictures and animates it, and builds the balls it shoots. The
 * barrel picture and an unseen marker share one group, so turning that group carries the marker
 * along and its centre gives the point where a ball starts. Turning and recoil run as engine
 * tweens under separate tags, so cancelling one leaves the other running.
 */
#include "Classes/Games/Bubbles/Cannon.hpp"

#include "Classes/Games/Bubbles/BubblesSheet.hpp"

#include <string>

namespace zr::bubbles {
namespace {

constexpr const char* kRotationTag = "cannonRotation";
constexpr const char* kRecoilTag = "cannonAnimation";
constexpr float kBallScale = 0.7f, kBallRadius = 10;
constexpr float kMarkerScale = 0.8f, kMarkerReach = 20;
constexpr float kRecoilSquash = 0.75f;

}  // namespace

// The base is built with the first orb because the colour is not drawn until after it; the body
// then sets the real frame. Only a rapid ball uses up a random draw.
Ball::Ball(Services& services, SheetRef sheet, bool rapid)
    : Picture(sheet, "orb-1"), colour_(rapid ? services.engine.random.between(1, kBallColours) : 1)
{
    name = "ball";
    set_frame(sheet->number("orb-" + std::to_string(colour_)));
    set_anchor(0.5f, 0.5f);
    set_scale(kBallScale);
    services.engine.physics.add_body(*this, {.type = BodyType::dynamic,
                                             .shape = CircleShape{.radius = kBallRadius},
                                             .friction = 0,
                                             .bounce = 0,
                                             .sensor = true,
                                             .gravity_scale = 0});
}

Cannon::Cannon(Services& services, SheetRef sheet) : services_(services)
{
    name = "cannon";
    auto& prop = add<Picture>(sheet, "treasure-prop");
    prop.set_position(-prop.width() / 2 - 10, 0);
    cog2_ = &add<Picture>(sheet, "cannon-cog2");
    cog2_->set_anchor(0.5f, 0.5f);
    cog2_->set_position(cog2_->width() / 2, cog2_->height() * 1.5f - 5);
    // Read from the sheet because the cogs and barrel are placed by the carriage's width before
    // its picture is added.
    const float frame_width = sheet->frame(sheet->number("cannon-frame"))->source.x;
    cog1_ = &add<Picture>(sheet, "cannon-cog1");
    cog1_->set_anchor(0.5f, 0.5f);
    cog1_->set_position(frame_width - cog1_->width() / 2, cog1_->height() / 2);

    fire = &add<Group>();
    fire->name = "barrel";
    fire->set_position(frame_width / 2, 0);
    barrel_ = &fire->add<Picture>(sheet, "cannon");
    barrel_->set_anchor(0.5f, 0.5f);
    ball = &fire->add<Picture>(sheet, "orb-1");
    ball->name = "muzzle";
    ball->set_anchor(0, 0);
    ball->set_scale(kMarkerScale);
    ball->set_alpha(0);
    // Half the scaled width to the left centres the marker on the barrel's axis, since its anchor
    // is its top-left corner.
    ball->set_position(-(ball->width() * kMarkerScale) / 2,
                       -barrel_->height() + ball->height() * kMarkerScale + kMarkerReach);

    add<Picture>(sheet, "cannon-frame");
    auto& dot = add<Picture>(sheet, "cannon-reddot");
    dot.set_position(frame_width / 2 - dot.width() / 2 + 2, 1);
}

// The marker is placed by its top-left corner; the ball leaves from its middle, which is on the axis.
Vec2 Cannon::muzzle() const
{
    const Rect box = ball->local_bounds();
    return ball->to_content(box.centre());
}

// The angle is absolute. It is reached through a 1ms tween, so getAngle called straight afterwards
// can still give the old one.
void Cannon::moveRotate(float degrees)
{
    auto& tweens = services_.engine.tweens;
    tweens.cancel_tag(kRotationTag);
    for (Node* part : {static_cast<Node*>(fire), static_cast<Node*>(cog1_), static_cast<Node*>(cog2_)})
        tweens.to(*part, {.rotation = degrees}, {.time = 1ms, .tag = kRotationTag});
}

void Cannon::fireAnimation()
{
    // The sound comes when the squash ends, 100ms after the call. Both scale targets are absolute,
    // so repeated shots do not add up.
    services_.engine.tweens.to(
        *barrel_, {.y_scale = kRecoilSquash},
        {.time = 100ms, .ease = Ease::out_expo, .tag = kRecoilTag, .on_complete = [this] {
             services_.sound_controls.play_effect("cannon");
             services_.engine.tweens.to(*barrel_, {.y_scale = 1.0f},
                                        {.time = 400ms, .ease = Ease::out_elastic, .tag = kRecoilTag});
         }});
}

void Cannon::stop()
{
    services_.engine.tweens.cancel_tag(kRecoilTag);
}

float Cannon::getAngle() const
{
    return fire->rotation();
}

}  // namespace zr::bubbles
