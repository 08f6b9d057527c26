/*
 * Turns short lists of points into smooth lines and SVG path text. A typical path runs from points
 * through spline, which spaces the points evenly, to ribbon, which gives the line a width at each
 * point, and then to band, outline or sliver, which return the path of a closed shape. The later
 * functions build common outlines directly. Coordinates have y growing downwards, so a positive
 * turn is clockwise on the screen.
 */
#include "kit/curves.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <stdexcept>

namespace zr::kit {
namespace {

// More samples make the spacing in spline more even, at the cost of one spline_point call each.
constexpr int kSplineSamples = 200;

double distance(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The number must fill the whole text, so "3px", an empty text or a second comma in a pair is
// refused. The pair is passed along only for the message.
double parse_number(std::string_view text, std::string_view pair)
{
    double value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("not a point: \"" + std::string(pair) + "\"");
    return value;
}

}  // namespace

// Pairs are separated by one or more spaces and no other blank; an empty text gives an empty line.
Line points(std::string_view text)
{
    Line result;
    std::size_t at = 0;
    while (at < text.size()) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view pair = text.substr(at, end - at);
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos)
            throw std::invalid_argument("not a point: \"" + std::string(pair) + "\"");
        result.push_back(
            {parse_number(pair.substr(0, comma), pair), parse_number(pair.substr(comma + 1), pair)});
        at = end;
    }
    return result;
}

// Amounts outside 0 to 1 go past the ends on the same straight line.
Point between(Point a, Point b, double amount)
{
    return {a.x + (b.x - a.x) * amount, a.y + (b.y - a.y) * amount};
}

Point rotate(Point point, double degrees)
{
    const double angle = degrees * std::numbers::pi / 180;
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

std::string xy(Point point)
{
    return fmt::format("{:.1f},{:.1f}", point.x, point.y);
}

// Evaluates a B-spline by de Boor's method, with along running from 0 to 1. The curve starts at
// the first control and ends at the last but is only drawn towards those between. It is cubic from
// four controls up; fewer lower the degree, and one control gives that point itself.
Point spline_point(std::span<const Point> controls, double along)
{
    const int degree = std::min(3, static_cast<int>(controls.size()) - 1);
    const int spans = static_cast<int>(controls.size()) - degree;
    // Repeating the end knots ties the curve to its end controls. Six controls give degree 3, 3
    // spans and the knots 0 0 0 0 1 2 3 3 3 3; along .5 is then t 1.5 in span 1, which uses
    // controls 1 to 4.
    std::vector<double> knots(degree, 0);
    for (int i = 0; i <= spans; ++i) knots.push_back(i);
    knots.insert(knots.end(), degree, spans);
    const double t = spans * along;
    // At along 1, t equals spans, which would be one span too far.
    const int span = std::min(static_cast<int>(t), spans - 1);
    std::vector<Point> work(controls.begin() + span, controls.begin() + span + degree + 1);
    for (int level = 1; level <= degree; ++level) {
        // Runs downwards because work[i - 1] must still hold the previous level's value.
        for (int i = degree; i >= level; --i) {
            const double start = knots[span + i];
            const double end = knots[span + i + degree + 1 - level];
            // The two knots enclose the current span, which is 1 long, so the divisor is never
            // zero.
            work[i] = between(work[i - 1], work[i], (t - start) / (end - start));
        }
    }
    return work[degree];
}

// Returns steps + 1 points at equal distances along the curve, not at equal steps of along, which
// would crowd where controls lie close together. With 4 steps they lie at 0, 1/4, 1/2, 3/4 and all
// of the length.
Line spline(std::span<const Point> controls, int steps)
{
    if (controls.empty() || steps < 1) throw std::invalid_argument("a spline needs a point and a step");
    Line fine;
    for (int i = 0; i <= kSplineSamples; ++i)
        fine.push_back(spline_point(controls, double(i) / kSplineSamples));
    std::vector<double> lengths{0};
    for (std::size_t i = 1; i < fine.size(); ++i)
        lengths.push_back(lengths.back() + distance(fine[i - 1], fine[i]));
    Line result;
    // Kept between steps, since the wanted length only grows; it stops one short of the last
    // sample so that at + 1 stays valid.
    int at = 0;
    for (int step = 0; step <= steps; ++step) {
        const double wanted = lengths.back() * step / steps;
        while (at < kSplineSamples - 1 && lengths[at + 1] < wanted) ++at;
        double stride = lengths[at + 1] - lengths[at];
        // Samples that coincide would otherwise divide zero by zero.
        if (stride == 0) stride = 1;
        result.push_back(between(fine[at], fine[at + 1], (wanted - lengths[at]) / stride));
    }
    return result;
}

Line spline(std::string_view controls, int steps)
{
    return spline(points(controls), steps);
}

// Unit vectors at right angles to the line, taken from the neighbours on both sides, or from one
// side at the ends. A line running right has normals (0, 1), pointing down the screen. Where the
// neighbours coincide the normal is zero.
Line normals(const Line& line)
{
    Line result;
    const std::size_t last = line.size() - 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Point before = line[i == 0 ? 0 : i - 1];
        const Point after = line[std::min(i + 1, last)];
        double length = distance(before, after);
        if (length == 0) length = 1;
        result.push_back({-(after.y - before.y) / length, (after.x - before.x) / length});
    }
    return result;
}

