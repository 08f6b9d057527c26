/*
 * Provides the drawing functions as text builders: each returns SVG markup, and a picture is made
 * by joining and nesting such strings. Simple shapes come from fill, stroke and oval; form layers
 * a line, a shade and a lit copy; ink and lock first turn a spine into a ribbon of varying width.
 * Gradients and clips are written just ahead of their use, under ids from a counter kept for each
 * thread. document wraps the finished drawing and renumbers those ids in order of appearance.
 */
#include "kit/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <unordered_map>

namespace zr::kit {
namespace {

constexpr int kLockSteps = 26;
constexpr int kInkSteps = 12;
constexpr std::string_view kBowLoop = "M0,0C10,-20 30,-28 36,-18C42,-6 42,8 36,18C30,28 10,20 0,0Z";
constexpr std::string_view kBowKnot = "M-9,0C-9,-13 9,-13 9,0C9,13 -9,13 -9,0Z";
// One petal as a cubic curve: start, two controls, end. The ends lie about 36 degrees to either
// side of straight up, so copies turned by 72 degrees meet.
constexpr std::array<Point, 4> kPetal{{{-6, -8.3}, {-21, -31}, {21, -31}, {6, -8.3}}};

// The bake draws on several threads, each numbering its own documents.
thread_local int serial = 0;

std::string opacity_attribute(double opacity)
{
    return opacity == 1 ? std::string{} : fmt::format(" opacity=\"{}\"", opacity);
}

}  // namespace

// Affects the calling thread only. Drawings made before and after a reset can carry the same ids
// and must not be joined in one document.
void reset_ids()
{
    serial = 0;
}

std::string next_id(std::string_view prefix)
{
    return fmt::format("{}{}", prefix, serial++);
}

// Wraps a finished url(...) value. resolve passes it on without a definition, so the caller has to
// write that definition itself, as glow does.
Paint Paint::reference(std::string url)
{
    return Paint{std::move(url)};
}

// Returns the markup to place before the shape and the value for its fill attribute. The first
// part is empty except for a gradient, which takes a new id on each call.
std::pair<std::string, std::string> Paint::resolve() const
{
    if (const auto* colour = std::get_if<Colour>(&value_)) return {{}, colour->hex()};
    if (const auto* url = std::get_if<std::string>(&value_)) return {{}, *url};
    const auto& colours = std::get<Gradient>(value_).colours;
    const std::string name = next_id("paint");
    // Stops are spread evenly: three colours fall at 0, .50 and 1. A gradient needs at least two
    // colours, as this value is the divisor.
    const double last = static_cast<double>(colours.size() - 1);
    std::string stops;
    for (std::size_t i = 0; i < colours.size(); ++i)
        stops += fmt::format("<stop offset=\"{:.2f}\" stop-color=\"{}\"/>", i / last, colours[i].hex());
    return {fmt::format("<linearGradient id=\"{}\" x2=\"0\" y2=\"1\">{}</linearGradient>", name, stops),
            fmt::format("url(#{})", name)};
}

Drawing fill(std::string_view outline, const Paint& paint, Edge edge, double opacity)
{
    const auto [definition, value] = paint.resolve();
    // SVG centres a stroke on its path, so half of the edge's width lies outside the outline.
    const std::string line =
        edge.colour ? fmt::format(" stroke=\"{}\" stroke-width=\"{:g}\"", edge.colour->hex(), edge.width)
                    : "";
    return fmt::format("{}<path d=\"{}\" fill=\"{}\"{}{}/>", definition, outline, value, line,
                       opacity_attribute(opacity));
}

Drawing stroke(std::string_view outline, Colour colour, double width, std::string_view cap,
               std::string_view dash)
{
    const std::string dashes = dash.empty() ? "" : fmt::format(" stroke-dasharray=\"{}\"", dash);
    return fmt::format(
        "<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{:g}\" stroke-linecap=\"{}\"{}/>", outline,
        colour.hex(), width, cap, dashes);
}

Drawing oval(double x, double y, double radius_x, double radius_y, const Paint& paint, double angle,
             double opacity)
{
    const auto [definition, value] = paint.resolve();
    // The turn names x,y as its centre, so the oval stays in place.
    const std::string turn =
        angle != 0 ? fmt::format(" transform=\"rotate({} {:.1f} {:.1f})\"", angle, x, y) : "";
    // Measures are rounded to one decimal, which can show when a small oval is later scaled up.
    return fmt::format("{}<ellipse cx=\"{:.1f}\" cy=\"{:.1f}\" rx=\"{:.1f}\" ry=\"{:.1f}\" fill=\"{}\"{}{}/>",
                       definition, x, y, radius_x, radius_y, value, turn, opacity_attribute(opacity));
}

Drawing box(double x, double y, double width, double height, const Paint& paint, double radius)
{
    const auto [definition, value] = paint.resolve();
    return fmt::format("{}<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\"/>",
                       definition, x, y, width, height, radius, value);
}

// The colour holds its full opacity out to the fraction core of the radius, then fades to nothing
// at the rim.
Drawing glow(double x, double y, double radius_x, double radius_y, Colour colour, double opacity, double core)
{
    const std::string name = next_id("paint");
    return fmt::format("<radialGradient id=\"{}\"><stop offset=\"{}\" stop-color=\"{}\" stop-opacity=\"{}\"/>"
                       "<stop offset=\"1\" stop-color=\"{}\" stop-opacity=\"0\"/></radialGradient>",
                       name, core, colour.hex(), opacity, colour.hex()) +
           oval(x, y, radius_x, radius_y, Paint::reference(fmt::format("url(#{})", name)));
}

Drawing place(const Drawing& drawing, At at)
{
    // SVG applies the transforms from right to left: scale, then rotation, then shift. The flip
    // belongs to the scale, so a positive angle turns a flipped drawing clockwise too.
    const double across = at.flip ? -at.scale : at.scale;
    return fmt::format("<g transform=\"translate({:.1f} {:.1f}) rotate({:g}) scale({:g} {:g})\"{}>{}</g>",
                       at.x, at.y, at.angle, across, at.scale, opacity_attribute(at.opacity), drawing);
}

Drawing place(const Drawing& drawing, double x, double y, double scale, double angle)
{
    return place(drawing, At{.x = x, .y = y, .scale = scale, .angle = angle});
}

Drawing mirrored(const Drawing& drawing)
{
    return place(drawing, At{.flip = true});
}

Drawing stretch(const Drawing& drawing, double across, double down)
{
    return fmt::format("<g transform=\"scale({:g} {:g})\">{}</g>", across, down, drawing);
}

Drawing clip(std::string_view outline, const Drawing& drawing)
{
    const std::string name = next_id("clip");
    return fmt::format("<clipPath id=\"{0}\"><path d=\"{1}\"/></clipPath><g clip-path=\"url(#{0})\">{2}</g>",
                       name, outline, drawing);
}

// The even-odd rule counts a point inside both the rectangle and the outline as outside, which
// cuts the outline out of the room. The room must enclose the whole drawing, or parts beyond it
// vanish too.
Drawing clip_outside(std::string_view outline, const Drawing& drawing, Rect room)
{
    const std::string name = next_id("clip");
    return fmt::format("<clipPath id=\"{0}\"><path clip-rule=\"evenodd\" d=\"M{1:g},{2:g}H{3:g}V{4:g}H{1:g}Z "
                       "{5}\"/></clipPath><g clip-path=\"url(#{0})\">{6}</g>",
                       name, room.x, room.y, room.x + room.width, room.y + room.height, outline, drawing);
}

// Makes the ids depend only on the drawing's own order, not on what the thread drew earlier:
// paint7, clip8, paint9 become paint0, clip1, paint2. One count runs across all prefixes.
std::string numbered_in_order(std::string_view drawing)
{
    // Every id is defined before it is referred to, so one pass renames both.
    constexpr std::string_view kDefinition = "id=\"", kReference = "url(#", kLink = "href=\"#";
    // The keys are views into the input text, which outlives the map.
    std::unordered_map<std::string_view, std::string> names;
    std::string result;
    result.reserve(drawing.size());
    std::size_t at = 0;
    while (at < drawing.size()) {
        const std::size_t definition = drawing.find(kDefinition, at),
                          reference = drawing.find(kReference, at), link = drawing.find(kLink, at);
        const std::size_t next = std::min({definition, reference, link});
        if (next == std::string_view::npos) break;
        const bool defines = next == definition;
        const std::string_view opening = defines ? kDefinition : next == reference ? kReference : kLink;
        const std::size_t start = next + opening.size();
        const std::size_t end = drawing.find(next == reference ? ')' : '"', start);
        if (end == std::string_view::npos) break;
        const std::string_view name = drawing.substr(start, end - start);
        result.append(drawing, at, start - at);
        // A copied drawing defines the same id again; it keeps the name given the first time.
        if (defines && !names.contains(name)) {
            const std::string_view prefix = name.substr(0, name.find_first_of("0123456789"));
            names.emplace(name, fmt::format("{}{}", prefix, names.size()));
        }
        const auto renamed = names.find(name);
        // A reference with no earlier definition keeps its name.
        result += renamed != names.end() ? std::string_view{renamed->second} : name;
        // Stops at the closing mark, which is then copied along with the following text.
        at = end;
    }
    result.append(drawing, std::min(at, drawing.size()));
    return result;
}

std::string document(int width, int height, const Drawing& drawing)
{
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} "
        "{1}\" stroke-linejoin=\"round\" stroke-linecap=\"round\">{2}</svg>",
        width, height, numbered_in_order(drawing));
}

