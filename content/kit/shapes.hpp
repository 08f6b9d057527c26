#pragma once

#include "kit/curves.hpp"
#include "kit/palette.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The brushes. Each returns a drawing (SVG text); adding two paints the second over the first.
namespace zr::kit {

using Drawing = std::string;

// What fills a shape: a colour, a top-to-bottom gradient, or a paint server already defined by reference.
class Paint {
public:
    Paint(Colour colour) : value_(colour) {}
    Paint(Gradient gradient) : value_(std::move(gradient)) {}
    static Paint reference(std::string url);

    // The definition this paint needs (if any) and the value of a fill attribute that uses it.
    std::pair<std::string, std::string> resolve() const;

private:
    explicit Paint(std::string url) : value_(std::move(url)) {}
    std::variant<Colour, Gradient, std::string> value_;
};

// Gradient, clip and filter ids are numbered per thread, and a document renumbers them in order of
// appearance, so its bytes repeat whatever was drawn before. reset_ids() starts the count again; it must not
// be called while a drawing is half built, or two of its parts may share an id.
void reset_ids();
std::string next_id(std::string_view prefix);
// The drawing with its ids renamed in order of definition (prefix, then a count from zero), and every
// reference to them, by url(#...) or href="#...", with them.
std::string numbered_in_order(std::string_view drawing);

// An outline drawn around a filled shape.
struct Edge {
    std::optional<Colour> colour;
    double width = 5;
};

// Where a drawing goes: scaled (mirrored if `flip`), then turned, then its origin moved to (x, y).
struct At {
    double x = 0;
    double y = 0;
    double scale = 1;
    double angle = 0;
    bool flip = false;
    double opacity = 1;
};

// Primitives: the only functions that know about SVG.
Drawing fill(std::string_view outline, const Paint& paint, Edge edge = {}, double opacity = 1);
Drawing stroke(std::string_view outline, Colour colour, double width, std::string_view cap = "round",
               std::string_view dash = {});
Drawing oval(double x, double y, double radius_x, double radius_y, const Paint& paint, double angle = 0,
             double opacity = 1);
Drawing box(double x, double y, double width, double height, const Paint& paint, double radius = 0);
// An oval that is even out to `core` of its radius and then fades away.
Drawing glow(double x, double y, double radius_x, double radius_y, Colour colour, double opacity = 1,
             double core = .4);
Drawing place(const Drawing& drawing, At at);
Drawing place(const Drawing& drawing, double x = 0, double y = 0, double scale = 1, double angle = 0);
// The drawing mirrored about x = 0.
Drawing mirrored(const Drawing& drawing);
// Scales a drawing unevenly about its origin.
Drawing stretch(const Drawing& drawing, double across, double down);
// Shows only the part of a drawing inside an outline.
Drawing clip(std::string_view outline, const Drawing& drawing);
// Shows only the part of a drawing outside an outline (within `room`, which must hold the drawing).
Drawing clip_outside(std::string_view outline, const Drawing& drawing, Rect room);
// A whole SVG file, its ids numbered in order.
std::string document(int width, int height, const Drawing& drawing);

// The house style, built from the primitives.
// A drawing and its mirror image about x = 0.
Drawing pair(const Drawing& drawing);
// Turns a drawing about a point other than its origin.
Drawing turn_about(const Drawing& drawing, Point pivot, double angle);
// The outer line, painted before the fill and nudged down so that undersides are heavier.
Drawing underline(std::string_view outline, Colour colour, double weight = 4.5);
inline constexpr Point kLight{5, -11};
// Fills with shade, lays the lit colour over it shifted by `light`, and clips `inside` on top.
Drawing shaded(std::string_view outline, const Tone& tone, Point light = kLight, const Drawing& inside = {});
// A solid thing: outlined and shaded.
Drawing form(std::string_view outline, const Tone& tone, Point light = kLight, const Drawing& inside = {},
             double weight = 4.5);
// A brush line along a spline, fat in the middle and thin at both ends.
Drawing ink(const Line& spine, double width, Colour colour, double opacity = 1);
Drawing ink(std::string_view spine, double width, Colour colour, double opacity = 1);
// A brush line: a spine and its width.
struct Brush {
    std::string_view spine;
    double width;
};
// Paints a table of brush lines.
Drawing brush_lines(std::span<const Brush> lines, Colour colour);
// A white highlight sliver.
Drawing shine(std::string_view spine, double width, double opacity = .8);

// How a lock swells and where it is shaded; `side` (1 or -1) names the shaded edge.
struct LockStyle {
    double peak = .38;
    int side = 1;
    double root = .3;
    std::optional<Colour> line;
    double weight = 4;
    bool glossy = true;
};
// A lock's width as a fraction of its widest: it swells from `root` to `peak`, then eases to a point.
double lock_width(double along, double peak, double root);
// A lock of hair (or leaf, flame, tail).
Drawing lock(const Line& spine, double width, const Tone& tone, LockStyle style = {});
Drawing lock(std::string_view spine, double width, const Tone& tone, LockStyle style = {});

// Outlines that turn up everywhere.
inline constexpr std::string_view kSparkle =
    "M0,-10Q1.6,-1.6 10,0Q1.6,1.6 0,10Q-1.6,1.6 -10,0Q-1.6,-1.6 0,-10Z";
inline constexpr std::string_view kHeart =
    "M0,14C-26,-2 -18,-22 -7,-17Q-2,-15 0,-10Q2,-15 7,-17C18,-22 26,-2 0,14Z";
inline constexpr std::string_view kDrop = "M0,-14C6,-4 11,2 10,8C8,19 -8,19 -10,8C-11,2 -6,-4 0,-14Z";

// A four-pointed twinkle.
Drawing sparkle(double x, double y, double radius, Colour colour = colour::white);
// Five round petals and a gold centre, about 50 across.
Drawing flower(const Tone& tone);
// A ribbon bow, about 80 across.
Drawing bow(const Tone& tone);

}  // namespace zr::kit
