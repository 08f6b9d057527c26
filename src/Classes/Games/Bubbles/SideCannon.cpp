/*
 * Builds the two ends of the side pipe, each of which starts its own slide from its constructor.
 * The outlet moves inside its group, so the board can place the group freely, and ball() stays
 * null until that slide completes. The target moves itself and carries the body that balls collide
 * with.
 */
#include "Classes/Games/Bubbles/SideCannon.hpp"

namespace zr::bubbles {
namespace {

constexpr Ms kSlide = 500ms;
constexpr float kPipeDrop = -60;
constexpr float kMarkerScale = 0.8f;
constexpr Vec2 kMarkerAt{3, -50};
constexpr float kTargetRadius = 55;

}  // namespace

SideCannon::SideCannon(Services& services, SheetRef sheet) : services_(services), sheet_(std::move(sheet))
{
    name = "sideCannonPipe";
    pipe_ = &add<Picture>(sheet_, "pipe-output");
    pipe_->set_position(0, kPipeDrop);
    appear();
}

// The pipe slides in from its own width to the group's origin; the muzzle marker comes once it is there.
void SideCannon::appear()
{
    pipe_->set_x(pipe_->width());
    services_.engine.tweens.to(*pipe_, {.x = 0.0f},
                               {.time = kSlide, .ease = Ease::in_quart, .on_complete = [this] {
                                    // The marker is fully transparent: it only gives side balls a
                                    // starting point.
                                    ball_ = &add<Picture>(sheet_, "orb-1");
                                    ball_->set_scale(kMarkerScale);
                                    ball_->set_alpha(0);
                                    ball_->set_position(kMarkerAt.x, kMarkerAt.y);
                                }});
}

SideCannonTarget::SideCannonTarget(Services& services, SheetRef sheet) : Picture(sheet, "pipe-input")
{
    name = "sideCannon";
    services.engine.physics.add_body(
        *this,
        {.type = BodyType::fixed, .shape = CircleShape{.radius = kTargetRadius}, .friction = 1, .bounce = 1});
    appear(services);
}

void SideCannonTarget::appear(Services& services)
{
    set_x(-width());
    // A picture 120 wide slides from x = -120 to x = -60.
    services.engine.tweens.to(*this, {.x = -width() / 2}, {.time = kSlide, .ease = Ease::in_quart});
}

}  // namespace zr::bubbles
