#pragma once

#include "common/scene_params.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/system/device.hpp"

#include <optional>
#include <string>

namespace zr {

// Every scene change but two goes through here: a fixed effect and duration for each kind of change,
// immersive mode set again, and the names that screens use to go back.
class Director {
    SceneManager& scenes_;
    SystemBars& bars_;

public:
    Director(SceneManager& scenes, SystemBars& bars, const std::string& home_scene)
        : scenes_(scenes), bars_(bars), home(home_scene), previousScene(home_scene), currentScene(home_scene)
    {
    }

    void animateLeftTo(const std::string& scene, std::optional<SceneParams> params = {});
    void animateRightTo(const std::string& scene, std::optional<SceneParams> params = {});
    void animateBottomTo(const std::string& scene, std::optional<SceneParams> params = {});
    void animateTopTo(const std::string& scene, std::optional<SceneParams> params = {});
    void animateFadeTo(const std::string& scene, std::optional<SceneParams> params = {});
    void showOverlay(const std::string& scene, std::optional<SceneParams> params = {});
    void jumpToScene(const std::string& scene, std::optional<SceneParams> params = {});

    const std::string home;
    std::string previousScene;
    std::string currentScene;

private:
    void change(std::string scene, Effect effect, Ms time, std::optional<SceneParams> params, bool remember);
};

inline constexpr Ms kSceneChange = 400ms;

// The parameters a scene was given, if any.
inline const SceneParams* scene_params(const std::any& params)
{
    return std::any_cast<SceneParams>(&params);
}

}  // namespace zr
