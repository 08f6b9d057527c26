/*
 * Swaps the pony's pose pictures and runs its floating and its glow. The pose methods all go
 * through show_pose, which calls clean first, so the old picture and the float tween are gone
 * before the new picture is added. The glow copy lives apart from this: jump creates it, clean
 * leaves it alone, and shine, dimm and normal do nothing until it exists.
 */
#include "Classes/Games/Music/Ponny.hpp"

#include "Classes/Games/Music/Config.hpp"
#include "Classes/utils.hpp"
#include "platform/engine.hpp"

namespace zr::music {
namespace {

constexpr float kFloatRise = 10;
constexpr Ms kFloatTime = 1000ms;
constexpr float kShadowAlpha = 0.2f, kShineAlpha = 0.4f;
constexpr gfx::Blur kShineBlur{.horizontal = 20, .vertical = 20, .sigma = 140};
constexpr Ms kFadeTime = 500ms;

}  // namespace

Ponny::Ponny(Services& services) : services_(services)
{
    name = "music-pony";
}

void Ponny::show_pose(const char* mode, const char* frame)
{
    clean();
    mode_ = mode;
    pose_ = &add<Picture>(services_.pictures.sheet(kMusicSheet), frame);
    pose_->name = frame;
    pose_->set_anchor(0.5f, 1);
    pose_->set_position(0, 0);
}

void Ponny::stand()
{
    show_pose("stand", "pony-default");
}

void Ponny::medidate()
{
    show_pose("medidate", "pony-meditation");
    moveUpDown();
}

void Ponny::no()
{
    show_pose("no", "pony-loses");
    services_.sound_controls.play_effect("sad");
}

void Ponny::win()
{
    show_pose("win", "pony-hart");
}

void Ponny::jump()
{
    show_pose("jump", "pony-love");
    addGlow("pony-love");
}

// Floats from where it is, for as long as the pose lasts.
void Ponny::moveUpDown()
{
    // The height is taken once per cycle and the way back returns to exactly that value, so cycles
    // do not drift: from 300 it goes to 290 and back to 300.
    const float from = y();
    auto& tweens = services_.engine.tweens;
    tweens.to(*this, {.y = from - kFloatRise},
              {.time = kFloatTime, .tag = kFloatTag, .on_complete = [this, from, &tweens] {
                   tweens.to(*this, {.y = from},
                             {.time = kFloatTime, .tag = kFloatTag, .on_complete = [this] { moveUpDown(); }});
               }});
}

void Ponny::addGlow(const std::string& frame)
{
    if (glow_) glow_->remove();
    glow_ = &add<Picture>(services_.pictures.sheet(kMusicSheet), frame);
    glow_->name = "pony-glow";
    glow_->set_anchor(0.5f, 1);
    glow_->set_position(0, 0);
    dimm();
    // dimm has just given the copy its shadow look, but it stays hidden until shine shows it.
    glow_->set_visible(false);
}

void Ponny::shine(const std::string& colour)
{
    if (!glow_) return;
    glow_->set_visible(true);
    glow_->set_effect(kShineBlur);
    glow_->set_alpha(kShineAlpha);
    glow_->set_blend(Blend::normal);
    glow_->set_tint(Utils::hex2rgb(colour));
}

void Ponny::dimm()
{
    if (!glow_) return;
    glow_->set_effect(std::nullopt);
    glow_->set_alpha(kShadowAlpha);
    glow_->set_blend(Blend::multiply);
    glow_->set_tint(0, 0, 0);
}

void Ponny::normal()
{
    if (!glow_) return;
    // Only the alpha goes to 0. The copy keeps its place and its visible flag.
    services_.engine.tweens.to(*glow_, {.alpha = 0}, {.time = kFadeTime});
}

void Ponny::clean()
{
    services_.engine.tweens.cancel_tag(kFloatTag);
    if (pose_) pose_->remove();
    pose_ = nullptr;
}

}  // namespace zr::music
