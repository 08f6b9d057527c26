/*
 * Opens an SDL window with an OpenGL ES 3 context and takes both down again. Creation starts the
 * video system, sets the context attributes, then makes the window and the context and checks the
 * version that came; a step that fails ends it with a message. Without a display the window is
 * hidden, and a render target of its size stands in for the screen. A window pointer of null marks
 * an object that owns nothing, which moves and teardown rely on.
 */
#include "platform/gfx/window.hpp"

#include "platform/gfx/texture.hpp"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstring>
#include <utility>

namespace zr::gfx {
namespace {

// Drivers that SDL may pick on its own when there is no display; none of them shows anything.
bool is_screenless_driver(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Returns an empty string on success, and the caller then owes one SDL_QuitSubSystem. SDL counts
// these starts, so other users of the video system are not cut off.
std::string start_video(bool headless)
{
    // SDL reads this hint when video starts, so it is set only if video is not yet running;
    // otherwise the driver in use stays.
    if (headless && SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::string("cannot start the video system: ") + SDL_GetError();
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); !headless && is_screenless_driver(driver)) {
        // Built before the video system is quit, while the driver's name can still be read.
        std::string message = std::string("no display found (the video driver fell back to \"") + driver +
                              "\"), so there is nowhere to show the window";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return message;
    }
    return {};
}

// SDL uses these attributes when it creates the window and the context, so they must be set before
// both.
void ask_for_gles3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

Result<Window> Window::create(const WindowOptions& options)
{
    // Checked before video starts, so there is nothing to undo.
    if (options.width <= 0 || options.height <= 0) return Result<Window>::failure("a window needs a size");
    if (std::string error = start_video(options.headless); !error.empty()) {
        return Result<Window>::failure(std::move(error));
    }
    ask_for_gles3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;

    Window window;
    window.headless_ = options.headless;
    window.window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (window.window_ == nullptr) {
        // The destructor does nothing without a window, so the start made by start_video is given
        // back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Result<Window>::failure(std::string("cannot open a window: ") + SDL_GetError());
    }
    window.context_ = SDL_GL_CreateContext(window.window_);
    // From here on a failure needs no cleanup of its own: the message is built first, then the
    // destructor of `window` takes everything down.
    if (window.context_ == nullptr) {
        return Result<Window>::failure(std::string("no OpenGL ES 3 context: ") + SDL_GetError());
    }
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    // An ES 2 context does not know GL_MAJOR_VERSION: it raises an error and leaves `major` at 0,
    // so either test catches it.
    if (glGetError() != GL_NO_ERROR || major < 3) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        return Result<Window>::failure(std::string("no OpenGL ES 3 context: the driver offers ") +
                                       (version != nullptr ? version : "no version"));
    }
    return window;
}

// The source keeps no window, so its destructor releases nothing.
Window::Window(Window&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), context_(std::exchange(other.context_, nullptr)),
      headless_(other.headless_), screen_(std::move(other.screen_))
{
}

Window& Window::operator=(Window&& other) noexcept
{
    if (this != &other) {
        // Takes down the window held so far, with its context and its start of the video system,
        // before the pointers are overwritten.
        release();
        window_ = std::exchange(other.window_, nullptr);
        context_ = std::exchange(other.context_, nullptr);
        headless_ = other.headless_;
        screen_ = std::move(other.screen_);
    }
    return *this;
}

Window::~Window()
{
    release();
}

// Goes in the reverse order of creation. The context may be null when create failed halfway, while
// the window is still to be destroyed.
void Window::release()
{
    if (window_ == nullptr) return;
    screen_.reset();  // while its context is still there
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    window_ = nullptr;
    context_ = nullptr;
}

glm::ivec2 Window::pixel_size() const
{
    glm::ivec2 size{0, 0};
    if (window_ == nullptr) return size;
    // The headless framebuffer is made in window units, so no high-density scale applies. A
    // moved-from window gives 0x0.
    if (headless_) {
        SDL_GetWindowSize(window_, &size.x, &size.y);
    } else {
        SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    }
    return size;
}

glm::ivec2 Window::size() const
{
    glm::ivec2 size{0, 0};
    if (window_ != nullptr) SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

// SDL applies the interval to the current context, so this window's must be current.
bool Window::set_vsync(bool on)
{
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::swap()
{
    if (window_ == nullptr) return;
    if (headless_) {
        // There is nothing to show, but the flush still sends the frame's commands on to GL.
        glFlush();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

// Ask again after a resize: the headless target is then made anew, its earlier pixels are gone and
// its name may differ.
unsigned int Window::screen_framebuffer()
{
    if (!headless_) return 0;
    const glm::ivec2 size = pixel_size();
    if (!screen_ || screen_->width() != size.x || screen_->height() != size.y) {
        // Frees the old target before the new one is made, so the two are never held at once.
        screen_.reset();
        // Made for use within a frame, so it is not listed for settling and its framebuffer is not
        // freed for being idle.
        screen_ = std::make_unique<RenderTarget>(size.x, size.y);
    }
    return screen_->gl_framebuffer();
}

}  // namespace zr::gfx

#ifdef ZIROZA_SANITIZE
// Mesa unloads its driver at exit, after which LeakSanitizer cannot name the driver's allocations and
// reports them all. Keeping every library loaded leaves real leaks reported with their stacks.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
