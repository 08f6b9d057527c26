#include "app/app.hpp"

#include "platform/gfx/picture_file.hpp"

#include <algorithm>

namespace zr {

namespace {

UserFolders folders_for(const AppOptions& options)
{
    UserFolders folders = options.data_dir ? user_folders_in(*options.data_dir) : user_folders();
    create_user_folders(folders);
    return folders;
}

}  // namespace

App::App(const AppOptions& options)
    : options_(options), metrics_(ScreenMetrics::for_pixels(options.screen_width, options.screen_height)),
      folders(folders_for(options)),
      resources(options.resources.empty() ? Resources::program_folder() : options.resources, folders.cache),
      prefs(folders.data), fonts(text::Fonts::open(resources.root() / "fonts")),
      pictures(
          [this](const std::string& path) -> std::optional<PictureFile> {
              const bool picture =
                  path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".jpeg");
              if (!picture) {
                  auto file = resources.find(path);
                  return file ? std::optional<PictureFile>(PictureFile{*file, 1}) : std::nullopt;
              }
              auto choice = resources.find_picture(path, pixel_scale());
              if (!choice) return std::nullopt;
              return PictureFile{choice->file, static_cast<float>(choice->twin_scale)};
          },
          nullptr, [this](const std::string& path) { failures.report_missing(path); }),
      audio(options.sound_device ? audio::Output::device : audio::Output::silent),
      wall_clock(options.wall_seconds ? WallClock(*options.wall_seconds) : WallClock()),
      engine(EngineOptions{.content_width = metrics_.content_width,
                           .content_height = metrics_.content_height,
                           .seed = options.seed})
{
    device.pixel_width = std::min(options.screen_width, options.screen_height);
    device.pixel_height = std::max(options.screen_width, options.screen_height);
    device.language = options.locale ? *options.locale : system_language();
    audio.on_missing = [this](const std::string& path) { failures.report_missing(path); };
    engine.keys.on_system = [this](SystemEvent e) { e == SystemEvent::suspend ? suspend() : resume(); };
}

App::~App() = default;

void App::start() {}

void App::step()
{
    if (suspended_) return;
    engine.step();
    audio.advance(kStep);
}

void App::suspend()
{
    if (suspended_) return;
    suspended_ = true;
    audio.pause_all();
}

void App::resume()
{
    if (!suspended_) return;
    suspended_ = false;
    audio.resume_all();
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

}  // namespace zr
