#pragma once

#include "platform/gfx/result.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace zr::gfx {

class RenderTarget;

struct WindowOptions {
    std::string title = "Ziroza";
    int width = 1280, height = 720;
    bool resizable = true;
    bool headless = false;  // no display: draws into a framebuffer object of the window's size
};

// The app's window and its OpenGL ES 3 context. Move-only; the context lives as long as the window.
class Window {
public:
    // Fails with a message a person can act on: no display (SDL fell back to a driver with no screen
    // although a real window was asked for), or no OpenGL ES 3 context.
    static Result<Window> create(const WindowOptions& options);

    Window(Window&& other) noexcept;
    Window& operator=(Window&& other) noexcept;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Drawable size in pixels (larger than the window's size on high-density screens).
    glm::ivec2 pixel_size() const;
    // Size in the system's window units, in which it reports mouse and touch positions.
    glm::ivec2 size() const;
    bool headless() const { return headless_; }
    // Asks for vsync; false when the driver refuses. Frames must be limited by the caller either way.
    bool set_vsync(bool on);
    void swap();
    SDL_Window* sdl_window() const { return window_; }

    // The framebuffer that stands for the screen: 0, or the headless one, kept at pixel_size().
    unsigned int screen_framebuffer();

private:
    Window() = default;
    void release();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    std::unique_ptr<RenderTarget> screen_;
};

}  // namespace zr::gfx
