/*
 * Plays the canned motions by queuing all tweens of a motion at once, each with its own delay, so
 * no step has to start the next. Table-driven motions go through run_steps, which turns offsets
 * into absolute targets; the spin, the zoom and the button press queue their own tweens. Starting
 * position, scale and size are stored in the object's memo on first use and not refreshed, so a
 * motion begun in the middle of another still returns to the first values.
 */
#include "Classes/utils.hpp"

#include "platform/engine.hpp"

#include <array>

namespace zr {
namespace {

using Step = Utils::Step;

// Each table lists delay : duration -> targets. Offsets are from the object's remembered position; turns
// are multiples of the shake angle.
constexpr std::array kShake{
    Step{.delay = 0ms, .time = 220ms, .turn = 1.0f},
    Step{.delay = 220ms, .time = 120ms, .turn = -0.5f},
    Step{.delay = 340ms, .time = 120ms, .turn = 1.0f},
    Step{.delay = 460ms, .time = 120ms, .turn = 0.0f},
};

// Each delay is the sum of the durations before it (220, 220 + 120 = 340, 340 + 120 = 460), so the
// motion ends at 580 ms. Offsets do not add up: going from 16 to -24 travels 40 units. The closing
// 0 brings the object home.
constexpr std::array kUpDown{
    Step{.delay = 0ms, .time = 220ms, .dy = -8.0f},
    Step{.delay = 220ms, .time = 120ms, .dy = 16.0f},
    Step{.delay = 340ms, .time = 120ms, .dy = -24.0f},
    Step{.delay = 460ms, .time = 120ms, .dy = 0.0f},
};

// The second step sets no dy, so y stays at +8 while x crosses from -8 to 8, drawing one side of
// the triangle.
constexpr std::array kTriangle{
    Step{.delay = 0ms, .time = 220ms, .dx = -8.0f, .dy = 8.0f},
    Step{.delay = 220ms, .time = 120ms, .dx = 8.0f},
    Step{.delay = 340ms, .time = 120ms, .dx = 0.0f, .dy = -8.0f},
    Step{.delay = 460ms, .time = 120ms, .dx = 0.0f, .dy = 0.0f},
};

// Two wide swings, two half as wide, then home, 1300 ms in all. moveBounce plays this table too.
constexpr std::array kShakeLeftRight{
    Step{.delay = 0ms, .time = 300ms, .dx = 40.0f},   Step{.delay = 300ms, .time = 300ms, .dx = -40.0f},
    Step{.delay = 600ms, .time = 250ms, .dx = 20.0f}, Step{.delay = 850ms, .time = 250ms, .dx = -20.0f},
    Step{.delay = 1100ms, .time = 200ms, .dx = 0.0f},
};

constexpr std::array kLeftRightSideways{
    Step{.delay = 0ms, .time = 250ms, .dx = 8.0f, .dy = -8.0f},
    Step{.delay = 250ms, .time = 350ms, .dx = -8.0f, .dy = 8.0f},
    Step{.delay = 600ms, .time = 250ms, .dx = 0.0f, .dy = 0.0f},
};

// The mirror of the table above in x only; the vertical offsets are the same.
constexpr std::array kRightLeftSideways{
    Step{.delay = 0ms, .time = 250ms, .dx = -8.0f, .dy = -8.0f},
    Step{.delay = 250ms, .time = 350ms, .dx = 8.0f, .dy = 8.0f},
    Step{.delay = 600ms, .time = 250ms, .dx = 0.0f, .dy = 0.0f},
};

// Rocks by the angle 8 while sinking a little, then comes back level.
constexpr float kShakeItAngle = 8;
constexpr std::array kShakeIt{
    Step{.delay = 0ms, .time = 250ms, .dy = 3.0f, .turn = -1.0f},
    Step{.delay = 250ms, .time = 250ms, .dy = 6.0f, .turn = 1.0f},
    Step{.delay = 500ms, .time = 250ms, .dy = 9.0f, .turn = -1.0f},
    Step{.delay = 750ms, .time = 250ms, .dy = 12.0f, .turn = 1.0f},
    Step{.delay = 1000ms, .time = 250ms, .dy = 0.0f, .turn = 0.0f},
};

// The same path as kShakeIt in steps of 100 ms, so 500 ms in place of 1250.
constexpr std::array kShakeItFast{
    Step{.delay = 0ms, .time = 100ms, .dy = 3.0f, .turn = -1.0f},
    Step{.delay = 100ms, .time = 100ms, .dy = 6.0f, .turn = 1.0f},
    Step{.delay = 200ms, .time = 100ms, .dy = 9.0f, .turn = -1.0f},
    Step{.delay = 300ms, .time = 100ms, .dy = 12.0f, .turn = 1.0f},
    Step{.delay = 400ms, .time = 100ms, .dy = 0.0f, .turn = 0.0f},
};

// Added to the scale, not multiplied: 1 grows to 1.4 and 0.5 to 0.9.
constexpr float kZoomGrowth = 0.4f;
constexpr int kZoomTilt = 20;  // degrees either way

}  // namespace

void Utils::run_steps(Node& obj, std::span<const Step> steps, float angle, Done done)
{
    // A table that only turns, such as kShake, must not fix the origin, or a shake would tie the
    // object to wherever it stood at that moment.
    const bool moves = std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.dx || s.dy; });
    float ox = 0, oy = 0;
    if (moves) {
        Memo& memo = memo_of(obj);
        // Both coordinates are stored together, so testing originX answers for originY as well.
        if (!memo.originX) memo.originX = obj.x(), memo.originY = obj.y();
        ox = *memo.originX, oy = *memo.originY;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        Props target;
        if (step.dx) target.x = ox + *step.dx;
        if (step.dy) target.y = oy + *step.dy;
        // The target is an absolute rotation, not an addition to the current one, so a final turn
        // of 0 leaves the object level.
        if (step.turn) target.rotation = *step.turn * angle;
        TweenOptions options{.time = step.time, .delay = step.delay, .ease = Ease::out_back};
        // Only the last entry carries the completion, so a table must list last the step that
        // finishes last. With an empty table, done would never run.
        if (i + 1 == steps.size() && done) options.on_complete = done;
        engine_.tweens.to(obj, std::move(target), std::move(options));
    }
}

