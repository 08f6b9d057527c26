#include "platform/engine.hpp"

namespace zr {

Engine::Engine(const EngineOptions& options)
    : stage(options.content_width, options.content_height), random(options.seed)
{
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

void Engine::run_for(Ms time)
{
    const Ms end = now_ + time;
    while (now_ < end - Ms{1e-6}) step();
}

}  // namespace zr
