/*
 * Shows the pony and plays its movements as tweens on the sprite inside the group: the hop, the
 * slide to a pillar, the smoke and the blinking of a burn. The game decides when each happens and
 * learns of progress through onLanded and the callbacks. The group itself is left to the game,
 * which moves it for a fall.
 */
#include "Classes/Games/Dragon/Pony.hpp"

#include "Classes/Games/Dragon/Config.hpp"

namespace zr::dragon {
namespace {

constexpr const char* kTag = "jumping";
constexpr float kHopHeight = 70;
constexpr float kSmokeAbove = 30, kSmokeRise = 100;
constexpr Ms kSmokeTime = 1000ms;
constexpr Ms kPillarPause = 200ms, kPillarMove = 400ms;
constexpr Ms kBlink = 300ms;
// 300 ms x 7 / 10 = 210 ms. The upward half has to end before the rows' 300 ms, because the game
// looks up the landing row by its place before they settle.
constexpr Ms kHopHalf = kJumpAnimationTime * 7 / 10;  // up, and again down
constexpr float kDim = 0.7f;
constexpr int kBlinks = 5;

// Makes a one-frame sequence. The frame is found by name, so "pony-default" becomes number 11.
Sequence still(const char* name, const char* frame)
{
    return {.name = name, .frames = {frame_number(kPonyFrames, frame)}, .time = 800ms, .loops = 1};
}

std::vector<Sequence> pony_sequences()
{
    return {still(Pony::JUMP, "pony-jump"), still(Pony::DEFAULT, "pony-default"),
            still(Pony::BACK, "pony-bring-back"), still(Pony::BURNED, "pony-burned"),
            still(Pony::WIN, "pony-win")};
}

}  // namespace

Pony::Pony(Services& services, int column) : services_(services)
{
    name = "pony";
    const Config config(services.layout.W, services.layout.H);
    oy_ = config.ponyRestY;
    object = &add_sprite(services, *this, kPonySheet, pony_sequences());
    object->name = "pony-sprite";
    object->set_anchor(0.5f, 1);
    object->set_position(column_x(services.layout.W, column), oy_);
    show(DEFAULT);
    smoke_ = &add<Picture>(services.pictures.sheet(kPonySheet), "pony-burned-smoke");
    smoke_->name = "pony-burned-smoke";
    smoke_->set_anchor(0.5f, 1);
    // Kept so that the smoke of each burn starts again from the same height.
    smoke_oy_ = oy_ - kSmokeAbove;
    smoke_->set_position(object->x(), smoke_oy_);
    smoke_->set_visible(false);
}

void Pony::show(const char* sequence)
{
    object->set_sequence(sequence);
    object->play();
}

void Pony::jump(int column, Hop direction)
{
    // The picture faces left; a negative scale mirrors it for a hop to the right.
    object->set_x_scale(direction == Hop::left ? 1.0f : -1.0f);
    services_.sound_controls.play_effect(services_.engine.random.between(0, 1) ? "jump-2" : "jump-1");
    const float x = column_x(services_.layout.W, column);
    services_.engine.tweens.to(*object, {.x = x, .y = oy_ - kHopHeight},
                               {.time = kHopHalf,
                                .ease = Ease::out_expo,
                                .tag = kTag,
                                .on_start = [this] { show(JUMP); },
                                .on_complete =
                                    [this, column] {
                                        // Reported at the top of the hop, not at the foot. A fall
                                        // may start inside this call, and the sprite still comes
                                        // down to oy_ afterwards.
                                        onLanded.emit(Landing{.position = column});
                                        show(DEFAULT);
                                        services_.engine.tweens.to(
                                            *object, {.y = oy_},
                                            {.time = kHopHalf, .ease = Ease::out_expo, .tag = kTag});
                                    }});
}

// Slides the sprite sideways after a 200 ms pause and leaves its height alone. `then` runs last,
// with the default picture already showing, and may be empty.
void Pony::goToPillar(int column, std::function<void()> then)
{
    services_.engine.tweens.to(*object, {.x = column_x(services_.layout.W, column)},
                               {.time = kPillarMove,
                                .delay = kPillarPause,
                                .ease = Ease::out_sine,
                                .tag = kTag,
                                .on_complete = [this, then = std::move(then)] {
                                    show(DEFAULT);
                                    if (then) then();
                                }});
}

void Pony::setBurned()
{
    show(BURNED);
    // The pony has changed columns since the smoke was last placed, so it is set to the sprite's
    // current x first.
    smoke_->set_position(object->x(), smoke_oy_);
    smoke_->set_visible(true);
    services_.engine.tweens.to(
        *smoke_, {.y = smoke_oy_ - kSmokeRise},
        {.time = kSmokeTime, .ease = Ease::out_sine, .on_complete = [this] { smoke_->set_visible(false); }});
}

// Five pausable waits, each flipping the picture between dimmed and clear; the last leaves it clear.
void Pony::lose(std::function<void()> then)
{
    object->set_alpha(kDim);
    blink(kBlinks, std::move(then));
}

void Pony::blink(int left, std::function<void()> then)
{
    services_.engine.tweens.wait(*this, kBlink, [this, left, then = std::move(then)]() mutable {
        // Counting down from 5, odd steps are clear and even ones dimmed. `then` runs after the
        // fifth, 1500 ms after lose().
        object->set_alpha(left % 2 ? 1.0f : kDim);
        if (left > 1)
            blink(left - 1, std::move(then));
        else if (then)
            then();
    });
}

}  // namespace zr::dragon
