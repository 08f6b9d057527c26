#pragma once

#include "platform/display/stage.hpp"
#include "platform/image.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zr {

namespace gfx {
class Window;
}

// Where on the window the content is drawn: the used part's corner in pixels, and pixels per content unit.
struct Viewport {
    int x = 0, y = 0;
    float scale = 1;
};

struct ScreenOptions {
    std::string title = "Ziroza";
    int width = 1280, height = 720;
    bool headless = false;
};

// The window (or, headless, an offscreen one) and the renderer that draws the stage into it. A frame in
// which nothing changed is not drawn again.
class Screen {
public:
    static std::unique_ptr<Screen> open(const ScreenOptions& options, std::string* error);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Draws the stage when it changed since the last frame (or always, when forced); true when it drew.
    bool draw(const Stage& stage, const Viewport& viewport, bool force = false);
    void present();
    // Waits until the GPU has finished what it was given; measurements use it to time whole frames.
    void finish();
    // The last frame's pixels, top row first.
    Image read();
    int draw_calls() const;
    int pixel_width() const;
    int pixel_height() const;
    gfx::Window& window();

    struct Impl;

private:
    explicit Screen(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zr
