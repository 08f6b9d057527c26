#pragma once

#include "Classes/Button.hpp"
#include "Classes/services.hpp"
#include "Spare/Pages/slide_view.hpp"
#include "platform/scene/scene.hpp"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zr::spare {

inline constexpr const char* kMoreAppsScene = "Scenes.scene-more-apps";

// The maker's other apps, one banner a slide in the carousel; a tap on a banner opens that app's store
// page, the back button and the back key slide down to where the screen was opened from.
class MoreAppsScene : public Scene {
public:
    explicit MoreAppsScene(Services& services) : services_(services) {}

    void create(const std::any& params) override;
    void enter(const std::any& params) override;

    SlideView& carousel() const { return *carousel_; }
    Picture& back_button() const { return *back_; }
    const std::vector<Picture*>& banners() const { return banners_; }

private:
    void go_back();

    Services& services_;
    SlideView* carousel_ = nullptr;
    Picture* back_ = nullptr;
    std::vector<Picture*> banners_;
    std::optional<float> banner_press_x_;
    bool leaving_ = false;
};

// A bottom-centre button that slides up to a scene.
SheetButton& construct_more_apps_button(Services& services, Node& parent, const std::string& scene,
                                        std::optional<SceneParams> params = {});

// A press on a picture button that holds the finger, tints the button while the finger stays on it (its
// box narrowed by `inset`: left, top, right, bottom) and acts on a release less than 15 units across from
// where it began.
std::function<bool(const TouchEvent&)> tinted_press(Services& services, Picture& button,
                                                    std::array<float, 4> inset, std::function<void()> act);

}  // namespace zr::spare
