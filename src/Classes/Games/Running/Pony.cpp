/*
 * Drives the racing pony by its sprite, its speed and its contacts. updateSpeed() blends the speed
 * anew on each call and fits the gallop's tempo to it, while checkHitCollision() turns an overlap
 * with a track element into a leap, a dizzy spell, a turbo or the finish. The public flags tie
 * these together: canMove, isJumping, autoJump and hasEnded decide which moves and hits count at a
 * given moment. Leaps end through the sprite's loop event, the turbo and the dizzy spell through
 * timed waits.
 */
#include "Classes/Games/Running/Pony.hpp"

#include "Classes/Games/Running/RunningSheet.hpp"
#include "Classes/Util/Collision.hpp"
#include "platform/engine.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zr::running {
namespace {

constexpr float kScale = 1.25f;
constexpr float kTopSpeed = 5, kTurboSpeed = 8, kTurboBoost = 5;
constexpr float kGain = 0.1f, kBrake = 0.2f, kBlend = 0.2f;
constexpr float kHopCost = 1;
constexpr float kSameLane = 60;  // how near in y an element must be to be met
constexpr float kJumpHeight = 50;
constexpr Ms kTurboTime = 5000ms, kDizzyTime = 1200ms, kFinishWait = 1800ms;
constexpr Ms kJumpHalf = 300ms, kHopTime = 400ms, kTrailTime = 1500ms;
constexpr float kTrailDrift = 100;

constexpr std::array<const char*, 9> kTrailColours{"ff6e52", "ffe24f", "c9ff5c", "4bff74", "5cb9ff",
                                                   "6666ff", "d981e3", "f96495", "f78640"};

std::vector<int> frames(std::initializer_list<const char*> names)
{
    std::vector<int> numbers;
    for (const char* n : names) numbers.push_back(frame_number(n));
    return numbers;
}

std::vector<Sequence> pony_sequences()
{
    std::vector<int> gallop = frames({"u-run1", "u-run2", "u-run3", "u-run4", "u-run5", "u-run6"});
    gallop.insert(gallop.end(), gallop.begin(), gallop.end());
    // The leap holds its gathered, soaring and landing poses longest.
    const std::vector<int> leap =
        frames({"u-jump1", "u-jump2", "u-jump2", "u-jump3", "u-jump3", "u-jump3", "u-jump4", "u-jump4",
                "u-jump4", "u-jump5", "u-jump5", "u-jump6", "u-jump7"});
    return {{.name = "florest-run-1", .frames = gallop, .time = 4000ms},
            {.name = "florest-jump", .frames = leap, .time = 800ms},
            {.name = "florest-animated-jump", .frames = leap, .time = 600ms},
            {.name = "florest-stand", .frames = frames({"u-stand"}), .time = 100ms, .loops = 1},
            {.name = "florest-stars", .frames = frames({"u-stars"}), .time = 1200ms}};
}

bool is_leap(const std::string& sequence)
{
    return sequence == "florest-jump" || sequence == "florest-animated-jump";
}

}  // namespace

Pony::Pony(Services& services)
    : Sprite(services.pictures.sheet(kRunningSheet), pony_sequences()), services_(services),
      effects_(services.pictures.sheet(kEffectsSheet))
{
    name = "race-pony";
    set_anchor(0.5f, 0.5f);
    set_scale(kScale);
    set_sequence("florest-stand");
    events.connect(*this, [this](const SpriteEvent& e) { on_sprite(e); });
    startEmit();
    run();
}

// Leaps and the dizzy pose reset the time scale, because the gallop may have left it at up to 3.
// The gallop needs no reset, as updateSpeed() sets its scale.
void Pony::show(const char* sequence, bool reset_scale)
{
    set_sequence(sequence);
    if (reset_scale) set_time_scale(1);
    play();
}

void Pony::on_sprite(const SpriteEvent& event)
{
    // Every third gallop frame is a hoof beat: frame 6 plays step2, frame 9 step3.
    if (sequence() == "florest-run-1" && event.phase == SpritePhase::next && event.frame % 3 == 0) {
        sound(("step" + std::to_string(event.frame / 3)).c_str());
        return;
    }
    // A hop or a leap runs once, then the gallop takes over again.
    if (event.phase == SpritePhase::loop && is_leap(sequence())) {
        run();
        isJumping = false;
    }
}

void Pony::updateSpeed()
{
    // In a turbo the speed is frozen and last_ keeps the value from before it. When the turbo ends
    // at speed 8 with last_ at 4, the next call gives 4 + (5 - 4) * 0.2 = 4.2, so the pony drops
    // back near its old speed at once.
    if (!autoJump) {
        if (!hasEnded)
            speed_ = last_ + (std::min(top_, speed_ + kGain) - last_) * kBlend;
        else
            speed_ = std::max(0.0f, last_ + (std::min(top_, speed_ - kBrake) - last_) * kBlend);
        last_ = speed_;
    }
    // While a hop is moving the pony, its animation keeps the scale of 1 it was started with.
    if (isPositioning) return;
    // Rounds to a whole tempo: standing still gives 1, half the top speed 2, the top speed 3.
    const float scale = std::floor(std::max(0.5f, speed_ / top_ * 3) + 0.5f);
    if (scale != time_scale()) set_time_scale(scale);
}

void Pony::run()
{
    show("florest-run-1", false);
}

void Pony::stand()
{
    show("florest-stand", false);
}

void Pony::positionY(float target)
{
    if (!canMove || hasEnded) return;
    isPositioning = true;
    // The lane is recorded before the move, since jump() lands at rest_y_ and not at the y where
    // it took off.
    rest_y_ = target;
    animatedJump();
    // y grows downwards, so a smaller target is a hop up, which overshoots at its end; a hop down
    // draws back at its start.
    const Ease ease = target < y() ? Ease::out_back : Ease::in_back;
    services_.engine.tweens.to(*this, {.y = target}, {.time = kHopTime, .ease = ease, .on_complete = [this] {
                                                          isPositioning = false;
                                                      }});
}

