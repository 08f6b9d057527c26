#include "platform/engine.hpp"

#include <algorithm>

namespace zr {

Engine::Engine(const EngineOptions& options)
    : stage(options.content_width, options.content_height), random(options.seed)
{
    stage.touch = &touch;
    // Every scene starts on a world of its own: whatever the scene before it started, stopped or left in
    // it is gone, and a scene that needs the world running sets it up itself.
    scenes.on_scene_left = [this] { physics.reset(); };
}

Engine::~Engine()
{
    scenes.discard_all();  // scenes are destroyed while their views still stand
    tweens.cancel_all();
    timers.cancel_all();
    physics.stop();
    stage.remove_children();
    stage.collect();
}

void Engine::step()
{
    now_ += kStep;
    ++steps_;
    frames.step(kStep);
    tweens.step(now_);
    timers.step(now_);
    physics.step(kStep);
    scenes.step(now_);
    stage.collect();
}

std::optional<Due> Engine::next_due() const
{
    const auto every_step = [this](bool busy) { return busy ? std::optional<Ms>(now_) : std::nullopt; };
    std::optional<Due> first = due_of(every_step(frames.busy()), "frame callbacks");
    first = earlier(first, due_of(tweens.next_due(), "tweens"));
    first = earlier(first, due_of(timers.next_due(), "timers"));
    first = earlier(first, due_of(every_step(physics.moving()), "moving bodies"));
    first = earlier(first, due_of(scenes.next_due(), "scene change"));
    first = earlier(first, due_of(every_step(touch.finger_down()), "finger held down"));
    return first;
}

void Engine::idle(std::int64_t steps)
{
    // The same sums as stepping, so that due times compare as they would have.
    for (std::int64_t i = 0; i < steps; ++i) now_ += kStep;
    steps_ += static_cast<std::uint64_t>(std::max<std::int64_t>(steps, 0));
    // What reads the time (a tween made by the next touch starts at it) reads the new one.
    tweens.step(now_);
    timers.step(now_);
    scenes.step(now_);
}

void Engine::run_for(Ms time)
{
    const Ms end = now_ + time;
    while (!is_due(end, now_)) step();
}

}  // namespace zr