Drawing pair(const Drawing& drawing)
{
    return drawing + mirrored(drawing);
}

// Moves the pivot to the origin, turns, and moves it back. With pivot 10,0 and 90 degrees, the
// point 20,0 ends at 10,10.
Drawing turn_about(const Drawing& drawing, Point pivot, double angle)
{
    return place(place(drawing, -pivot.x, -pivot.y), pivot.x, pivot.y, 1, angle);
}

// The stroke is doubled because the body painted above hides its inner half. The drop of .9 makes
// the line heavier below: a weight of 3.5 shows about 2.6 at the top and 4.4 at the bottom.
Drawing underline(std::string_view outline, Colour colour, double weight)
{
    return place(fill(outline, colour, {colour, 2 * weight}), 0, .9);
}

// The whole outline is filled with the shade, then a lit copy is shifted by light and clipped to
// the outline. An offset of 5,-9 therefore leaves shade along the left and lower edges.
Drawing shaded(std::string_view outline, const Tone& tone, Point light, const Drawing& inside)
{
    return fill(outline, tone.shade) +
           clip(outline, place(fill(outline, tone.fill), light.x, light.y) + inside);
}

Drawing form(std::string_view outline, const Tone& tone, Point light, const Drawing& inside, double weight)
{
    return underline(outline, tone.line, weight) + shaded(outline, tone, light, inside);
}