// Joins the points by cubic curves that pass through each of them, in the Catmull-Rom manner: the
// tangent at a point is parallel to the chord between its neighbours, so pieces meet without a
// kink. The ends stand in for their own absent neighbour. Needs at least one point; a start of 'L'
// continues an existing path.
std::string through(const Line& line, char start)
{
    std::string data = fmt::format("{}{}", start, xy(line[0]));
    const std::size_t last = line.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Point a = line[i == 0 ? 0 : i - 1], b = line[i], c = line[i + 1],
                    d = line[std::min(i + 2, last)];
        const Point leaving{b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6};
        const Point arriving{c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6};
        data += fmt::format("C{} {} {}", xy(leaving), xy(arriving), xy(c));
    }
    return data;
}

Line Ribbon::edge(double across) const
{
    return edge([across](double) { return across; });
}

// Across is measured in half widths: 0 is the spine, -1 and 1 are the two edges, and a width of 10
// at .5 gives 2.5 along the normal. The function receives 0 at the first point and 1 at the last,
// so the spine needs at least two points, with a normal and a width for each.
Line Ribbon::edge(const Across& across) const
{
    const double last = static_cast<double>(spine.size() - 1);
    Line result;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const double reach = widths[i] / 2 * across(i / last);
        result.push_back({spine[i].x + normals[i].x * reach, spine[i].y + normals[i].y * reach});
    }
    return result;
}

std::string Ribbon::band(const Across& first, const Across& second) const
{
    Line back = edge(second);
    // The second edge runs backwards so that the path goes round the shape instead of crossing
    // itself.
    std::reverse(back.begin(), back.end());
    return through(edge(first)) + through(back, 'L') + 'Z';
}

std::string Ribbon::band(double first, double second) const
{
    return band([first](double) { return first; }, [second](double) { return second; });
}

std::string Ribbon::outline() const
{
    const double radius = widths[0] / 2;
    std::string data = band();
    // Takes off the closing Z, so that an arc of half the first width can run to the start of the
    // -1 edge and round that end. The far end stays as band leaves it.
    data.pop_back();
    return data + fmt::format("A{:.1f},{:.1f} 0 0 1 {}Z", radius, radius, xy(edge(-1.0)[0]));
}

// A thin streak along part of the ribbon, pointed at both ends because the sine is zero there. At
// its middle, across .5 with half_width .2 spans .3 to .7 of the half width.
std::string Ribbon::sliver(double across, double half_width, double start, double end) const
{
    const double last = static_cast<double>(spine.size() - 1);
    const auto from = static_cast<std::size_t>(std::max(0.0, start * last));
    // One past the last point kept: with 21 points, start .25 and end .5 keep points 5 to 10.
    const auto to = std::min(static_cast<std::size_t>(end * last) + 1, spine.size());
    // The normals are copied, not worked out afresh, so the streak's ends keep the direction of
    // the whole ribbon.
    const Ribbon piece{Line(spine.begin() + from, spine.begin() + to),
                       Line(normals.begin() + from, normals.begin() + to),
                       std::vector<double>(widths.begin() + from, widths.begin() + to)};
    return piece.band([=](double t) { return across - half_width * std::sin(std::numbers::pi * t); },
                      [=](double t) { return across + half_width * std::sin(std::numbers::pi * t); });
}

