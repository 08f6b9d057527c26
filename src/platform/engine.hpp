#pragma once

#include "platform/anim/timers.hpp"
#include "platform/anim/tweens.hpp"
#include "platform/core/due.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/touch.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene_manager.hpp"

#include <cstdint>
#include <optional>

namespace zr {

struct EngineOptions {
    float content_width = 827;
    float content_height = 486.4f;
    std::uint64_t seed = 1;
};

// The logic of a run: the display tree, touch, tweens, timers, frame callbacks and scenes on one clock
// that advances in fixed steps. It draws nothing and opens no device, so a test starts one in a line.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One fixed step of 1/60 s.
    void step();
    // Steps until at least `time` has passed.
    void run_for(Ms time);
    // The earliest time a step has something to do, and what: now while anything works at every step
    // (frame callbacks, moving values and bodies, a scene change, a finger held down); none when the run
    // stands still until some input comes.
    std::optional<Due> next_due() const;
    // Moves the clock on by whole steps in which nothing is due, without running them: the run is the
    // same as if they had been stepped.
    void idle(std::int64_t steps);
    Ms now() const { return now_; }
    std::uint64_t steps() const { return steps_; }

    Stage stage;
    TouchInput touch{stage};
    KeyInput keys;
    Tweens tweens;
    Timers timers;
    FrameCallbacks& frames = stage.frames;
    SceneManager scenes{stage, touch, keys};
    Physics physics;
    Random random;

private:
    Ms now_{};
    std::uint64_t steps_ = 0;
};

}  // namespace zr