Drawing ink(const Line& spine, double width, Colour colour, double opacity)
{
    std::vector<double> widths;
    // The width swells from 22 per cent at the ends to full in the middle, so 8 starts at 1.76.
    // The sine must not go below zero, since a negative base with the power .8 gives no number.
    for (int i = 0; i <= kInkSteps; ++i)
        widths.push_back(width * (.22 + .78 * std::pow(std::sin(std::numbers::pi * i / kInkSteps), .8)));
    return fill(ribbon(spline(spine, kInkSteps), widths).band(), colour, {}, opacity);
}

Drawing ink(std::string_view spine, double width, Colour colour, double opacity)
{
    return ink(points(spine), width, colour, opacity);
}

Drawing brush_lines(std::span<const Brush> lines, Colour colour)
{
    Drawing art;
    for (const Brush& line : lines) art += ink(line.spine, line.width, colour);
    return art;
}

Drawing shine(std::string_view spine, double width, double opacity)
{
    return ink(spine, width, colour::white, opacity);
}

// Gives the share of full width at a point from 0 to 1 along the lock: it rises from root to 1 at
// peak, then falls to 0 at the tip. With peak .5 and root .25, a quarter of the way gives about
// .78 and three quarters about .6. The peak must be below 1 to keep the divisor above zero.
double lock_width(double along, double peak, double root)
{
    if (along < peak) return root + (1 - root) * std::sin(std::numbers::pi / 2 * along / peak);
    const double past = (along - peak) / (1 - peak);
    return .62 * (.5 + .5 * std::cos(std::numbers::pi * past)) + .38 * (1 - past * past);
}

