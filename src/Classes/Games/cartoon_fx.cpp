/*
 * Offers ready-made particle bursts: stars, circles and hearts. Each method copies a preset into a
 * fresh record, sets colour, image or end opacity, and hands it to emitSmallStars, whose group it
 * returns. The closing show at the end schedules ten circle bursts round the screen on the tween
 * engine.
 */
#include "Classes/Games/cartoon_fx.hpp"

#include "Classes/Fx/cartoon_fx.hpp"
#include "Classes/utils.hpp"

#include <array>
#include <vector>

namespace zr::games {
namespace {

using fx::PointBurst;

constexpr PointBurst kStars{15, 800ms, {5, 5}, {10, 15}, {10, 15}, 10, 2, 4, 20ms, fx::kSmallStar};
constexpr PointBurst kNamedStars{30, 800ms, {20, 20}, {10, 15}, {10, 15}, 5, 1, 2, 20ms, fx::kSmallStar};
constexpr PointBurst kCircles{20, 1200ms, {5, 5}, {15, 20}, {15, 20}, 10, 2, 4, 30ms, fx::kCircle};
constexpr std::array kCircleFrames{fx::kSmallStar, fx::kCircle};
constexpr std::array kCircleColours{"ffd9eb", "ffffff", "fdffd9", "d9eeff"};
constexpr float kCircleEndAlpha = 50;  // above 1: opacity is capped, so these never fade

const fx::Particles kHearts{.count = 10,
                            .time = 2500ms,
                            .xSpawn = 20,
                            .ySpawn = 20,
                            .xSpawnVar = 10,
                            .ySpawnVar = 0,
                            .xMax = 50,
                            .yMax = 150,
                            .rotation = 40,
                            .sizeMin = 10,
                            .sizeMax = 16,
                            .pDelay = 160ms,
                            .pImage = fx::kHeart};
constexpr const char* kHeartColour = "ee6b86";

// Both bounds of the draw count, so four items need 0 to 3. The array must not be empty, as N - 1
// would wrap round.
template <class T, std::size_t N> T pick(Random& random, const std::array<T, N>& items)
{
    return items[static_cast<std::size_t>(random.between(0, N - 1))];
}

}  // namespace

// An absent colour is passed on as it is, leaving the choice to emitSmallStars.
Group& CartoonFx::emitSmallStarsFromPoint(Node& parent, float x, float y, std::optional<std::string> colour)
{
    fx::Particles record = at_point(kStars, x, y);
    record.color = std::move(colour);
    return emitSmallStars(parent, record);
}

Group& CartoonFx::emitSmallStarsFromPointWithColor(Node& parent, float x, float y, const std::string& name)
{
    fx::Particles record = at_point(kNamedStars, x, y);
    record.color = fx::named_star_colour(name);
    return emitSmallStars(parent, record);
}

Group& CartoonFx::emitSmallCirclesFromPoint(Node& parent, float x, float y)
{
    services_.sound_controls.play_effect(kFireworksPop);
    fx::Particles record = at_point(kCircles, x, y);
    // Image and colour are drawn once per burst, before the record is handed over, and not for
    // each particle.
    record.pImage = pick(services_.engine.random, kCircleFrames);
    record.color = pick(services_.engine.random, kCircleColours);
    record.endAlpha = kCircleEndAlpha;
    return emitSmallStars(parent, record);
}

// The point is ignored: hearts spawn by the fixed values in kHearts, so place them through the
// parent or the returned group.
Group& CartoonFx::emitHearts(Node& parent, float x, float y)
{
    (void)x, (void)y;
    fx::Particles record = kHearts;
    record.color = kHeartColour;
    record.endAlpha = 0;
    return emitSmallStars(parent, record);
}

namespace {

constexpr Ms kBurstStep = 200ms;
// Where the bursts go, as fractions of the screen: round the edges, clear of the middle.
constexpr std::array<Vec2, 10> kClosingPoints{{{0.15f, 0.15f},
                                               {0.3f, 0.15f},
                                               {0.6f, 0.15f},
                                               {0.85f, 0.15f},
                                               {0.15f, 0.6f},
                                               {0.85f, 0.6f},
                                               {0.15f, 0.8f},
                                               {0.3f, 0.8f},
                                               {0.6f, 0.8f},
                                               {0.85f, 0.8f}}};

}  // namespace

// Shuffles a copy of the points, so each is used once in a new order. With a lead of 0 the first
// burst comes after 200 ms and the tenth after 2000.
void closing_bursts(Services& services, Node& owner, const ClosingBurstOptions& options)
{
    std::vector<Vec2> order(kClosingPoints.begin(), kClosingPoints.end());
    services.utils.tableShuffle(order);
    const float W = services.layout.W, H = services.layout.H;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Fractions become screen units at scheduling time: on a 320 by 480 screen, (0.15, 0.6)
        // gives (48, 288).
        const Vec2 at{order[k].x * W, order[k].y * H};
        services.engine.tweens.wait(
            owner, options.lead + kBurstStep * static_cast<int>(k + 1),
            [&services, &owner, at] { CartoonFx(services).emitSmallCirclesFromPoint(owner, at.x, at.y); },
            options.tag);
    }
}

}  // namespace zr::games