Ribbon ribbon(Line spine, std::vector<double> widths)
{
    // Must come before the return, which moves the spine away.
    Line across = normals(spine);
    return {std::move(spine), std::move(across), std::move(widths)};
}

std::string star_outline(double radius, double inner, int tips)
{
    Line corners;
    // Tips and inner corners alternate, starting with a tip straight up; with 5 tips they are 36
    // degrees apart.
    for (int i = 0; i < 2 * tips; ++i)
        corners.push_back(rotate({0, -radius * (i % 2 ? inner : 1)}, 180.0 * i / tips));
    std::string data;
    const int count = static_cast<int>(corners.size());
    for (int i = 0; i < count; ++i) {
        // The share of each side that is cut away at a corner. The two shares on a side add up to
        // .42, so the cuts never meet.
        const double rounding = i % 2 ? .12 : .3;
        const Point enter = between(corners[i], corners[(i + count - 1) % count], rounding);
        const Point leave = between(corners[i], corners[(i + 1) % count], rounding);
        data += fmt::format("{}{}Q{} {}", i ? 'L' : 'M', xy(enter), xy(corners[i]), xy(leave));
    }
    return data + 'Z';
}

// Each arc's radius is the distance between its corners times bulge: .5 gives half circles and
// larger values flatter arcs. Corners listed clockwise on the screen make the arcs swell outwards.
// Needs at least one corner.
std::string scallops(const Line& corners, double bulge)
{
    std::string data = fmt::format("M{}", xy(corners[0]));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const double radius = distance(corners[i - 1], corners[i]) * bulge;
        data += fmt::format("A{:.1f},{:.1f} 0 0 1 {}", radius, radius, xy(corners[i]));
    }
    return data;
}

std::string scallops(std::string_view corners, double bulge)
{
    return scallops(points(corners), bulge);
}

std::string puff(std::string_view corners, double bulge)
{
    Line ring = points(corners);
    // Repeating the first corner gives the closing side an arc too, where Z alone would draw it
    // straight.
    ring.push_back(ring.front());
    return scallops(ring, bulge) + 'Z';
}

// The corners are quadratic curves, not circular arcs; the radius should be at most half the
// shorter side, or the straight parts run backwards.
std::string rounded_box(double x, double y, double width, double height, double radius)
{
    const double right = x + width, bottom = y + height;
    return fmt::format("M{},{}H{}Q{},{} {},{}V{}Q{},{} {},{}H{}Q{},{} {},{}V{}Q{},{} {},{}Z", x + radius, y,
                       right - radius, right, y, right, y + radius, bottom - radius, right, bottom,
                       right - radius, bottom, x + radius, x, bottom, x, bottom - radius, y + radius, x, y,
                       x + radius, y);
}

// Two half circles, because an SVG arc that ends where it starts draws nothing.
std::string circle(double radius)
{
    return fmt::format("M{},0A{},{} 0 0 1 {},0A{},{} 0 0 1 {},0Z", -radius, radius, radius, radius, radius,
                       radius, -radius);
}

// Here x is the middle and y the bottom. At 0,0 with width 40 and height 60 the arch springs from
// y -40 and peaks at -60.
std::string archway(double x, double y, double width, double height)
{
    const double half = width / 2, spring = y - height + half;
    return fmt::format("M{},{}V{}A{},{} 0 0 1 {},{}V{}Z", x - half, y, spring, half, half, x + half, spring,
                       y);
}

// Each half is a start point followed by cubic curve points in threes. The path goes down the
// right half and back up the left one, mirrored in x and reversed, so both halves should share
// their first and last points.
std::string symmetric(std::string_view half, std::string_view other_half)
{
    const Line right = points(half);
    const Line left = points(other_half.empty() ? half : other_half);
    Line chain(right.begin() + 1, right.end());
    // Skips the left half's last point, which the right half has already reached. Halves of 4
    // points give a chain of 3 + 3, that is two curves.
    for (auto it = left.rbegin() + 1; it != left.rend(); ++it) chain.push_back({-it->x, it->y});
    std::string data = fmt::format("M{}", xy(right[0]));
    for (std::size_t i = 0; i < chain.size(); i += 3) {
        data += 'C';
        for (std::size_t j = i; j < std::min(i + 3, chain.size()); ++j) {
            if (j > i) data += ' ';
            data += xy(chain[j]);
        }
    }
    return data + 'Z';
}

}  // namespace zr::kit
