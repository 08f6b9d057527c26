/*
 * Adds two presets to the inherited particle effects. Each method combines a constant burst with
 * the caller's point and hands the resulting record to emitSmallStars, which makes the group.
 */
#include "Spare/Fx/cartoon_fx_copy.hpp"

namespace zr::spare {
namespace {

using fx::PointBurst;

constexpr PointBurst kBigDino{60, 1200ms, {100, 5}, {5, 8}, {15, 20}, 20, 2, 5, 20ms, fx::kSmallStar};
constexpr PointBurst kTinyCircles{10, 1200ms, {5, 5}, {15, 20}, {3, 6}, 5, 1, 2, 0ms, fx::kCircle};
constexpr const char* kCrumbBrown = "9e691a";

}  // namespace

Group& CartoonFxCopy::emitBigDinoStars(Node& parent, float x, float y)
{
    fx::Particles record = at_point(kBigDino, x, y);
    return emitSmallStars(parent, record);
}

Group& CartoonFxCopy::emitTinyCirclesFromPoint(Node& parent, float x, float y,
                                               std::optional<std::string> colour)
{
    fx::Particles record = at_point(kTinyCircles, x, y);
    // Colour and end alpha are changed on this call's own record, so the shared preset stays as it
    // is.
    record.color = colour.value_or(kCrumbBrown);
    record.endAlpha = 0;
    return emitSmallStars(parent, record);
}

}  // namespace zr::spare
