/*
 * Animates the child's unicorn by running a frame sequence and a vertical tween side by side on
 * the same sprite. A jump clears the ready flag, emits onLanded at the top and sets the flag again
 * once the sprite is back at y 0. The group itself is not moved here, so whoever listens to
 * onLanded decides what a landing means.
 */
#include "Classes/Games/Jumping/Pony.hpp"

#include "Classes/Games/Jumping/JumpingSheet.hpp"
#include "platform/engine.hpp"

#include <vector>

namespace zr::jumping {
namespace {

constexpr float kSpriteScale = 1.25f;
constexpr float kShortHeight = 25, kLongHeight = 50;
constexpr Ms kSequenceShorter = 200ms;  // the legs tuck a little before the landing
constexpr float kBalloonScale = 1.25f;
constexpr Vec2 kBalloonsAt{-50, -125};
constexpr Ms kBalloonRelease = 800ms;
constexpr Vec2 kBalloonDrift{-50, -200};
constexpr float kHop = 25;
constexpr Ms kHopHalf = 300ms;
constexpr int kHops = 4;

std::vector<Sequence> pony_sequences(Ms jump_time)
{
    const int up = frame_number("unicorn1"), air = frame_number("unicorn2");
    // The jump time has to be longer than 200 ms, or nothing is left for the frames: 1000 ms gives
    // 800 ms.
    const Ms time = jump_time - kSequenceShorter;
    return {{.name = "jump", .frames = {up, air, air, air, air, air, up}, .time = time, .loops = 1},
            {.name = "single-jump", .frames = {up, air, air, air, up, up, up}, .time = time, .loops = 1}};
}

}  // namespace

void hop_dance(Services& services, Node& dancer, float rest_y, Ms delay)
{
    // A draw of -2 gives a tilt of -10, so the even hops lean by -10 and the odd ones by 10; a
    // draw of 0 hops upright. The whole dance takes 4 x 600 ms after the delay.
    const float tilt = 5.0f * static_cast<float>(services.engine.random.between(-3, 3));
    auto dance = services.engine.tweens.sequence(dancer);
    if (delay > Ms{0}) dance.wait(delay);
    for (int hop = 0; hop < kHops; ++hop) {
        const float lean = hop % 2 ? -tilt : tilt;
        dance.to({.y = rest_y - kHop, .rotation = lean}, kHopHalf, Ease::out_expo, kJumpingTag)
            .to({.y = rest_y, .rotation = 0.0f}, kHopHalf, Ease::out_expo, kJumpingTag);
    }
}

Pony::Pony(Services& services, Ms jump_time) : services_(services), jump_time_(jump_time)
{
    name = "pony";
    sprite_ = &add<Sprite>(services.pictures.sheet(kJumpingSheet), pony_sequences(jump_time));
    sprite_->name = "unicorn";
    sprite_->set_anchor(0.5f, 0.5f);
    sprite_->set_scale(kSpriteScale);
    sprite_->set_sequence("jump");
}

void Pony::jumpShort()
{
    // A quarter of the jump time up and a quarter down: with 1000 ms the short jump is over after
    // 500 ms, while the long one fills the full second.
    jump("single-jump", "JumpA1", kShortHeight, jump_time_ / 4);
}

void Pony::jumpLong()
{
    jump("jump", "JumpA2", kLongHeight, jump_time_ / 2);
}

// Up, the landing judged at the top, and down again; ready for the next tap only once back down.
void Pony::jump(const char* sequence, const char* sound, float height, Ms half)
{
    // A tap during a jump is dropped, not queued.
    if (!ready_) return;
    ready_ = false;
    sprite_->set_sequence(sequence);
    sprite_->play();
    services_.sound_controls.play_effect_single(sound);
    // onLanded is emitted before the fall, while ready_ is still false, so a handler that asks for
    // another jump at that moment gets none.
    services_.engine.tweens.sequence(*sprite_)
        .to({.y = -height}, half, Ease::out_expo, kJumpingTag)
        .then([this] { onLanded.emit(); })
        .to({.y = 0.0f}, half, Ease::out_expo, kJumpingTag)
        .then([this] { ready_ = true; });
}

void Pony::happy()
{
    services_.sound_controls.play_effect_single("happy");
    hop_dance(services_, *sprite_, 0);
}

void Pony::addBaloons()
{
    // The balloons are added to the group and not to the sprite, so they do not follow the
    // sprite's own hops.
    auto& balloons = add<Picture>(services_.pictures.sheet(kJumpingSheet), "baloons");
    balloons.name = "baloons";
    balloons.set_anchor(0, 0);
    balloons.set_scale(kBalloonScale);
    balloons.set_position(kBalloonsAt.x, kBalloonsAt.y);
    balloons_ = &balloons;
    services_.sound_controls.play_effect_single("up");
}

// The balloons float away on their own and are gone once they have faded.
void Pony::releaseBaloons()
{
    if (!balloons_) return;
    Picture& balloons = *balloons_;
    // Cleared before the tween starts, so a second release does nothing and balloons() is already
    // null while the picture fades. The local reference keeps the picture reachable for its
    // removal.
    balloons_ = nullptr;
    services_.engine.tweens.to(
        balloons, {.x = balloons.x() + kBalloonDrift.x, .y = balloons.y() + kBalloonDrift.y, .alpha = 0.0f},
        {.time = kBalloonRelease, .ease = Ease::out_sine, .on_complete = [&balloons] { balloons.remove(); }});
}

}  // namespace zr::jumping
