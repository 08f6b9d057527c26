#include "Classes/Jigsaw/Fx.hpp"

#include "Assets/theme_config.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::jigsaw {

namespace {
constexpr int kBalloons = 30;
constexpr Ms kBalloonEvery = 10ms;
constexpr Ms kBalloonLife = 7000ms;
constexpr Ms kShowLength = 7500ms;
}  // namespace

Fx::Fx(Services& services) : services_(services)
{
    services.engine.physics.start();
    services.engine.physics.set_gravity(0, 0);
    bg_ = &add<RectShape>(services.layout.W, services.layout.H);
    bg_->set_anchor(0, 0);
    bg_->set_fill_colour({0, 0, 0, 1});
    bg_->set_alpha(0.001f);
    bg_->set_visible(false);
    bg_->on_touch([](const TouchEvent&) { return true; });
    bg_->on_tap([](const TapEvent&) { return true; });
    name = "jigsaw-celebration";
}

void Fx::play_smily()
{
    to_front();
    bg_->set_visible(true);
    play_baloons();
}

void Fx::play_baloons()
{
    services_.engine.timers.after(
        *this, kBalloonEvery, [this](const TimerTick&) { emit_balloon(); }, kBalloons);
    services_.engine.tweens.wait(*this, kShowLength, [this] { onFXEnded.emit(); });
}

void Fx::emit_balloon()
{
    Random& random = services_.engine.random;
    const auto& pictures = themeConf().baloons;
    if (pictures.empty()) return;
    const std::string& file = pictures[static_cast<std::size_t>(random.between(0, pictures.size() - 1))];
    const float w = themeConf().baloon_width, h = themeConf().baloon_height;
    Picture& balloon = add<Picture>(services_.pictures.picture(file), w, h);
    balloon.set_position(static_cast<float>(random.between(w / 2, services_.layout.W - w / 2)),
                         -h / 2 - static_cast<float>(random.between(0, 100)));
    Physics& physics = services_.engine.physics;
    physics.add_body(balloon, {.sensor = true, .gravity_scale = 0});
    physics.set_linear_velocity(balloon, {0, static_cast<float>(random.between(80, 150))});
    const Watch alive = balloon.watch();
    balloon.on_touch([this, &balloon](const TouchEvent& e) {
        if (e.phase != Phase::began) return true;
        services_.sound_controls.play_effect("baloon_pop");
        balloon.remove();
        return true;
    });
    services_.engine.timers.after(balloon, kBalloonLife, [&balloon](const TimerTick&) { balloon.remove(); });
}

Vec2 edge_start(Random& random, float x, float y, float w, float h)
{
    const float w9 = 0.9f * w, h9 = 0.9f * h;
    const bool upright = random.between(1, 10) > 5;  // a left or right side
    const bool far = random.between(1, 10) > 5;      // the right or the bottom side
    if (upright) return {far ? x + w9 : x - w9, static_cast<float>(random.between(y - h9, y + h9))};
    return {static_cast<float>(random.between(x - w9, x + w9)), far ? y + h9 : y - h9};
}

void EdgeEmitter::emit(Services& services, Node& group, float x, float y, float w, float h) const
{
    if (!isactive) return;
    Random& random = services.engine.random;
    const float angle = static_cast<float>(random.between(0, 359));
    const float distance =
        static_cast<float>(random.between(radiusRange - 0.3 * radiusRange, radiusRange + 0.3 * radiusRange));
    const Vec2 from = edge_start(random, x, y, w, h);
    const float rad = angle * 3.14159265f / 180;
    const Vec2 target{from.x + std::cos(rad) * distance, from.y + std::sin(rad) * distance};
    Picture& star =
        group.add<Picture>(services.pictures.picture(particleImage), particleImageWidth, particleImageHeight);
    star.set_anchor(0.5f, 0.5f);
    star.set_position(from.x, from.y);
    star.set_blend(Blend::add);
    star.set_scale(0.5f + static_cast<float>(random.between(0, 10)) / 10);
    star.set_rotation(angle);
    star.set_tint(static_cast<float>(random.between(0, 255)) / 255,
                  static_cast<float>(random.between(0, 255)) / 255,
                  static_cast<float>(random.between(0, 255)) / 255);
    services.engine.tweens.to(
        star,
        {.x = target.x,
         .y = target.y,
         .rotation = static_cast<float>(random.between(0, 255)),
         .alpha = endAlpha},
        {.time = particleDuration, .ease = Ease::out_quad, .on_complete = [&star] { star.remove(); }});
}

}  // namespace zr::jigsaw
