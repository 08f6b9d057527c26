#pragma once

#include "platform/anim/tweens.hpp"
#include "platform/scene/scene.hpp"

#include <any>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr {

class Stage;
class TouchInput;
class KeyInput;

enum class Effect { none, slide_left, slide_right, slide_up, slide_down, cross_fade, fade };

struct Change {
    Effect effect = Effect::none;
    Ms time = 0ms;
    std::any params;
};

// Named scenes and the changes between them. A change runs: exit of the old, create of the new, the effect,
// enter of the new. While one runs, touches, the back key and further requests are ignored. An unknown
// name is logged and changes nothing.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager(Stage& stage, TouchInput& touch, KeyInput& keys);
    ~SceneManager();

    void add(const std::string& name, Factory factory);
    bool knows(const std::string& name) const { return factories_.contains(name); }
    std::vector<std::string> names() const;

    bool go_to(const std::string& name, Change change = {});
    // An overlay is shown over the current scene, which stays current beneath it.
    bool show_overlay(const std::string& name, Change change = {});
    void hide_overlay(Change change = {});

    // Discards every held scene but the current one (and the overlay).
    void discard_hidden();
    void discard(const std::string& name);
    // Destroys every held scene, the current one too, while their views still exist.
    void discard_all();

    const std::string& current() const { return current_; }
    // Whether the scene is built and kept, shown or not.
    bool holds(const std::string& name) const { return held_.contains(name); }
    const std::string& overlay() const { return overlay_; }
    Scene* current_scene() const;
    bool changing() const { return changing_; }
    // The wall-clock time the last built scene took in its create phase; read by measurements only.
    std::chrono::nanoseconds last_build() const { return last_build_; }

    std::function<void(const std::string&)> on_log;
    // Runs at every change request that is carried out.
    std::function<void()> on_change;
    // Runs in every change to another scene between the old scene's exit and the new one's create, so that
    // what the run shares between scenes can be set back before the next one is built.
    std::function<void()> on_scene_left;

    // While a change runs its effect is due, and so is the step that frees what it left.
    std::optional<Ms> next_due() const
    {
        if (changing_ || !graveyard_.empty()) return effects_.now();
        return effects_.next_due();
    }

    // The effect's own clock: scene tweens cancelled by a scene never touch it.
    void step(Ms now)
    {
        effects_.step(now);
        graveyard_.clear();
    }

private:
    struct Held {
        std::unique_ptr<Scene> scene;
        Group* view;
        bool created = false;
    };
    Held* hold(const std::string& name);
    void finish_change(const std::string& name, const std::any& params, Group* old_view);
    void build(Scene& scene, const std::any& params);
    void release(const std::string& name);

    Stage& stage_;
    TouchInput& touch_;
    KeyInput& keys_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, Held> held_;
    std::string current_, overlay_;
    bool changing_ = false;
    std::chrono::nanoseconds last_build_{0};
    Tweens effects_;
    std::vector<std::unique_ptr<Scene>> graveyard_;
};

}  // namespace zr
