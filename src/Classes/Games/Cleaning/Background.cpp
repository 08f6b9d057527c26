/*
 * Builds a static scene once, in back-to-front order, since later pictures are drawn over earlier
 * ones. The sky and hills follow the screen's size, while the flowers and bushes keep fixed sizes
 * and only their positions depend on it.
 */
#include "Classes/Games/Cleaning/Background.hpp"

#include "Classes/Games/Cleaning/CleaningSheet.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr::cleaning {
namespace {

constexpr float kFrontHillsWidth = 1705, kFrontHillsHeight = 884;
constexpr float kDistantHillWidth = 641, kDistantHillHeight = 336;
constexpr float kHillsDrop = 50;          // the hills' foot lies below the bottom edge
constexpr float kDistantHillShift = 250;  // right of the middle, and below the front hills' top
constexpr float kFlowersWidth = 463, kFlowersHeight = 94;

// A picture of the background folder, anchored by (ax, ay) at (x, y).
Picture& picture(Services& services, Node& parent, const char* file, float w, float h, float ax, float ay,
                 float x, float y)
{
    auto& p = parent.add<Picture>(services.pictures.picture(std::string(kBackgroundFolder) + file), w, h);
    p.name = file;
    p.set_anchor(ax, ay);
    p.set_position(x, y);
    return p;
}

}  // namespace

Background::Background(Services& services)
{
    name = "cleaning-background";
    const float W = services.layout.W, H = services.layout.H;
    picture(services, *this, "gradient.png", W, H, 0, 0, 0, 0);

    auto& hills = add<Group>();
    hills.name = "hills";
    hills.set_position(W / 2, H + kHillsDrop);
    // Added before the front hills so that it lies behind them; its place is set further down.
    Picture& distant =
        picture(services, hills, "distantHill.png", kDistantHillWidth, kDistantHillHeight, 0.5f, 1, 0, 0);
    picture(services, hills, "hills-front.png", kFrontHillsWidth, kFrontHillsHeight, 0.5f, 1, 0, 0);
    // One scale for both axes keeps the hills' proportions: a width of 1023 gives 0.6, so the
    // front hills are about 530 high.
    hills.set_scale(W / kFrontHillsWidth);
    // These are the group's own units, before scaling: x is 250 and y is 250 - 884 = -634.
    distant.set_position(kDistantHillShift, kDistantHillShift - kFrontHillsHeight);

    picture(services, *this, "leftbottom-flowers.png", kFlowersWidth, kFlowersHeight, 0, 1, 0.05f * W,
            H + 10);
    // The same picture anchored by its right foot: at a width of 1200 the two strips cover 60 to
    // 523 and 677 to 1140.
    picture(services, *this, "leftbottom-flowers.png", kFlowersWidth, kFlowersHeight, 1, 1, 0.95f * W,
            H + 10);
    picture(services, *this, "left-shribs.png", 341.5f, 251.5f, 0, 1, -20, H + 20);
    picture(services, *this, "right-shribs.png", 199, 271.5f, 1, 1, W, H);
}

}  // namespace zr::cleaning
