#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/scene/scene.hpp"
#include "platform/web/web_view.hpp"

#include <string>

namespace zr {

inline constexpr const char* kPrivacyScene = "Scenes.scene-privacy";
// The privacy page among the shipped resources.
inline constexpr const char* kPrivacyPage = "common/Privacy.htm";

// The privacy page over a dark veil that keeps every touch from the screen beneath. It is shown as an
// overlay over the parents' screen and closes by its button or the back key.
class PrivacyScene : public Scene {
public:
    explicit PrivacyScene(Services& services) : services_(services) {}

    void create(const std::any& params) override;
    void enter(const std::any& params) override;

private:
    std::string page() const;
    void close();

    Services& services_;
    web::WebView* web_ = nullptr;
    Picture* close_ = nullptr;
    bool closing_ = false;
};

}  // namespace zr
