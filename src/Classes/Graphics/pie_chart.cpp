/*
 * Draws percentages as a round pie by way of oversized polygons. The chart turns each value into a
 * sweep that starts where the last one ended, `rim_angles` picks points along it, and the polygon
 * through them reaches past the visible disc. The group's mask then cuts the straight edges away.
 */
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

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// The slice's polygon: the centre and its rim points on the circle of `rim`.
std::vector<Vec2> slice_outline(const PieSweep& sweep, float rim)
{
    std::vector<Vec2> points{{0, 0}};
    for (const float a : rim_angles(sweep))
        points.push_back({std::cos(radians(a)) * rim, std::sin(radians(a)) * rim});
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
    // A 75 % slice from -90 to 180 gets the points -90, -45, 22.5, 56.25, 118.125 and 180. With
    // gaps of at most 90 degrees and the default rim of 100, a chord stays at least 70.7 from the
    // centre, outside the mask's disc of 110 * 0.45 = 49.5.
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

    const PictureRef brush = services.pictures.picture(options.brush);
    float start = kStartAngle;
    for (const PieSlice& slice : values) {
        const PieSweep sweep{start, start + slice.percentage * kDegreesPerPercent};
        sweeps_.push_back(sweep);
        const std::vector<Vec2> points = slice_outline(sweep, 2 * options.radius);
        const Rect box = extent(points);
        Polygon& polygon = add<Polygon>(points);
        polygon.name = "slice";
        // The polygon is placed by the corner of its bounding box, which keeps its points where
        // they were computed about the centre. A first slice of 25 % with rim 100 has its box at
        // (0, -100).
        polygon.set_anchor(0, 0);
        polygon.set_position(box.x, box.y);
        polygon.set_fill({.colour = slice.color});
        polygon.set_stroke({.colour = slice.stroke_color, .width = options.stroke_width, .picture = brush});
        slices_.push_back(&polygon);
        // Percentages are not normalised: a sum below 100 leaves a gap before straight up.
        start = sweep.end;
    }
    applyMaskFromPolygon(services, *this, options.mask);
}

void applyMaskFromPolygon(Services& services, Node& group, const char* mask)
{
    group.set_mask(
        {.picture = services.pictures.picture(mask), .x_scale = kPieMaskScale, .y_scale = kPieMaskScale});
}

PieChart& createPieChart(Services& services, Node& parent, PieChartOptions& options)
{
    return parent.add<PieChart>(services, options);
}

}  // namespace zr::graphics
