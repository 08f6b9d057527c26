#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/scene/scene.hpp"

#include <any>

namespace zr::spare {

inline constexpr const char* kAdsTransitionScene = "Scenes.transition-helper-ADS";
inline constexpr const char* kPlainTransitionScene = "Scenes.transition-helper";

// The road past an interstitial advert: a blue wipe over the whole screen, then the advert is asked for
// and a loading mark turns while it may be up. The first system event after the wipe (the app coming back
// from the advert) or the end of the turn hands the same parameters on to the plain transition scene, once.
// Touches, taps and the back key reach nothing while it is up.
class AdsTransitionScene : public Scene {
public:
    explicit AdsTransitionScene(Services& services) : services_(services) {}

    void create(const std::any& params) override;
    void enter(const std::any& params) override;
    void exit() override;

    bool listening() const { return listener_ != nullptr; }
    Picture* mark() const { return mark_; }
    RectShape* wipe() const { return wipe_; }

private:
    void wiped();
    void leave();
    void stop_listening();

    Services& services_;
    std::any params_;
    RectShape* wipe_ = nullptr;
    Picture* mark_ = nullptr;
    Group* listener_ = nullptr;  // the system-event connection lives as long as this node
    bool left_ = false;
};

}  // namespace zr::spare
