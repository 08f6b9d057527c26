/*
 * Looks up the first word of a line in a table of commands, runs the command on the rest of the
 * line and adds the shared fields to its answer. The table is filled once, by the constructor, and
 * outlives the app, which restart replaces after a quit. Commands therefore reach the app through
 * app_ at each call and must not keep a reference to it across a restart. The app's clock moves by
 * the steps that wait makes and by what the finger does in the playing commands.
 */
#include "session.hpp"

#include "app/scene_params_json.hpp"
#include "autoplay.hpp"
#include "homing.hpp"
#include "hosts.hpp"
#include "monkey.hpp"
#include "tree.hpp"

#include "platform/data/value.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/gfx/texture.hpp"
#include "platform/run_loop.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zr::drive {
namespace {

// Times are answered to the microsecond: the clock is a sum of 1/60 s steps, whose rounding error would
// otherwise show (3399.9999999999914 for 3400).
double to_the_microsecond(double ms)
{
    return std::round(ms * 1000) / 1000;
}

}  // namespace

// The error is kept apart from the fields so that run can add its own when the command left none,
// and write it once at the end. The json starts as an object, so a command that answers nothing
// still gives a valid one.
struct Session::Answer {
    nlohmann::json json = nlohmann::json::object();
    std::string error;
};

Session::Session(AppOptions options) : options_(std::move(options))
{
    restart();
    register_commands();
}

Session::~Session() = default;

void Session::restart()
{
    // The new app is built before the old one is destroyed, so both exist for a moment. It gets
    // the same options, and so the same seed and data folder.
    app_ = std::make_unique<App>(options_);
    // The hosts are registered before the start, so the drive's own screens are known by the time
    // the app runs.
    register_hosts(app_->engine.scenes, app_->services);
    app_->start();
}

// Bad coordinates are thrown and not written to the answer; run catches them, so "tap 5" answers
// with "tap: expected X Y".
Vec2 Session::point(std::istringstream& args) const
{
    float x = 0, y = 0;
    if (!(args >> x >> y)) throw std::invalid_argument("expected X Y");
    return {x, y};
}

// A wait of 20 ms is 1.2 steps and takes 2, about 33.3 ms. The small subtraction keeps a whole
// number of steps whole: if 100 ms came out as a hair over 6, it would otherwise take 7. Zero
// takes no step.
void Session::wait(double ms)
{
    // The clock moves in whole steps; a wait of any length takes at least the steps it covers.
    const auto steps = static_cast<long>(std::ceil(ms / kStep.count() - 1e-9));
    for (long i = 0; i < steps; ++i) app_->step();
}

