/*
 * Turns each kind of transition into one request to the scene manager, setting immersive mode
 * again first. The slides, the fade and the jump go through change, while showOverlay takes the
 * same steps itself and asks for an overlay. Both names are written before the request goes out,
 * and a call made while a change is running returns before touching them.
 */
#include "Classes/Util/director.hpp"

namespace zr {

// The target is a copy: a caller may pass previousScene itself, which this overwrites.
void Director::change(std::string scene, Effect effect, Ms time, std::optional<SceneParams> params,
                      bool remember)
{
    bars_.set_immersive();
    // A change asked for while another runs is handed on as it comes; the manager ignores it.
    if (scenes_.changing()) return;
    // Read before go_to, so that it names the scene being left.
    if (remember) previousScene = scenes_.current();
    currentScene = scene;
    Change c{.effect = effect, .time = time};
    if (params) c.params = *params;
    scenes_.go_to(scene, std::move(c));
}

void Director::animateLeftTo(const std::string& s, std::optional<SceneParams> p)
{
    change(s, Effect::slide_left, kSceneChange, std::move(p), true);
}
void Director::animateRightTo(const std::string& s, std::optional<SceneParams> p)
{
    change(s, Effect::slide_right, kSceneChange, std::move(p), true);
}
void Director::animateBottomTo(const std::string& s, std::optional<SceneParams> p)
{
    change(s, Effect::slide_down, kSceneChange, std::move(p), true);
}
void Director::animateTopTo(const std::string& s, std::optional<SceneParams> p)
{
    change(s, Effect::slide_up, kSceneChange, std::move(p), true);
}
void Director::animateFadeTo(const std::string& s, std::optional<SceneParams> p)
{
    change(s, Effect::cross_fade, kSceneChange, std::move(p), true);
}

void Director::showOverlay(const std::string& s, std::optional<SceneParams> p)
{
    bars_.set_immersive();
    if (scenes_.changing()) return;
    previousScene = scenes_.current();
    currentScene = s;
    Change c{.effect = Effect::cross_fade, .time = 0ms};
    if (p) c.params = *p;
    scenes_.show_overlay(s, std::move(c));
}

void Director::jumpToScene(const std::string& s, std::optional<SceneParams> p)
{
    // Passing false keeps previousScene at its earlier value, so a jump does not become a place to
    // go back to.
    change(s, Effect::none, 0ms, std::move(p), false);
}

}  // namespace zr