void Utils::moveShake(Node& obj, float angle, Done done)
{
    run_steps(obj, kShake, angle, std::move(done));
}

void Utils::shakeObject(Node& obj, float angle)
{
    run_steps(obj, kShake, angle, {});
}

void Utils::moveUpDown(Node& obj, Done done)
{
    // The angle is 0 because the table has no turns; the other tables of pure movement pass 0 for
    // the same reason.
    run_steps(obj, kUpDown, 0, std::move(done));
}

void Utils::moveTriangle(Node& obj, Done done)
{
    run_steps(obj, kTriangle, 0, std::move(done));
}

void Utils::moveRotate(Node& obj, Ms time, Done done)
{
    // A full turn either way, counted from the present rotation: 30 goes to 390 or -330, and the
    // value is not brought back into 0 to 360.
    const float turn = 360.0f * static_cast<float>(plusOrMinus());
    engine_.tweens.to(obj, {.rotation = obj.rotation() + turn},
                      {.time = time, .ease = Ease::out_back, .on_complete = std::move(done)});
}

void Utils::moveShakeLeftRight(Node& obj, Done done)
{
    run_steps(obj, kShakeLeftRight, 0, std::move(done));
}

void Utils::moveBounce(Node& obj, Done done)
{
    run_steps(obj, kShakeLeftRight, 0, std::move(done));
}

void Utils::moveLeftRightSideways(Node& obj, Done done)
{
    run_steps(obj, kLeftRightSideways, 0, std::move(done));
}

void Utils::moveRightLeftSideways(Node& obj, Done done)
{
    run_steps(obj, kRightLeftSideways, 0, std::move(done));
}

void Utils::moveShakeIt(Node& obj, Done done)
{
    run_steps(obj, kShakeIt, kShakeItAngle, std::move(done));
}

void Utils::moveShakeItFast(Node& obj, Done done)
{
    run_steps(obj, kShakeItFast, kShakeItAngle, std::move(done));
}

void Utils::moveZoomIn(Node& obj, Ms time, Done done)
{
    Memo& memo = memo_of(obj);
    // Kept from the first zoom, so one started while another is still growing returns to the
    // original scale and not to an enlarged one.
    if (!memo.oS) memo.oS = obj.x_scale();
    const float scale = *memo.oS;
    const auto tilt = static_cast<float>(random_.between(-kZoomTilt, kZoomTilt));
    engine_.tweens.to(obj, {.x_scale = scale + kZoomGrowth, .y_scale = scale + kZoomGrowth, .rotation = tilt},
                      {.time = time, .ease = Ease::out_back});
    // Delayed by the length of the growth, so the whole zoom lasts twice the given time, and done
    // runs at its end.
    engine_.tweens.to(obj, {.x_scale = scale, .y_scale = scale, .rotation = 0.0f},
                      {.time = time, .delay = time, .ease = Ease::out_back, .on_complete = std::move(done)});
}

void Utils::doAnimation(Node& obj, Done done)
{
    // Draws 1 to 8, with 8 falling to the default. A new motion needs both a case and a wider
    // range.
    switch (random_.between(1, 8)) {
    case 1:
        return moveRotate(obj, 500ms, std::move(done));
    case 2:
        return moveLeftRightSideways(obj, std::move(done));
    case 3:
        return moveRightLeftSideways(obj, std::move(done));
    case 4:
        return moveShakeIt(obj, std::move(done));
    case 5:
        return moveZoomIn(obj, 300ms, std::move(done));
    case 6:
        // At 15 the shake turns to 15, -7.5, 15 and back to 0.
        return moveShake(obj, 15, std::move(done));
    case 7:
        return moveUpDown(obj, std::move(done));
    default:
        return moveTriangle(obj, std::move(done));
    }
}

bool Utils::buttonTapped(Node& obj, float percent, Ms time, Done callback)
{
    Memo& memo = memo_of(obj);
    if (memo.isTapped) return false;
    // Cleared only by the completion of the shrinking tween, so further taps are refused for about
    // twice the given time.
    memo.isTapped = true;
    if (!memo.orgWidth) memo.orgWidth = obj.width(), memo.orgHeight = obj.height();
    // With 10 per cent a width of 200 grows to 220. The growth starts from the present size, while
    // the way back aims at the remembered one.
    const float grow = 1 + percent / 100;
    engine_.tweens.to(obj, {.width = obj.width() * grow, .height = obj.height() * grow},
                      {.time = time, .ease = Ease::out_expo});
    // The tween belongs to the object, so this runs only while it lives.
    auto shrunk = [this, &obj, callback = std::move(callback)] {
        // The flag is cleared before the callback runs, so the callback may itself start another
        // tap on the same object.
        memo_of(obj).isTapped = false;
        if (callback) callback();
    };
    engine_.tweens.to(obj, {.width = *memo.orgWidth, .height = *memo.orgHeight},
                      {.time = time, .delay = time, .ease = Ease::in_expo, .on_complete = std::move(shrunk)});
    return true;
}

}  // namespace zr
