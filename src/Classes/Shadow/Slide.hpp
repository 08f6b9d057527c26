#pragma once

#include "Assets/theme_config.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <map>
#include <string>
#include <vector>

namespace zr {

// A slide's design space: the background fills it from (0, 0).
inline constexpr float kSlideWidth = 1104, kSlideHeight = 768;
inline constexpr float kShadowAlpha = 0.6f;

// The dark shape a figure leaves in its slide: the figure's own picture, black, multiplied into the place.
class Silhouette : public Picture {
public:
    Silhouette(Services& services, PictureRef picture, const std::string& key, const SlidePiece& piece);

    // A slow pulse, redder and larger, then back; it repeats until its tweens are cancelled.
    void blink();
    // Alpha 0.6, black, scale 1, nothing running but a colour tween that ends black.
    void rest();

    const std::string target;

private:
    Services& services_;
    bool centred_ = false;
};

// One shadow slide: the place and a silhouette for each of its figures, fitted to the screen.
class Slide : public Group {
public:
    Slide(Services& services, const std::string& name, bool showTargets = false);
    static Slide& construct(Services& services, Node& parent, const std::string& name,
                            bool showTargets = false);

    // The piece keys, in the record's order.
    const std::vector<std::string>& getItems() const { return items_; }
    const ShadowSlide& getConfig() const { return config_; }
    // The picture path of a piece (also its silhouette's).
    std::string picture_path(const std::string& key) const;

    // Fades the silhouette in on top of the slide and, five seconds after, starts its pulse.
    void showTarget(const std::string& key);
    void hideTarget(const std::string& key);
    // Its figure is in place: the pulse stops and the silhouette rests.
    void addTarget(const std::string& key);
    // Scales and places the slide for the screen's shape.
    void fixSize();

    Silhouette& silhouette(const std::string& key) const { return *targets_.at(key); }
    Picture& background() const { return *background_; }

private:
    Services& services_;
    const ShadowSlide& config_;
    std::string folder_;
    Picture* background_ = nullptr;
    std::map<std::string, Silhouette*> targets_;
    std::vector<std::string> items_;
};

// How long a silhouette stays still after fading in before it starts to pulse.
inline constexpr Ms kShadowFadeIn = 750ms;
inline constexpr Ms kPulseAfter = 5000ms;

}  // namespace zr
