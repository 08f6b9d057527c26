#include "Classes/Graphics/pie_chart.hpp"

#include "Classes/Graphics/pie_mask.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zr::graphics {
namespace {

constexpr float kStartAngle = -90;  // straight up
constexpr float kDegreesPerPercent = 3.6f;
constexpr float kFullest = 99.9f;  // a whole circle would close on itself
constexpr float kStrokeWidth = 7;
constexpr float kArcStep = 4;  // degrees between the points of a drawn rim

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// How far the polygon reaches along `angle`: its rim is a chain of chords of the circle of `rim`.
float reach(const std::vector<float>& rims, float rim, float angle)
{
    for (std::size_t i = 1; i < rims.size(); ++i) {
        if (angle > rims[i] && i + 1 < rims.size()) continue;
        const float half = radians(rims[i] - rims[i - 1]) / 2;
        const float off = radians(angle - (rims[i] + rims[i - 1]) / 2);
        return rim * std::cos(half) / std::cos(off);
    }
    return rim;
}

// The visible part of a slice: its polygon cut by the mask's disc, walked from the centre round the rim.
std::vector<Vec2> visible_outline(const PieSweep& sweep, float radius)
{
    const std::vector<float> rims = rim_angles(sweep);
    std::vector<Vec2> points{{0, 0}};
    const int steps = std::max(1, static_cast<int>(std::ceil((sweep.end - sweep.start) / kArcStep)));
    for (int i = 0; i <= steps; ++i) {
        const float a =
            sweep.start + (sweep.end - sweep.start) * static_cast<float>(i) / static_cast<float>(steps);
        const float r = std::min(reach(rims, 2 * radius, a), kPieVisibleRadius);
        points.push_back({std::cos(radians(a)) * r, std::sin(radians(a)) * r});
    }
    return points;
}

Rect extent(const std::vector<Vec2>& points)
{
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

std::vector<float> rim_angles(const PieSweep& s)
{
    if (s.end - s.start > 180) {
        const float m1 = s.start + (s.end - 180 - s.start) / 2;
        const float m2 = m1 + (s.end - 90 - m1) / 2;
        const float m3 = m2 + (s.end - 90 - m2) / 2;
        const float m4 = m3 + (s.end - m3) / 2;
        return {s.start, m1, m2, m3, m4, s.end};
    }
    return {s.start, s.start + (s.end - s.start) / 2, s.end};
}

PieChart::PieChart(Services& services, PieChartOptions& options)
{
    name = "pie-chart";
    auto& values = options.values;
    values.erase(
        std::remove_if(values.begin(), values.end(), [](const PieSlice& s) { return s.percentage <= 0; }),
        values.end());
    for (PieSlice& s : values)
        if (s.percentage == 100) s.percentage = kFullest;

    const PictureRef brush = services.pictures.picture(kPieBrush);
    float start = kStartAngle;
    for (const PieSlice& slice : values) {
        const PieSweep sweep{start, start + slice.percentage * kDegreesPerPercent};
        sweeps_.push_back(sweep);
        const std::vector<Vec2> points = visible_outline(sweep, options.radius);
        const Rect box = extent(points);
        Polygon& polygon = add<Polygon>(points);
        polygon.name = "slice";
        polygon.set_anchor(0, 0);
        polygon.set_position(box.x, box.y);
        polygon.set_fill({.colour = slice.color});
        polygon.set_stroke({.colour = slice.stroke_color, .width = kStrokeWidth, .picture = brush});
        slices_.push_back(&polygon);
        start = sweep.end;
    }
}

PieChart& createPieChart(Services& services, Node& parent, PieChartOptions& options)
{
    return parent.add<PieChart>(services, options);
}

}  // namespace zr::graphics
