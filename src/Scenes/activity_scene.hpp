#pragma once

#include "Classes/services.hpp"
#include "platform/scene/scene.hpp"

#include <functional>
#include <vector>

namespace zr {

// What every activity scene does around its own work. On enter it discards every other held scene, empties
// the back-key stack and pushes its own going-back. On exit it cancels all running tweens, ends the timed
// overlays it started and releases a back-key lock it may hold, so that nothing of it acts on the next
// screen; the pause of the press that is leaving it runs on.
class ActivityScene : public Scene {
public:
    explicit ActivityScene(Services& services) : services_(services) {}

    void enter(const std::any& params) final;
    void exit() final;

protected:
    // The scene's own parts of entering and leaving.
    virtual void entered(const std::any& params) { (void)params; }
    virtual void leaving() {}
    // The back key and the on-screen back button: home by default.
    virtual void go_back();
    // Whether entering empties the back-key stack first (the jigsaw board only pushes).
    virtual bool resets_back_stack() const { return true; }

    // A timed overlay that ends with this scene: its continuation never runs after the scene was left.
    TimedOverlay& overlay_and_wait(Ms time, std::function<void()> continuation = {}, bool no_block = false);

    Services& services_;

private:
    std::vector<std::pair<TimedOverlay*, Watch>> overlays_;
};

}  // namespace zr