Drawing lock(const Line& spine, double width, const Tone& tone, LockStyle style)
{
    std::vector<double> widths;
    for (int i = 0; i <= kLockSteps; ++i)
        widths.push_back(width * lock_width(double(i) / kLockSteps, style.peak, style.root));
    const Ribbon shape = ribbon(spline(spine, kLockSteps), widths);
    const std::string outline = shape.outline();
    const double side = style.side;
    Drawing art = underline(outline, style.line.value_or(tone.line), style.weight) + fill(outline, tone.fill);
    // The shade hugs the edge chosen by side. Its inner border starts on that edge at the root and
    // reaches .38 of the half-width a fifth of the way along, so the shade begins as a point.
    art += fill(shape.band([side](double) { return side; },
                           [side](double t) { return side * (1 - .62 * std::min(1.0, t * 5)); }),
                tone.shade);
    if (style.glossy) {
        // The highlight lies on the side away from the shade and follows the peak, where the lock
        // is widest.
        art += fill(shape.sliver(-.42 * side, .15, style.peak - .22, style.peak + .14), gleam(tone));
        art += fill(shape.sliver(.02 * side, .045, style.peak - .04, .84), tone.shade);
    }
    return art;
}

Drawing lock(std::string_view spine, double width, const Tone& tone, LockStyle style)
{
    return lock(points(spine), width, tone, style);
}

Drawing sparkle(double x, double y, double radius, Colour colour)
{
    // Dividing by 10 treats kSparkle as drawn at radius 10.
    return place(fill(kSparkle, colour), x, y, radius / 10);
}

Drawing flower(const Tone& tone)
{
    std::string outline;
    // Petals are joined into one closed path, so form draws a single line around the blossom and
    // none between petals at the centre.
    for (int i = 0; i < 5; ++i) {
        outline += fmt::format("{}{}C", i ? 'L' : 'M', xy(rotate(kPetal[0], 72.0 * i)));
        outline += fmt::format("{} {} {}", xy(rotate(kPetal[1], 72.0 * i)), xy(rotate(kPetal[2], 72.0 * i)),
                               xy(rotate(kPetal[3], 72.0 * i)));
    }
    return form(outline + 'Z', tone, {1, -3}, {}, 2.6) + oval(0, 0, 9.5, 9.5, tone::gold.line) +
           oval(0, 0, 7.4, 7.4, tone::gold.fill) + oval(2, -2.5, 2.4, 2, colour::white, 0, .8);
}

Drawing bow(const Tone& tone)
{
    // Only the right loop is drawn, starting at the origin. The knot is painted last to cover the
    // point where it meets its mirrored copy.
    const Drawing loop = form(kBowLoop, tone, {0, -6}, ink("8,0 16,-4 25,-5", 3.5, tone.line), 3);
    return pair(loop) + form(kBowKnot, tone, {1, -4}, {}, 3);
}

}  // namespace zr::kit
