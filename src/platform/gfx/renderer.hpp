#pragma once

#include "platform/gfx/effect.hpp"
#include "platform/gfx/paint.hpp"
#include "platform/image.hpp"

#include <glm/mat4x4.hpp>

#include <memory>
#include <optional>
#include <span>

namespace zr::gfx {

class RenderTarget;
class Window;

// Draws triangles in content units into the window or into render targets, merging consecutive commands
// of equal state into one draw call. One per window; needs the window's context to be current, and goes
// before the window does (it keeps a reference to it). Commands are copied when drawn, so their spans need
// only last the call.
class Renderer {
public:
    explicit Renderer(Window& window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Starts a frame on the window; content_to_clip maps content units to clip space, y up as GL has it.
    void begin_frame(int pixel_w, int pixel_h, const glm::mat4& content_to_clip, Color clear);
    // Draws into a target until pop_target(); targets nest. Give the same kind of projection as for the
    // window: the target's texture then reads top row first, like a picture. Without a clear colour the
    // target keeps what it had, so repeated snapshots accumulate.
    void push_target(RenderTarget& target, const glm::mat4& content_to_clip, std::optional<Color> clear);
    void pop_target();

    void draw(const DrawCommand& command);

    // Limits drawing to a polygon (convex or not) in content units; nested clips intersect.
    void push_clip(std::span<const Vertex> polygon);
    void pop_clip();

    // Flushes and closes the frame; any target left pushed is popped.
    void end_frame();
    // Draw calls the last finished frame made, clip and blur passes included.
    int draw_calls() const { return last_draw_calls_; }
    // The pixels of the current target, or of the window's back buffer (before swap), top row first.
    Image read_pixels();

private:
    struct State;
    std::unique_ptr<State> state_;
    int last_draw_calls_ = 0;
};

}  // namespace zr::gfx
