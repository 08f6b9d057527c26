#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Geometry only: points, splines and outlines. Y points down; angles are degrees, clockwise. An outline is
// SVG path data; a run of points may be written as text, "x,y x,y ...".
namespace zr::kit {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

using Line = std::vector<Point>;

// A rectangle in drawing units.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Reads "x,y x,y ..." as points; anything else is refused with std::invalid_argument.
Line points(std::string_view text);
// The point that lies `amount` of the way from a to b.
Point between(Point a, Point b, double amount);
// Turns a point about the origin.
Point rotate(Point point, double degrees);
// A point as path text, to one decimal.
std::string xy(Point point);

// De Boor's point, `along` from 0 to 1, on a clamped uniform B-spline of degree three at most.
Point spline_point(std::span<const Point> controls, double along);
// Walks a B-spline in `steps` strides of equal length, giving steps + 1 points. It needs a control point
// and a step at least (std::invalid_argument).
Line spline(std::span<const Point> controls, int steps = 28);
Line spline(std::string_view controls, int steps = 28);
// The unit normal at each point; on a line heading down it points left.
Line normals(const Line& line);
// A smooth Catmull-Rom path through every point.
std::string through(const Line& line, char start = 'M');

// Where a ribbon's edge runs, from -1 (one edge) to 1 (the other), at a fraction of the length.
using Across = std::function<double(double)>;

// A spine with a width at each point.
struct Ribbon {
    Line spine;
    Line normals;
    std::vector<double> widths;

    Line edge(double across) const;
    Line edge(const Across& across) const;
    // The outline of the strip between two edges.
    std::string band(const Across& first, const Across& second) const;
    std::string band(double first = -1, double second = 1) const;
    // The whole ribbon, with a half circle closing its root.
    std::string outline() const;
    // A strip pointed at both ends, covering the length from fraction `start` to `end`.
    std::string sliver(double across, double half_width, double start, double end) const;
};

Ribbon ribbon(Line spine, std::vector<double> widths);

// A star with rounded points and slightly rounded hollows.
std::string star_outline(double radius, double inner = .52, int tips = 5);
// An open run of arcs; clockwise corners bulge outward. A bulge of .5 gives half circles.
std::string scallops(const Line& corners, double bulge = .58);
std::string scallops(std::string_view corners, double bulge = .58);
// A closed ring of scallops, for foliage, foam and fluff.
std::string puff(std::string_view corners, double bulge = .58);
// A box with softened corners.
std::string rounded_box(double x, double y, double width, double height, double radius = 0);
// A circle about the origin.
std::string circle(double radius);
// A round-topped door or window standing on (x, y).
std::string archway(double x, double y, double width, double height);
// Closes a right half into a whole: a point on the axis, then cubic triples ending on the axis. The left
// half may differ (a bulging cheek).
std::string symmetric(std::string_view half, std::string_view other_half = {});

}  // namespace zr::kit