void Session::register_commands()
{
    commands_["scenes"] = [this](std::istringstream&, Answer& a) {
        a.json["scenes"] = app_->engine.scenes.names();
    };
    commands_["open"] = [this](std::istringstream& args, Answer& a) {
        std::string name, rest;
        args >> name;
        std::getline(args, rest);
        std::optional<SceneParams> params;
        // What follows the name is read as one piece of JSON, spaces included. With nothing but
        // blanks there, the scene is opened without parameters, which is not the same as with an
        // empty object.
        if (rest.find_first_not_of(" \t") != std::string::npos) {
            std::string why;
            auto p = scene_params_from_json(rest, &why);
            if (!p) {
                a.error = why;
                return;
            }
            params = *p;
        }
        if (!app_->engine.scenes.knows(name)) {
            a.error = "unknown scene: " + name;
            return;
        }
        if (!app_->open(name, std::move(params))) a.error = "scene change refused: " + name;
    };
    commands_["wait"] = [this](std::istringstream& args, Answer& a) {
        double ms = 0;
        if (!(args >> ms) || ms < 0) {
            a.error = "expected a time in ms";
            return;
        }
        wait(ms);
    };
    // Pressing, moving and releasing pass no time by themselves, so a slow drag needs wait
    // commands between them.
    commands_["down"] = [this](std::istringstream& args, Answer&) { app_->engine.touch.press(point(args)); };
    commands_["move"] = [this](std::istringstream& args, Answer&) { app_->engine.touch.move(point(args)); };
    commands_["up"] = [this](std::istringstream& args, Answer&) { app_->engine.touch.release(point(args)); };
    commands_["cancel"] = [this](std::istringstream&, Answer&) { app_->engine.touch.cancel(); };
    commands_["tap"] = [this](std::istringstream& args, Answer&) {
        const Vec2 p = point(args);
        app_->engine.touch.press(p);
        wait(kStep.count() * 3);  // a finger rests a moment
        app_->engine.touch.release(p);
    };
    commands_["back"] = [this](std::istringstream&, Answer&) { app_->back(); };
    commands_["suspend"] = [this](std::istringstream&, Answer&) {
        app_->engine.keys.system(SystemEvent::suspend);
    };
    commands_["resume"] = [this](std::istringstream&, Answer&) {
        app_->engine.keys.system(SystemEvent::resume);
    };
    commands_["tree"] = [this](std::istringstream&, Answer& a) {
        a.json["size"] = {app_->engine.stage.content_width(), app_->engine.stage.content_height()};
        // The text is parsed again so that the nodes are nested in the answer as JSON and not as
        // one quoted string.
        a.json["nodes"] = nlohmann::json::parse(tree_json(app_->engine.stage));
    };
    commands_["shot"] = [this](std::istringstream& args, Answer& a) {
        std::string file;
        args >> file;
        if (file.empty()) {
            a.error = "expected a file name";
            return;
        }
        if (auto why = shot(file)) a.error = *why;
        // The count is given even when the picture could not be written; it is 0 when no screen
        // could be opened.
        a.json["draw_calls"] = screen_ ? screen_->draw_calls() : 0;
    };
    commands_["finish"] = [this](std::istringstream& args, Answer& a) {
        std::string folder;
        args >> folder;
        finish(folder, a);
    };
    commands_["monkey"] = [this](std::istringstream& args, Answer& a) {
        int events = 0;
        if (!(args >> events) || events < 0) {
            a.error = "expected a number of events";
            return;
        }
        // The seed is derived from the session's: 1 gives 7936. Each monkey command starts from it
        // again, so two in one session draw the same random numbers. The app is passed as a
        // function because a restart in the middle puts another one in app_.
        Monkey monkey(
            options_.seed * 7919 + 17, [this]() -> App& { return *app_; }, [this] { restart(); });
        monkey.play(events);
        a.json["visited"] = std::vector<std::string>(monkey.visited().begin(), monkey.visited().end());
        a.json["restarts"] = monkey.restarts();
    };
    commands_["home"] = [this](std::istringstream&, Answer& a) {
        Finger finger([this]() -> App& { return *app_; });
        const HomeWalk walk = walk_home(finger);
        a.json["taps"] = walk.taps;
        a.json["backs"] = walk.back_presses;
        if (walk.quit) {
            a.json["quit_from"] = walk.stuck_in;
            a.error = "the app quit from " + walk.stuck_in;
        } else if (!walk.reached) {
            a.error = "home not reached from " + walk.stuck_in;
        }
    };
    commands_["heard"] = [this](std::istringstream&, Answer& a) {
        nlohmann::json sounds = nlohmann::json::array();
        // Files are named as the app names them, from the resource folder.
        const std::string root = app_->resources.root().generic_string() + "/";
        for (const auto& h : app_->audio.heard()) {
            // A search from the end limited to position 0 is a test for a prefix. With the root
            // "/res/", "/res/a.ogg" becomes "a.ogg", while a file outside the folder keeps its
            // full path.
            const std::string file = h.file.rfind(root, 0) == 0 ? h.file.substr(root.size()) : h.file;
            sounds.push_back({{"file", file}, {"ms", to_the_microsecond(h.ms)}});
        }
        a.json["sounds"] = sounds;
    };
    commands_["prefs"] = [this](std::istringstream&, Answer& a) {
        a.json["prefs"] = nlohmann::json::parse(to_json(Value(app_->prefs.all())));
    };
    commands_["stats"] = [this](std::istringstream&, Answer& a) {
        const Engine& e = app_->engine;
        a.json["nodes"] = e.stage.node_count();
        a.json["tweens"] = e.tweens.live();
        a.json["timers"] = e.timers.live();
        a.json["bodies"] = e.physics.bodies();
        a.json["frames"] = e.frames.live();
        a.json["loops"] = app_->audio.looping();
        a.json["texture_bytes"] = gfx::Texture::live_bytes();
        // What the window's loop would next wake for, and when; null when it would sleep until an input.
        if (const auto due = app_->next_due()) {
            // Something already overdue is answered as 0 and not as a negative time.
            a.json["due"] = {{"what", std::string(due->what)},
                             {"in_ms", std::round(std::max(0.0, (due->at - e.now()).count()))}};
        } else {
            a.json["due"] = nullptr;
        }
        const audio::Audio& sound = app_->audio;
        a.json["sound"] = {{"device", sound.has_device()},
                           {"driver", sound.driver()},
                           {"mixing", sound.mixing()},
                           {"music", sound.mixing_music()},
                           {"music_ms", std::round(sound.mixer_music_position().count())}};
    };
}

