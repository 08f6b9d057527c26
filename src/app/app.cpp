#include "app/app.hpp"

#include <unistd.h>

#include <array>

namespace zr {

App::App(const AppOptions& options)
    : options_(options), metrics_(ScreenMetrics::for_pixels(options.screen_width, options.screen_height)),
      engine(EngineOptions{.content_width = metrics_.content_width,
                           .content_height = metrics_.content_height,
                           .seed = options.seed})
{
    engine.keys.on_system = [this](SystemEvent e) { e == SystemEvent::suspend ? suspend() : resume(); };
}

App::~App() = default;

void App::step()
{
    if (!suspended_) engine.step();
}

void App::suspend()
{
    suspended_ = true;
}

void App::resume()
{
    suspended_ = false;
}

void App::back()
{
    if (!engine.keys.enabled) return;
    const bool handled = engine.keys.press(Key::back);
    engine.keys.release(Key::back);
    if (!handled) request_quit();
}

bool App::open(const std::string& scene, std::any params)
{
    return engine.scenes.go_to(scene, Change{.params = std::move(params)});
}

std::filesystem::path program_folder()
{
    std::array<char, 4096> buffer{};
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return std::filesystem::current_path();
    return std::filesystem::path(std::string(buffer.data(), static_cast<std::size_t>(n))).parent_path();
}

}  // namespace zr
