/*
 * Builds a scene from a theme record: one background and, for each piece key, a black silhouette
 * that can be shown, pulsed and put to rest. showTarget() fades a silhouette in and later starts
 * blink(), which restarts itself at the end of each cycle until rest() cancels it through
 * addTarget(). Keys come from the record, and the same key reaches the silhouette, its picture
 * path and its place in the list. fixSize() is separate from construction and has to be called for
 * the slide to fit the screen.
 */
#include "Classes/Shadow/Slide.hpp"

#include "common/fromtocolor.hpp"
#include "common/settings.hpp"

namespace zr {
namespace {

constexpr Ms kPulseHalf = 1000ms;
constexpr float kPulseScale = 1.15f, kPulseAlpha = 0.7f;
constexpr Rgb255 kBlack{0, 0, 0}, kWarm{127.5f, 63.75f, 63.75f};

const ShadowSlide& slide_config(const std::string& name)
{
    return themeConf().shadow_slides.at(name);
}

}  // namespace

Silhouette::Silhouette(Services& services, PictureRef picture, const std::string& key,
                       const SlidePiece& piece)
    : Picture(std::move(picture), piece.w, piece.h), target(key), services_(services)
{
    set_anchor(0, 0);
    set_position(piece.x, piece.y);
    set_tint(0, 0, 0);
    set_blend(Blend::multiply);
    set_alpha(kShadowAlpha);
}

// One cycle lasts two seconds: 1000 ms out to the warm tint, larger scale and higher alpha, then
// 1000 ms back. The completion of the way back calls this method again.
void Silhouette::blink()
{
    if (!centred_) {
        // Pulse about the middle of the figure, not its corner; it stays where it is on screen.
        centred_ = true;
        set_anchor(0.5f, 0.5f);
        // Moving the anchor to the middle would shift the figure by half its size, so the position
        // moves by the same amount: x 100 with width 80 at scale 1 becomes 140. The flag keeps
        // later cycles from shifting it again.
        set_position(x() + width() * x_scale() / 2, y() + height() * y_scale() / 2);
    }
    Tweens& tweens = services_.engine.tweens;
    fromtocolor(tweens, *this, {.from = kBlack, .to = kWarm, .time = kPulseHalf, .ease = Ease::out_expo});
    // The delay equals the first half, so the way back to black begins as the way out ends.
    fromtocolor(
        tweens, *this,
        {.from = kWarm, .to = kBlack, .time = kPulseHalf, .delay = kPulseHalf, .ease = Ease::out_expo});
    tweens.to(*this, {.x_scale = kPulseScale, .y_scale = kPulseScale, .alpha = kPulseAlpha},
              {.time = kPulseHalf, .ease = Ease::out_expo, .on_complete = [this] {
                   services_.engine.tweens.to(
                       *this, {.x_scale = 1.0f, .y_scale = 1.0f, .alpha = kShadowAlpha},
                       {.time = kPulseHalf, .ease = Ease::out_expo, .on_complete = [this] { blink(); }});
               }});
}

void Silhouette::rest()
{
    // Cancelled first, so that a running scale or alpha tween cannot overwrite the values set
    // below. The anchor stays centred, which is why `centred_` is not reset.
    services_.engine.tweens.cancel(*this);
    set_alpha(kShadowAlpha);
    set_tint(0, 0, 0);
    set_scale(1);
}

// `folder_` is built from `config_`, so `config_` must stay declared before it. `config_` is a
// reference into the theme's data, which has to outlive the slide.
Slide::Slide(Services& services, const std::string& name, bool showTargets)
    : services_(services), config_(slide_config(name)),
      folder_(std::string("Assets/") + current_teheme + "/slides/slide" + std::to_string(config_.index) + "/")
{
    background_ =
        &add<Picture>(services.pictures.picture(folder_ + config_.background), kSlideWidth, kSlideHeight);
    background_->set_anchor(0, 0);
    background_->set_position(0, 0);
    for (const auto& [key, piece] : config_.pieces) {
        Silhouette& s =
            add<Silhouette>(services, services.pictures.picture(folder_ + piece.name), key, piece);
        // Hidden by alpha alone, the node stays visible, so showTarget() only has to fade the
        // alpha up.
        if (!showTargets) s.set_alpha(0);
        targets_[key] = &s;
        items_.push_back(key);
    }
    background_->to_back();
}

Slide& Slide::construct(Services& services, Node& parent, const std::string& name, bool showTargets)
{
    return parent.add<Slide>(services, name, showTargets);
}

std::string Slide::picture_path(const std::string& key) const
{
    return folder_ + config_.pieces.at(key).name;
}

void Slide::showTarget(const std::string& key)
{
    Silhouette& s = silhouette(key);
    // Brought to the front so that the pulse, which grows past the figure's own size, is not
    // covered by its neighbours.
    s.to_front();
    services_.engine.tweens.to(s, {.alpha = kShadowAlpha}, {.time = kShadowFadeIn, .ease = Ease::out_expo});
    services_.engine.tweens.wait(s, kShadowFadeIn + kPulseAfter, [&s] { s.blink(); });
}

void Slide::hideTarget(const std::string& key)
{
    silhouette(key).set_visible(false);
}

void Slide::addTarget(const std::string& key)
{
    silhouette(key).rest();
}

// A "sq" screen is fitted by height, others by width with the slide's lower edge 50 units below
// the screen's. From an aspect ratio of 1.9 the slide takes 85 % of the width and is centred.
void Slide::fixSize()
{
    const Layout& l = services_.layout;
    if (l.aspect == "sq") {
        const float s = l.H / kSlideHeight;
        set_scale(s);
        set_position(-30, 0);
        return;
    }
    const bool very_wide = l.aspectRatio >= 1.9;
    const float s = (very_wide ? 0.85f : 1.0f) * l.W / kSlideWidth;
    set_scale(s);
    set_position(very_wide ? (l.W - kSlideWidth * s) / 2 : 0, l.H - kSlideHeight * s + 50);
    if (very_wide) {
        // The place alone grows to cover the strips either side of the centred slide.
        background_->set_scale(1.2f);
        // Uses the slide's x set just above, so it must come after set_position(). At scale 1.2
        // the background spans 1.2 * 0.85 = 1.02 screen widths, and the 76.8 units upwards are
        // half of its extra height.
        background_->set_position(-1.2f * x(), -kSlideHeight / 10);
    }
}

}  // namespace zr