// Returns nothing on success and the reason on failure. The screen is kept for later shots,
// through restarts too; if it cannot be opened, the next shot tries again.
std::optional<std::string> Session::shot(const std::string& file)
{
    if (!screen_) {
        std::string why;
        screen_ = Screen::open(
            {.width = options_.screen_width, .height = options_.screen_height, .headless = true}, &why);
        if (!screen_) return "no screen: " + why;
    }
    const Stage& stage = app_->engine.stage;
    screen_->draw(stage,
                  viewport_for(stage.content_width(), stage.content_height(), screen_->pixel_width(),
                               screen_->pixel_height()),
                  true);
    if (!gfx::save_png(screen_->read(), file)) return "cannot write " + file;
    return std::nullopt;
}

void Session::finish(const std::string& folder, Answer& a)
{
    const std::string scene = app_->engine.scenes.current();
    auto it = autoplayers().find(scene);
    if (it == autoplayers().end()) {
        a.error = "no autoplayer plays " + scene;
        return;
    }
    constexpr Ms kLimit = 20min;  // of the app's clock: a game that is not won by then counts as lost
    constexpr Ms kShotEvery = 3s;
    // The player is made for the app as it is now, so it must not be used after a restart. A quit
    // ends the loop below, and run restarts only once this function has returned.
    std::unique_ptr<Autoplayer> player = it->second(*app_);
    Finger finger([this]() -> App& { return *app_; });
    const Ms start = app_->engine.now();
    Ms next_shot = start;
    int shots = 0;
    bool playing = true;
    // The limit is looked at between calls to play, so one long call can run past it.
    while (playing && !app_->quit_requested() && app_->engine.now() - start < kLimit) {
        playing = player->play(finger);
        if (!folder.empty() && app_->engine.now() >= next_shot) {
            std::filesystem::create_directories(folder);
            char name[32];
            std::snprintf(name, sizeof name, "%04d.png", shots++);
            if (auto why = shot((std::filesystem::path(folder) / name).string())) a.error = *why;
            // The next shot is due on a fixed 3 s grid, counted from the start. If the first two
            // calls to play end at 4 s and 5 s, both take a shot, the second for the mark at 3 s,
            // and the next is due at 6 s.
            next_shot += kShotEvery;
        }
    }
    a.json["finished"] = !playing;
    if (auto stars = player->stars()) a.json["stars"] = *stars;
    // Still playing here means a quit or the time limit. This replaces the error of a failed shot,
    // which by itself does not stop the game.
    if (playing) a.error = "not finished: " + scene;
}

std::string Session::run(const std::string& line)
{
    std::istringstream args(line);
    std::string name;
    args >> name;
    Answer answer;
    // A blank line runs no command but is still answered, which is a way to ask for the scene and
    // the clock.
    if (!name.empty()) {
        auto it = commands_.find(name);
        if (it == commands_.end()) {
            answer.error = "unknown command: " + name;
        } else {
            try {
                // An exception fails this one command and the session goes on.
                it->second(args, answer);
            } catch (const std::exception& e) {
                answer.error = name + ": " + e.what();
            }
        }
    }
    // Resources missing since the last answer (start-up's included, for the first) make this one fail.
    if (app_->failures.count() > reported_failures_) {
        std::string missing;
        for (const auto& r : app_->failures.resources()) missing += (missing.empty() ? "" : ", ") + r;
        // The command's own error comes first; missing resources are named only when it left none.
        if (answer.error.empty()) answer.error = "missing or damaged: " + missing;
    }
    reported_failures_ = app_->failures.count();
    if (app_->quit_requested()) {
        answer.json["quit"] = true;
        // The restart comes before the scene and the clock are read, so an answer with "quit"
        // shows the new app's. The count goes back to 0 with it, so that resources missing at the
        // new start are told in the next answer.
        restart();
        reported_failures_ = 0;
    }
    answer.json["scene"] = app_->engine.scenes.current();
    answer.json["ms"] = to_the_microsecond(app_->engine.now().count());
    if (!answer.error.empty()) {
        answer.json["error"] = answer.error;
        // Never set back, so one failed answer marks the whole session, whatever succeeds later.
        failed_ = true;
    }
    return answer.json.dump();
}

}  // namespace zr::drive