void Pony::animatedJump()
{
    isJumping = true;
    show("florest-animated-jump", true);
    sound("jump2");
    // A hop costs one unit of speed, never below 0. In a turbo it is free.
    if (!autoJump) speed_ = std::max(0.0f, speed_ - kHopCost);
}

// The leap over an obstacle in a turbo. It lands in the pony's lane as it is when the leap comes down, so
// a lane change made in the air is kept.
void Pony::jump()
{
    if (isJumping) return;
    isJumping = true;
    auto& tweens = services_.engine.tweens;
    tweens.to(*this, {.y = y() - kJumpHeight},
              {.time = kJumpHalf, .ease = Ease::out_expo, .on_complete = [this] {
                   services_.engine.tweens.to(*this, {.y = rest_y_},
                                              {.time = kJumpHalf, .ease = Ease::in_expo});
               }});
    show("florest-jump", true);
    sound("jump1");
}

void Pony::startTurbo()
{
    auto& tweens = services_.engine.tweens;
    top_ = kTurboSpeed;
    // Drops the wait of a turbo still running, so a second star gives a full five seconds instead
    // of being cut short by the first one's end.
    tweens.cancel_tag(kTurboTag);
    autoJump = true;
    // The boost is capped: 2 becomes 7, but 5 becomes 8, not 10.
    speed_ = std::min(speed_ + kTurboBoost, kTurboSpeed);
    tweens.wait(
        *this, kTurboTime,
        [this] {
            top_ = kTopSpeed;
            autoJump = false;
        },
        kTurboTag);
}

void Pony::animateDisy()
{
    // Besides refusing lane changes, this keeps the same obstacle from hitting again on each check
    // while the two still overlap.
    canMove = false;
    show("florest-stars", true);
    speed_ = 0;
    services_.engine.tweens.wait(*this, kDizzyTime, [this] {
        canMove = true;
        run();
    });
    // Emitted last, so listeners find the speed at 0 and canMove already false.
    onHit.emit();
}

void Pony::checkHitCollision(TrackElement& element)
{
    if (!util::Collision::hasCollided(&element, this)) return;
    // Overlap alone could count an element of the next lane. With the element at y 300, a pony at
    // 350 meets it and one at 370 does not.
    const bool same_lane = std::abs(element.y() - y()) <= kSameLane;
    switch (element.type) {
    case ElementType::obs:
        // A pony in the air or already dizzy passes the obstacle with no effect.
        if (!canMove || isJumping || !same_lane) return;
        if (autoJump) {
            jump();
            return;
        }
        animateDisy();
        sound("hit");
        return;
    case ElementType::star:
        // Hiding the star also marks it as taken, so it counts once however long the overlap
        // lasts.
        if (!element.visible() || !same_lane) return;
        element.set_visible(false);
        startTurbo();
        sound("star");
        sound("timer");
        return;
    case ElementType::theEnd:
        if (hasEnded) return;
        // Has to come before hasEnded is set, as positionY() refuses to move afterwards. The
        // finish needs no lane test; the pony hops to the end lane from wherever it is.
        if (y() != end_y_) positionY(end_y_);
        hasEnded = true;
        sound("finish");
        services_.engine.tweens.wait(*this, kFinishWait, [this] {
            stand();
            onFinished.emit();
        });
        return;
    }
}

void Pony::emitSmallStars()
{
    // One star every so many frames, more often the faster the pony runs and twice as often in a turbo.
    const int every = speed_ > 0 ? static_cast<int>(std::floor((autoJump ? 10 : 20) / speed_)) : 0;
    const bool emits = speed_ > 0 && (every <= 1 || starIndex % every == 0);
    ++starIndex;
    if (!emits || !parent()) return;
    auto& random = services_.engine.random;
    // Added to the parent, not to the pony, so the star stays behind as the pony runs on.
    auto& star = parent()->add<Picture>(effects_, "particle-star-small");
    star.name = "trail-star";
    star.set_anchor(0.5f, 0.5f);
    // The bounds 0 to 8 match the nine colours and must change with the list.
    star.set_tint(services_.utils.hex2rgb(kTrailColours[static_cast<std::size_t>(random.between(0, 8))]));
    star.set_scale(static_cast<float>(random.between(15, 30)) / 100);
    star.set_position(x(), y() + static_cast<float>(random.between(-20, 20)));
    services_.engine.tweens.to(
        star,
        {.x = star.x() - kTrailDrift, .rotation = static_cast<float>(random.between(-90, 90)), .alpha = 0.0f},
        {.time = kTrailTime, .ease = Ease::out_sine, .tag = kRunningTag, .on_complete = [&star] {
             star.remove();
         }});
    // The new star was added above the pony, which has to be drawn over its trail.
    to_front();
}

void Pony::startEmit()
{
    // trail_ is 0 when nothing is registered. A second registration would double the stars and
    // lose the first handle, which endEmit() needs to remove it.
    if (trail_) return;
    trail_ = services_.engine.frames.add(*this, [this](Ms) { emitSmallStars(); });
}

void Pony::endEmit()
{
    if (!trail_) return;
    services_.engine.frames.remove(trail_);
    trail_ = 0;
}

// Stops the sprite and the making of new stars. Stars already flying are tweens under kRunningTag
// and are not touched here.
void Pony::pausePony()
{
    endEmit();
    pause();
}

void Pony::resumePony()
{
    startEmit();
    play();
}

}  // namespace zr::running
