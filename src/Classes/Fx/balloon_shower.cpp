#include "Classes/Fx/balloon_shower.hpp"

#include "Assets/theme_config.hpp"
#include "platform/input/touch.hpp"

namespace zr::fx {
namespace {

constexpr float kSideMargin = 150;           // balloons start this far in from either side
constexpr int kHighest = 100, kLowest = 20;  // how far above the top edge they start
constexpr float kFallPerScale = 100;         // units per second down the screen, times the scale
constexpr float kSpin = 50;                  // degrees per second
constexpr BodyOptions kBody{.density = 0.1f, .friction = 0.5f, .bounce = 0.7f, .group_index = 1};

}  // namespace

BalloonTheme BalloonTheme::configured()
{
    const ThemeConf& theme = themeConf();
    return {.pictures = theme.baloons, .width = theme.baloon_width, .height = theme.baloon_height};
}

BalloonShower::BalloonShower(Services& services, EmitterOptions o, Physics& world, BalloonTheme t)
    : Emitter(services, std::move(o)), physics(world), theme(std::move(t))
{
    for (const std::string& name : theme.pictures) {
        if (PictureRef colour = services_.pictures.picture(name)) {
            colour->pixels();
            colours_.push_back(std::move(colour));
        }
    }
}

void BalloonShower::emit(Node& group, std::optional<float> x, float y)
{
    (void)y;
    if (!isactive || !x || theme.pictures.empty()) return;
    Random& random = services_.engine.random;
    const auto last = static_cast<double>(theme.pictures.size() - 1);
    options.particleImage = theme.pictures[static_cast<std::size_t>(random.between(0, last))];

    Picture& balloon =
        group.add<Picture>(services_.pictures.picture(*options.particleImage), theme.width, theme.height);
    balloon.name = "balloon";
    balloon.set_anchor(0.5f, 0.5f);
    const float W = services_.layout.W;
    balloon.set_position(static_cast<float>(random.between(kSideMargin, W - kSideMargin)),
                         -static_cast<float>(random.between(kLowest, kHighest)));
    balloon.set_rotation(static_cast<float>(random.between(0, 359)));
    const float scale = static_cast<float>(random.between(80, 150)) / 100.0f;
    balloon.set_scale(scale);

    physics.add_body(balloon, kBody);
    physics.set_linear_velocity(balloon, {0, kFallPerScale * scale});
    physics.set_angular_velocity(balloon, kSpin);

    // Any phase pops it; the touch is not claimed, so what lies beneath hears it too. The listener holds
    // only what lasts for the run: a balloon may outlive the emitter that made it.
    balloon.on_touch([&services = services_, &world = physics, &balloon](const TouchEvent&) {
        pop(services, world, balloon);
        return false;
    });

    const float sign = random.between(1, 10) < 5 ? -1.0f : 1.0f;
    const float turn = sign * static_cast<float>(random.between(90, 270));
    Picture* p = &balloon;
    services_.engine.tweens.to(balloon, {.rotation = turn},
                               {.time = options.particleDuration, .on_complete = [p] { p->remove(); }});
}

void BalloonShower::pop(Services& services, Physics& world, Picture& balloon)
{
    if (balloon.removed()) return;
    services.sound_controls.play_effect(kBalloonPop);
    services.engine.tweens.cancel(balloon);
    world.remove_body(balloon);
    balloon.remove();
}

}  // namespace zr::fx
