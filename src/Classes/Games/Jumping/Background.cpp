/*
 * Lays a sky picture and two repeating star layers over one another, and shifts each by its own
 * fraction of the total distance travelled.
 */
#include "Classes/Games/Jumping/Background.hpp"

#include "Classes/Games/Jumping/JumpingSheet.hpp"
#include "Classes/Games/Jumping/Pony.hpp"
#include "platform/display/picture.hpp"
#include "platform/engine.hpp"

namespace zr::jumping {
namespace {

constexpr float kSkyWidth = 2.5f;  // screens
constexpr float kStarsAlpha = 0.25f;
constexpr float kNearTile = 0.25f, kFarTile = 0.5f;  // of the screen's height
constexpr float kFarStarsX = -60;
constexpr float kSkyPace = 0.15f, kNearPace = 0.65f, kFarPace = 0.5f;

}  // namespace

Background::Background(Services& services, Settings settings) : services_(services), settings_(settings)
{
    name = "background";
    const float W = services.layout.W, H = services.layout.H;
    auto& sky = add<Picture>(services.pictures.picture(kSkyPicture), kSkyWidth * W, H);
    sky.name = "sky";
    sky.set_anchor(0, 0);
    sky_ = &sky;
    auto stars = [&](const char* path, float tile, float x) -> RectShape& {
        auto& layer = add<RectShape>(settings.length, H);
        layer.name = path;
        layer.set_anchor(0, 0);
        layer.set_x(x);
        layer.set_alpha(kStarsAlpha);
        PictureRef picture = services.pictures.picture(path, true);
        // The scale makes one tile a set fraction of the screen's height wide: with a height of
        // 800, a 400 wide picture at 0.25 gets 0.5 and repeats every 200. It must be worked out
        // before the picture is moved into the fill.
        const float scale = tile * H / picture->width();
        layer.set_fill({.picture = std::move(picture), .repeat = true, .picture_scale = scale});
        return layer;
    };
    near_ = &stars(kStarsNear, kNearTile, 0);
    far_ = &stars(kStarsFar, kFarTile, kFarStarsX);
}

void Background::moveFor(float distance)
{
    // Targets come from the running total, not from a layer's present x, so a call made during a
    // drift loses no distance. After moves of 50 and 100 the sky heads for -22.5 and the near
    // stars for -97.5.
    moved_ += distance;
    auto send = [&](Node& layer, float pace, float from) {
        services_.engine.tweens.to(layer, {.x = from - pace * moved_},
                                   {.time = settings_.jumpTime, .ease = Ease::out_expo, .tag = kJumpingTag});
    };
    send(*sky_, kSkyPace, 0);
    send(*near_, kNearPace, 0);
    send(*far_, kFarPace, 0);
}

}  // namespace zr::jumping
