/*
 * Builds scenes from registered factories when they are first asked for, keeps them with their
 * views, and moves from one to another. A change starts in go_to() and ends in finish_change(),
 * either at once or when the last tween of effects_ completes, so a timed change needs step() to
 * be called until then. In between, changing_ is set and input is off. Scenes leave through
 * release(), which parks the object in graveyard_ until step() or discard_all() clears it.
 */
#include "platform/scene/scene_manager.hpp"

#include <chrono>

#include "platform/display/stage.hpp"
#include "platform/input/keys.hpp"
#include "platform/input/touch.hpp"

namespace zr {

SceneManager::SceneManager(Stage& stage, TouchInput& touch, KeyInput& keys)
    : stage_(stage), touch_(touch), keys_(keys)
{
}

SceneManager::~SceneManager()
{
    // Scenes are released through stage_, which is only a reference, so the Stage has to outlive
    // this object.
    discard_all();
}

void SceneManager::discard_all()
{
    if (!overlay_.empty()) hide_overlay();
    std::vector<std::string> all;
    // The names are copied first because release() erases from held_, which would invalidate the
    // iterator of a loop over it.
    for (const auto& [name, held] : held_) all.push_back(name);
    for (const auto& name : all) release(name);
    current_.clear();
    graveyard_.clear();
}

void SceneManager::add(const std::string& name, Factory factory)
{
    // Adding a known name replaces its factory, but a scene already held stays as it is until it
    // is released and asked for again.
    factories_[name] = std::move(factory);
}

std::vector<std::string> SceneManager::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, factory] : factories_) out.push_back(name);
    return out;
}

Scene* SceneManager::current_scene() const
{
    auto it = held_.find(current_);
    return it == held_.end() ? nullptr : it->second.scene.get();
}

// Returns the held entry, or makes the scene and its view without running create(). The factory
// lookup throws for an unknown name, so callers check knows() first. The pointer stays good while
// other scenes come and go, since map nodes do not move.
SceneManager::Held* SceneManager::hold(const std::string& name)
{
    if (auto it = held_.find(name); it != held_.end()) return &it->second;
    std::unique_ptr<Scene> scene = factories_.at(name)();
    Group& view = stage_.scenes().add<Group>();
    view.name = name;
    view.set_sealed_when_hidden(true);
    // Set before any phase runs, so create() can already use the view and the name.
    scene->view_ = &view;
    scene->name_ = name;
    return &held_.emplace(name, Held{std::move(scene), &view}).first->second;
}

void SceneManager::build(Scene& scene, const std::any& params)
{
    const auto start = std::chrono::steady_clock::now();
    scene.create(params);
    last_build_ = std::chrono::steady_clock::now() - start;
}

