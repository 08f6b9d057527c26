#pragma once

#include "platform/core/time.hpp"
#include "platform/display/shape.hpp"
#include "platform/engine.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace zr {

// A full-screen rectangle that swallows touches and taps: invisible (the plain blocker) or a 70 % black
// veil (the dark one). `clean` takes its listeners off; the rectangle stays where it is.
class Blocker : public RectShape {
public:
    Blocker(float width, float height, bool dark);
    void clean();
};

class Overlays;

// Waits, swallowing input unless told not to, then runs its continuation and removes itself. It sits on top
// of the stage and belongs to no scene.
class TimedOverlay : public Group {
public:
    void clean();
    Blocker* gr = nullptr;

private:
    friend class Overlays;
    Overlays* owner_ = nullptr;
    TimerId timer_;
    bool cleaned_ = false;
};

// Makes blockers and timed overlays, and keeps every live timed overlay so that all can be cleaned at once.
class Overlays {
public:
    Overlays(Engine& engine, float width, float height) : engine_(engine), width_(width), height_(height) {}

    Blocker& getOverlay(Node& parent);
    Blocker& getDarkOverlay(Node& parent);
    // After `time`, runs the continuation and goes. A continuation that acts on an object runs only while
    // that object is still there: pass its watch.
    TimedOverlay& overlayAndWait(Ms time, std::function<void()> continuation = {}, bool no_block = false,
                                 std::optional<Watch> acts_on = std::nullopt);
    // Cleans every live timed overlay; their continuations never run.
    void clean();
    std::size_t live() const;

private:
    friend class TimedOverlay;
    void forget(TimedOverlay* overlay);

    Engine& engine_;
    float width_, height_;
    std::vector<std::pair<TimedOverlay*, Watch>> live_;
};

}  // namespace zr
