/*
 * Turns fixed presets and a spawn point into one-off particle records and hands them to the shared
 * emitSmallStars, which builds the group and starts the tweens. The point bursts differ in their
 * preset and in whether a colour or an end opacity is written into the record before it is passed
 * on. The rising stream needs a straight path instead of a scatter, so it fills its own group star
 * by star through particle and launch. Nothing is kept between calls except the sheet and the
 * services held by the base class.
 */
#include "Classes/Fx/cartoon_fx.hpp"

#include "platform/data/log.hpp"

#include <map>

namespace zr::fx {
namespace {

// Travel is drawn in steps: 10 to 15 times a step of 10 bounds each star's offset at 100 to 150
// units. With 15 stars 20 ms apart, the last starts at 300 ms and ends at 1100 ms.
constexpr PointBurst kStars{15, 800ms, {5, 5}, {10, 15}, {10, 15}, 10, 2, 4, 20ms, kSmallStar};
constexpr PointBurst kNamedStars{15, 800ms, {20, 20}, {10, 15}, {10, 15}, 5, 1, 2, 20ms, kSmallStar};
constexpr PointBurst kCircles{10, 1200ms, {5, 5}, {15, 20}, {15, 20}, 10, 4, 6, 30ms, kCircle};
constexpr PointBurst kHearts{15, 800ms, {5, 5}, {10, 15}, {10, 15}, 10, 2, 4, 20ms, kHeart};
// Starts are spread 100 units to either side but only 5 up or down, while travel reaches 50 to 80
// across and 150 to 200 vertically, so a wide, flat row opens mostly up and down.
constexpr PointBurst kUpAndDown{30, 1200ms, {100, 5}, {5, 8}, {15, 20}, 10, 2, 4, 20ms, kSmallStar};
constexpr const char* kCircleColour = "9e691a";  // a warm crumb brown

constexpr int kStreamStars = 500;
constexpr Ms kStreamGap = 200ms, kStreamRise = 2500ms;
constexpr float kStreamAlpha = 0.75f;

}  // namespace

std::optional<std::string> named_star_colour(const std::string& name)
{
    static const std::map<std::string, std::string> colours{
        {"red", "ffb2b9"}, {"yellow", "ffe0b8"}, {"green", "83d996"}, {"blue", "b9e1ff"}};
    const auto it = colours.find(name);
    return it == colours.end() ? std::nullopt : std::optional(it->second);
}

Group& CartoonFx::emitSmallStarsFromPoint(Node& parent, float x, float y)
{
    // The record has to be a named local: emitSmallStars takes it by non-const reference and
    // writes to it.
    Particles record = at_point(kStars, x, y);
    return emitSmallStars(parent, record);
}

Group& CartoonFx::emitSmallStarsFromPointWithColor(Node& parent, float x, float y, const std::string& name)
{
    Particles record = at_point(kNamedStars, x, y);
    // An unknown name leaves the colour empty, which makes emitSmallStars draw a pastel for each
    // star; the word "palette" goes to the log only.
    record.color = named_star_colour(name);
    log("CartoonFX", name + " " + record.color.value_or("palette"));
    return emitSmallStars(parent, record);
}

Group& CartoonFx::emitSmallCirclesFromPoint(Node& parent, float x, float y, std::optional<std::string> colour)
{
    Particles record = at_point(kCircles, x, y);
    record.color = colour.value_or(kCircleColour);
    record.endAlpha = 0;
    return emitSmallStars(parent, record);
}

Group& CartoonFx::emitSmallHeartsFromPoint(Node& parent, float x, float y)
{
    Particles record = at_point(kHearts, x, y);
    return emitSmallStars(parent, record);
}

Group& CartoonFx::emitSmallStarsFromPointUpAndDown(Node& parent, float x, float y)
{
    Particles record = at_point(kUpAndDown, x, y);
    return emitSmallStars(parent, record);
}

Group& CartoonFx::starsUpDown(Node& parent, float x, float y, float rise, float width)
{
    Group& group = parent.add<Group>();
    group.name = "stars-up";
    Random& random = services_.engine.random;
    const Particles timing{.time = kStreamRise, .pDelay = kStreamGap};
    for (int i = 1; i <= kStreamStars; ++i) {
        // 1.5 .. 2 over ten: the lower bound truncates, so a star is 0.1 or 0.2 of the frame.
        Picture& star = particle(group, kSmallStar, 1, 2);
        star.set_tint(pastel());
        // Positions refer to the star's middle, so half its scaled width is kept free at both ends
        // of the band. This needs the scale already set, and a band at least as wide as the star.
        const float half = star.width() * star.x_scale() * 0.5f;
        star.set_position(static_cast<float>(random.between(x + half, x + width - half)), y);
        const auto turn = static_cast<float>(random.between(-180, 180));
        // No x is given, so each star stays in its own column; y - rise is upward because y grows
        // down the screen.
        launch(star, {.y = y - rise, .rotation = turn, .alpha = kStreamAlpha}, timing, i);
    }
    return group;
}

}  // namespace zr::fx