bool SceneManager::go_to(const std::string& name, Change change)
{
    if (changing_) return false;
    if (!knows(name)) {
        if (on_log) on_log("unknown scene: " + name);
        return false;
    }
    if (name == current_ && overlay_.empty()) return false;
    if (on_change) on_change();
    changing_ = true;
    touch_.enabled = false;
    keys_.enabled = false;
    touch_.release_focus();
    // The overlay goes before the scene beneath it exits. Its release also means that changing to
    // the scene that was the overlay builds it anew.
    if (!overlay_.empty()) hide_overlay();

    Group* old_view = nullptr;
    if (Scene* old = current_scene()) {
        old_view = &old->view();
        old->exit();
    }
    if (on_scene_left) on_scene_left();
    current_ = name;
    Held* next = hold(name);
    Group& view = *next->view;
    view.to_front();
    view.set_visible(true);
    view.set_position(0, 0);
    view.set_alpha(1);
    // A scene kept from an earlier visit skips create(); the params reach it through enter() in
    // either case.
    if (!next->created) {
        next->created = true;
        build(*next->scene, change.params);
    }

    const float w = stage_.content_width(), h = stage_.content_height();
    const TweenOptions quick{.time = change.time, .ease = Ease::out_quad};
    // current_ already names the new scene, so the old one may be discarded while the effect runs.
    // The watch tells finish_change() whether its view is still there to be reset.
    const Watch old_alive = old_view ? old_view->watch() : Watch{};
    // The params are copied into the callback because it runs from a later step(), when this
    // call's change is gone.
    auto done = [this, name, params = change.params, old_view, old_alive] {
        finish_change(name, params, old_alive.alive() ? old_view : nullptr);
    };
    // Without an effect the change is complete, enter() included, before go_to() returns.
    if (change.effect == Effect::none || change.time <= 0ms) {
        finish_change(name, change.params, old_view);
        return true;
    }
    // How far the old view moves; the new one starts at the opposite offset. With a content width
    // of 800, slide_left gives {-800, 0}: the old view goes from 0 to -800 and the new one from
    // 800 to 0.
    const Vec2 travel = [&]() -> Vec2 {
        switch (change.effect) {
        case Effect::slide_left:
            return {-w, 0};
        case Effect::slide_right:
            return {w, 0};
        case Effect::slide_up:
            return {0, -h};
        case Effect::slide_down:
            return {0, h};
        default:
            return {0, 0};
        }
    }();
    switch (change.effect) {
    case Effect::cross_fade:
        view.set_alpha(0);
        if (old_view) effects_.to(*old_view, {.alpha = 0.0f}, quick);
        effects_.to(view, {.alpha = 1.0f}, {.time = change.time, .on_complete = done});
        break;
    case Effect::fade: {
        view.set_alpha(0);
        // The halves follow each other: in 400 ms the old view fades out by 200 ms, and the new
        // one waits that long and then fades in.
        const Ms half = change.time / 2;
        if (old_view) effects_.to(*old_view, {.alpha = 0.0f}, {.time = half});
        effects_.to(view, {.alpha = 1.0f}, {.time = half, .delay = half, .on_complete = done});
        break;
    }
    default:
        // The new scene comes in from the side the old one leaves towards.
        view.set_position(-travel.x, -travel.y);
        if (old_view) effects_.to(*old_view, {.x = travel.x, .y = travel.y}, quick);
        effects_.to(view, {.x = 0.0f, .y = 0.0f},
                    {.time = change.time, .ease = Ease::out_quad, .on_complete = done});
        break;
    }
    return true;
}

void SceneManager::finish_change(const std::string& name, const std::any& params, Group* old_view)
{
    // A hidden view is put back to its plain place and opacity, as the effect may have left it off
    // the stage or transparent.
    if (old_view) {
        old_view->set_visible(false);
        old_view->set_position(0, 0);
        old_view->set_alpha(1);
    }
    // Cleared before enter(), so that a scene may ask for the next change from there; go_to()
    // would refuse it otherwise.
    changing_ = false;
    touch_.enabled = true;
    keys_.enabled = true;
    if (auto it = held_.find(name); it != held_.end()) it->second.scene->enter(params);
}

bool SceneManager::show_overlay(const std::string& name, Change change)
{
    if (changing_ || !overlay_.empty()) return false;
    if (!knows(name)) {
        if (on_log) on_log("unknown scene: " + name);
        return false;
    }
    if (on_change) on_change();
    // Set before create() and enter(), so a second overlay requested from within them is refused.
    // Effect and time are not used here: the overlay appears at once.
    overlay_ = name;
    Held* held = hold(name);
    held->view->to_front();
    held->view->set_visible(true);
    if (!held->created) {
        held->created = true;
        build(*held->scene, change.params);
    }
    held->scene->enter(change.params);
    return true;
}

void SceneManager::hide_overlay(Change)
{
    if (overlay_.empty()) return;
    const std::string name = overlay_;
    // Cleared before exit(), so a nested hide_overlay() finds nothing to do. The overlay is then
    // released, not kept, and the next show builds it again.
    overlay_.clear();
    if (auto it = held_.find(name); it != held_.end()) it->second.scene->exit();
    release(name);
}

void SceneManager::discard_hidden()
{
    std::vector<std::string> gone;
    for (const auto& [name, held] : held_) {
        // During a change the scene being left is no longer current_, so it is discarded too.
        if (name != current_ && name != overlay_) gone.push_back(name);
    }
    for (const auto& name : gone) release(name);
}

void SceneManager::discard(const std::string& name)
{
    if (name == current_ || name == overlay_) return;
    release(name);
}

// Takes the entry out of held_ before destroy() runs, so code called from there no longer finds
// the scene. destroy() comes before the view is removed and can still use it.
void SceneManager::release(const std::string& name)
{
    auto it = held_.find(name);
    if (it == held_.end()) return;
    Held held = std::move(it->second);
    held_.erase(it);
    held.scene->destroy();
    held.view->remove();
    // The scene object may be the caller (a scene discarding itself): free it after the step.
    graveyard_.push_back(std::move(held.scene));
}

}  // namespace zr
