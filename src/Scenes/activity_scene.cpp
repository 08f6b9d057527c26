/*
 * Sets up and clears away what a scene shares with the rest of the app, then calls the derived
 * scene's entered or leaving hook. The hooks run last, so they start from the cleared state.
 */
#include "Scenes/activity_scene.hpp"

namespace zr {

void ActivityScene::enter(const std::any& params)
{
    services_.engine.scenes.discard_hidden();
    if (resets_back_stack()) services_.backbutton.reset();
    // The handler may outlast the scene on the stack, so it asks this watch before it calls
    // go_back.
    const Watch alive = watch();
    services_.backbutton.push([this, alive] {
        if (alive.alive()) go_back();
    });
    entered(params);
}

void ActivityScene::exit()
{
    services_.engine.tweens.cancel_all();
    for (auto& [overlay, alive] : overlays_) {
        if (alive.alive()) overlay->clean();
    }
    overlays_.clear();
    services_.backbutton.unlock();
    leaving();
}

void ActivityScene::go_back()
{
    services_.director.animateTopTo(services_.director.home);
}

TimedOverlay& ActivityScene::overlay_and_wait(Ms time, std::function<void()> continuation, bool no_block)
{
    // Overlays that have already ended are dropped, so the list holds live ones.
    std::erase_if(overlays_, [](const auto& o) { return !o.second.alive(); });
    TimedOverlay& overlay =
        services_.overlays.overlayAndWait(time, std::move(continuation), no_block, watch());
    overlays_.emplace_back(&overlay, overlay.watch());
    return overlay;
}

}  // namespace zr
