#include "app/app.hpp"

#include "platform/gfx/picture_file.hpp"

#include <algorithm>
#include <malloc.h>

namespace zr {

namespace {

// Large blocks (pictures, sounds, the GL library's textures) come straight from the system and go back
// to it when freed. Left to itself the allocator raises this bar each time such a block is freed, after
// which the next pictures are carved from the heap among small objects that outlive them, and the memory
// of every scene visited stays taken.
constexpr int kOwnMapping = 256 * 1024;
// Steps from a scene change until the new scene has drawn and decoded what it first shows.
constexpr int kStepsToFirstPictures = 30;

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
              const auto twin = static_cast<float>(choice->twin_scale);
              return PictureFile{.file = choice->file, .twin_scale = twin, .gpu_share = gpu_share(twin)};
          },
          [](const std::filesystem::path& file, PixelSize at_least) {
              return gfx::load_image(file, at_least);
          },
          [this](const std::string& path) { failures.report_missing(path); },
          [](const std::filesystem::path& file) { return gfx::picture_size(file); }, gfx::read_picture_rows),
      audio(options.sound_device ? audio::Output::device : audio::Output::silent),
      wall_clock(options.wall_seconds ? WallClock(*options.wall_seconds) : WallClock()),
      engine(EngineOptions{.content_width = metrics_.content_width,
                           .content_height = metrics_.content_height,
                           .seed = options.seed}),
      sound_controls(audio, engine.tweens, resources, prefs), localization(resources, current_teheme),
      backbutton(engine.timers, [this] { request_quit(); }), director(engine.scenes, bars, kHomeScene),
      overlays(engine, metrics_.content_width, metrics_.content_height),
      utils(engine, resources, pictures, ads, device),
      easingx(engine), services{.engine = engine,
                                .audio = audio,
                                .resources = resources,
                                .preference = prefs,
                                .pictures = pictures,
                                .text = text(),
                                .failures = failures,
                                .links = links,
                                .clock = wall_clock,
                                .bars = bars,
                                .sound_controls = sound_controls,
                                .localization = localization,
                                .backbutton = backbutton,
                                .director = director,
                                .analytics = analytics,
                                .ads = ads,
                                .overlays = overlays,
                                .utils = utils,
                                .easingx = easingx,
                                .device = {},
                                .settings = settings,
                                .layout = {.W = metrics_.content_width,
                                           .H = metrics_.content_height,
                                           .nominal_width = static_cast<float>(metrics_.content_long),
                                           .nominal_height = static_cast<float>(metrics_.content_short),
                                           .aspect = metrics_.aspect,
                                           .globalScale = metrics_.global_scale,
                                           .aspectRatio = metrics_.aspect_ratio}}
{
    device.pixel_width = std::min(options.screen_width, options.screen_height);
    device.pixel_height = std::max(options.screen_width, options.screen_height);
    device.language = options.locale ? *options.locale : system_language();
    audio.on_missing = [this](const std::string& path) { failures.report_missing(path); };
    services.device = DeviceFlags::of(device);
    engine.keys.on_system = [this](SystemEvent e) {
        bars.set_immersive();
        e == SystemEvent::suspend ? suspend() : resume();
    };
    engine.keys.on_key = [this](const KeyEvent& e) {
        if (e.key != Key::back) bars.set_immersive();
        return backbutton.on_key(e);
    };
    engine.scenes.on_log = [](const std::string& message) { log("scenes", message); };
    sound_controls.scene_now = [this] { return engine.scenes.current(); };
    register_scenes(engine.scenes, services);
}

App::~App() = default;

float App::gpu_share(float twin_scale) const
{
    // A twin much denser than the display spends memory on pixels that never show; one only a little
    // denser is kept whole, for the pictures that grow as they animate.
    constexpr float kWorthShrinking = 0.85f;
    const float share = pixel_scale() / twin_scale;
    return share < kWorthShrinking ? share : 1.0f;
}

void App::start()
{
    // Start-up, in its order: the services above exist; now the settings, sounds, music and language.
    engine.stage.set_default_anchor(0.5f, 0.5f);
    bars.status_bar_hidden = true;
    bars.set_immersive();
    settings = Settings::read(prefs, device.language,
                              [this](const std::string& l) { return localization.offers(l); });
    sound_controls.construct();
    // Decoded a few at each step from the first on (one at once when it is asked for first): the home
    // screen's first frame needs none of them.
    sound_controls.prepare_effect_later(shared_effects());
    if (settings.music == std::optional<std::string>("off")) {
        sound_controls.stop_music();
    } else {
        sound_controls.play_music(std::string("Assets/") + current_teheme + "/sounds/music.mp3");
    }
    settings.sound = "on";
    localization.construct(settings.language);
    remember_day_of_install(prefs, wall_clock.seconds());
    analytics.logEvent("app_level", "start");
    engine.scenes.go_to(kHomeScene);
}

void App::step()
{
    if (suspended_) return;
    constexpr std::size_t kEffectsAStep = 2;  // a few milliseconds of decoding
    if (sound_controls.waiting()) {
        sound_controls.load_later(kEffectsAStep);
        // Start-up is over with the last of them: its scratch memory goes back to the system, and from now
        // on large blocks are mapped on their own (until here start-up reuses its big buffers rather than
        // fault in fresh pages for each).
        if (!sound_controls.waiting()) {
            ::malloc_trim(0);
            ::mallopt(M_MMAP_THRESHOLD, kOwnMapping);
        }
    }
    // The sound's clock goes first, so that a sound started anywhere in the step starts at the step's time,
    // as the game's clock reads then.
    audio.advance(kStep);
    engine.step();
    // Once a scene change is over, with or without an effect, the sounds that only the old scene played are
    // let go.
    if (!engine.scenes.changing() && engine.scenes.current() != settled_scene_) {
        settled_scene_ = engine.scenes.current();
        sound_controls.let_go_of_scenes(
            [this](const std::string& scene) { return engine.scenes.holds(scene); });
        audio.drop_unused();
        // What the old scene freed goes back to the system rather than idling in the allocator: now, and
        // again once the new scene's first frames have decoded its pictures and let go of their scratch.
        ::malloc_trim(0);
        steps_to_hand_back_ = kStepsToFirstPictures;
    }
    if (steps_to_hand_back_ >= 0 && steps_to_hand_back_-- == 0) ::malloc_trim(0);
}

std::optional<Due> App::next_due() const
{
    if (suspended_) return std::nullopt;
    const std::optional<Ms> now = engine.now();
    std::optional<Due> first = engine.next_due();
    // The app's own work is counted in steps: it asks for every one until it is done.
    if (sound_controls.waiting()) first = earlier(first, due_of(now, "sounds still to decode"));
    if (engine.scenes.current() != settled_scene_) first = earlier(first, due_of(now, "scene settling"));
    if (steps_to_hand_back_ >= 0) first = earlier(first, due_of(now, "memory to hand back"));
    // The sound's clock runs on the same steps as the engine's.
    if (const auto sound = audio.next_due_time())
        first = earlier(first, Due{engine.now() + (*sound - audio.now()), "sound"});
    return first;
}

void App::idle(std::int64_t steps)
{
    if (suspended_ || steps <= 0) return;
    engine.idle(steps);
    for (std::int64_t i = 0; i < steps; ++i) audio.advance(kStep);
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

bool App::open(const std::string& scene, std::optional<SceneParams> params)
{
    if (!engine.scenes.knows(scene) || engine.scenes.changing()) return false;
    director.jumpToScene(scene, std::move(params));
    return true;
}

}  // namespace zr
