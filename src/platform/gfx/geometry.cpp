/*
 * Turns outlines and lines into indexed triangle meshes. Filled shapes go from an outline through
 * triangulate(), which clips ears; stroke() builds a band for each segment and adds fans for joins
 * and caps, while picture_stroke() builds one continuous strip whose uvs follow the length. Curves
 * everywhere take their number of chords from arc_segments(). Indices are 16 bits wide, so each
 * builder has a limit on vertices, and vertices_of() finally pairs positions and uvs with one
 * colour.
 */
#include "platform/gfx/geometry.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zr::gfx {
namespace {

using glm::vec2;

constexpr float kTolerance = 0.1f;  // largest gap between a true curve and its chords, in units
constexpr int kMaxArcSegments = 256;
constexpr float kMiterLimit = 4.0f;  // longest mitre, in half widths, before it is cut short
// The most vertices a mesh may have for its 16-bit indices to reach them all.
constexpr std::size_t kMaxVertices = std::numeric_limits<std::uint16_t>::max();

// Positive when b turns from a towards the side that normal_of(a's start, a's end) points to; the
// signs of bends, windings and sweeps below all rest on this.
float cross(vec2 a, vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// The points with repeated neighbours dropped (and a closing copy of the first, when closed).
std::vector<vec2> distinct(std::span<const vec2> points, bool closed)
{
    std::vector<vec2> out;
    for (vec2 p : points) {
        if (out.empty() || glm::distance(out.back(), p) > 1e-5f) out.push_back(p);
    }
    // Without this a closed line would have a last segment of no length, whose direction cannot be
    // normalised.
    if (closed && out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-5f) out.pop_back();
    return out;
}

// Maps the mesh's bounding box to 0..1 on both axes: in a box from x 10 to 30, a point at x 15
// gets u 0.25.
void fill_box_uvs(Mesh& mesh)
{
    if (mesh.positions.empty()) return;
    vec2 low = mesh.positions.front(), high = low;
    for (vec2 p : mesh.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // The floor keeps a mesh with no width or height from dividing by zero.
    const vec2 span = glm::max(high - low, vec2(1e-6f));
    mesh.uvs.clear();
    for (vec2 p : mesh.positions) mesh.uvs.push_back((p - low) / span);
}

// Works for either winding, as only mixed signs mean outside. A point on an edge gives a zero and
// counts as inside, so it blocks an ear.
bool inside_triangle(vec2 p, vec2 a, vec2 b, vec2 c)
{
    const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Index of the first ear in `ring` (counterclockwise in the sense of `winding`), or -1.
int find_ear(std::span<const vec2> points, const std::vector<std::uint16_t>& ring, float winding)
{
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const vec2 a = points[ring[(i + n - 1) % n]], b = points[ring[i]], c = points[ring[(i + 1) % n]];
        // Skips corners that are flat or bend inwards; multiplying by winding makes one test serve
        // both directions.
        if (cross(b - a, c - b) * winding <= 1e-9f) continue;
        bool empty = true;
        for (std::size_t j = 0; j < n && empty; ++j) {
            const vec2 p = points[ring[j]];
            // Compared by position and not by index, so that another corner lying on the same spot
            // does not block the ear.
            if (p == a || p == b || p == c) continue;
            empty = !inside_triangle(p, a, b, c);
        }
        if (empty) return static_cast<int>(i);
    }
    return -1;
}

// Adds a fan around `centre` from direction `from` turning by `sweep` radians.
void add_fan(Mesh& mesh, vec2 centre, vec2 from, float sweep, float radius)
{
    // The sign of sweep sets the direction of the fan, and the segment count needs its size alone.
    const int steps = arc_segments(radius, std::abs(sweep));
    const auto hub = static_cast<std::uint16_t>(mesh.positions.size());
    mesh.positions.push_back(centre);
    const float start = std::atan2(from.y, from.x);
    for (int i = 0; i <= steps; ++i) {
        const float angle = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        mesh.positions.push_back(centre + radius * vec2(std::cos(angle), std::sin(angle)));
        // The first rim point has no predecessor; each later one closes a triangle with the hub
        // and the point before it.
        if (i > 0) {
            const auto at = static_cast<std::uint16_t>(mesh.positions.size() - 1);
            mesh.indices.insert(mesh.indices.end(), {hub, static_cast<std::uint16_t>(at - 1), at});
        }
    }
}

// Unit normal, the direction turned by +90 degrees. The points must differ, which distinct()
// ensures for the stroke builders.
vec2 normal_of(vec2 a, vec2 b)
{
    const vec2 d = glm::normalize(b - a);
    return {-d.y, d.x};
}

// Where the inner edges of two segments meet at a bend, when the bend is gentle enough and the
// segments long enough for it; the segments then end there and do not overlap.
struct InnerCorner {
    bool used = false;
    bool on_left = false;  // the inner side is the side of +normal
    vec2 point{0};
};

InnerCorner inner_corner(vec2 prev, vec2 at, vec2 next, float r)
{
    const vec2 d0 = glm::normalize(at - prev), d1 = glm::normalize(next - at);
    const float turn = cross(d0, d1), bend = std::atan2(std::abs(turn), glm::dot(d0, d1));
    // How far back along each segment the inner edges meet. With r 5 and a right angle it is 5, so
    // both segments must be at least 10 long: each may give up half its length, as its other end
    // may need the rest.
    const float setback = r * std::tan(bend / 2);
    const float room = 0.5f * std::min(glm::distance(prev, at), glm::distance(at, next));
    // An almost straight bend needs no cut, and close to a full reversal the tangent grows without
    // bound. The unused result leaves both bands with square ends that overlap at the bend.
    if (bend < 1e-3f || bend > 0.95f * std::numbers::pi_v<float> || setback > room) return {};
    const vec2 middle = glm::normalize(normal_of(prev, at) + normal_of(at, next));
    const float side = turn > 0 ? 1.0f : -1.0f;
    // The corner lies on the bisector, at r / cos(bend / 2) from the bend: about 7.07 for r 5 and
    // a right angle.
    return {.used = true, .on_left = turn > 0, .point = at + middle * side * (r / std::cos(bend / 2))};
}

// One segment's band; at a bend with an inner corner it is cut along the line from the bend's point to
// that corner, so that it meets the next band edge to edge.
void add_segment(Mesh& mesh, vec2 a, vec2 b, float r, const InnerCorner& start, const InnerCorner& end)
{
    const vec2 off = normal_of(a, b) * r;
    vec2 start_left = a + off, start_right = a - off, end_left = b + off, end_right = b - off;
    // Just the inner side moves to the shared corner; the outer side stays square and the join's
    // fan fills the gap there.
    if (start.used) (start.on_left ? start_left : start_right) = start.point;
    if (end.used) (end.on_left ? end_left : end_right) = end.point;
    std::vector<vec2> band{start_right};
    // The bend's point becomes a corner of the band, so the cut runs from the outer edge through
    // it to the inner corner, the same line the neighbouring band uses.
    if (start.used) band.push_back(a);
    band.insert(band.end(), {start_left, end_left});
    if (end.used) band.push_back(b);
    band.push_back(end_right);
    const Mesh piece = triangulate(band);
    const auto base = static_cast<std::uint16_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), piece.positions.begin(), piece.positions.end());
    // The piece's indices start at 0, so they are shifted past the vertices already in the mesh.
    for (std::uint16_t i : piece.indices) mesh.indices.push_back(static_cast<std::uint16_t>(base + i));
}

}  // namespace

// Chords needed for an arc of `angle` radians, which callers pass as a positive size. The least
// and the greatest count both shrink with the share of a full turn, so a quarter gets 3 to 64.
int arc_segments(float radius, float angle)
{
    const float turn = std::clamp(angle / (2 * std::numbers::pi_v<float>), 0.0f, 1.0f);
    const int least = std::max(1, static_cast<int>(std::ceil(12 * turn)));
    // For a radius below half the tolerance the acos argument would drop under -1 and give no
    // number.
    if (radius <= kTolerance) return least;
    // A chord over this angle strays from the arc by exactly the tolerance. At radius 10 it is
    // about 0.283 radians, so a full circle takes 23 chords.
    const float step = 2 * std::acos(1 - kTolerance / radius);
    const int wanted = static_cast<int>(std::ceil(std::abs(angle) / step));
    return std::clamp(wanted, least, std::max(least, static_cast<int>(kMaxArcSegments * turn)));
}

// Ear clipping for a simple polygon of either winding. All input points stay in positions, even
// repeated ones, so the indices match the caller's order. With too few or too many points the mesh
// has positions but no indices or uvs.
Mesh triangulate(std::span<const vec2> polygon)
{
    Mesh mesh;
    mesh.positions.assign(polygon.begin(), polygon.end());
    if (polygon.size() < 3 || polygon.size() > kMaxVertices) return mesh;
    std::vector<std::uint16_t> ring;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The ring holds indices of the corners still to be cut; equal neighbours are left out
        // because they form no angle.
        if (ring.empty() || polygon[ring.back()] != polygon[i]) ring.push_back(static_cast<std::uint16_t>(i));
    }
    while (ring.size() > 1 && polygon[ring.front()] == polygon[ring.back()]) ring.pop_back();

    float area = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // Sums to twice the signed area, whose sign gives the winding: 2 for the unit square
        // (0,0), (1,0), (1,1), (0,1).
        area += cross(polygon[ring[i]], polygon[ring[(i + 1) % ring.size()]]);
    }
    const float winding = area > 0 ? 1.0f : -1.0f;
    while (ring.size() >= 3 && std::abs(area) > 1e-9f) {
        if (ring.size() == 3) {
            mesh.indices.insert(mesh.indices.end(), ring.begin(), ring.end());
            break;
        }
        int ear = find_ear(polygon, ring, winding);
        const auto n = ring.size();
        // No ear: the rest is collinear or crosses itself; drop a corner so that the loop ends.
        if (ear < 0) {
            ring.erase(ring.begin());
            continue;
        }
        const auto i = static_cast<std::size_t>(ear);
        // Cutting the ear off leaves a smaller polygon with the same winding. The unit square
        // gives 3, 0, 1 first and then the last three corners 1, 2, 3.
        mesh.indices.insert(mesh.indices.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
        ring.erase(ring.begin() + ear);
    }
    fill_box_uvs(mesh);
    return mesh;
}

// Builds a line with round joins and, when open, round caps. An empty line or a width of zero or
// less gives an empty mesh.
Mesh stroke(std::span<const vec2> points, float width, bool closed)
{
    Mesh mesh;
    const std::vector<vec2> pts = distinct(points, closed);
    const float r = width / 2;
    if (pts.empty() || r <= 0) return mesh;
    // A single point has no direction, so it becomes a full disc as wide as the line.
    if (pts.size() == 1) {
        add_fan(mesh, pts[0], {1, 0}, 2 * std::numbers::pi_v<float>, r);
        fill_box_uvs(mesh);
        return mesh;
    }
    // Two points enclose nothing, so a closed pair is drawn as an open line with caps.
    const bool loop = closed && pts.size() > 2;
    const std::size_t n = pts.size(), segments = loop ? n : n - 1;
    // The ends of an open line keep the default, unused corner, which leaves their bands square
    // for the caps.
    std::vector<InnerCorner> corners(n);
    for (std::size_t i = loop ? 0 : 1; i < (loop ? n : n - 1); ++i) {
        corners[i] = inner_corner(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], r);
    }
    for (std::size_t i = 0; i < segments; ++i)
        add_segment(mesh, pts[i], pts[(i + 1) % n], r, corners[i], corners[(i + 1) % n]);
    // Joins: a wedge on the outer side of each bend, from one segment's edge round to the next one's.
    for (std::size_t i = loop ? 0 : 1; i < (loop ? n : n - 1); ++i) {
        const vec2 prev = pts[(i + n - 1) % n], at = pts[i], next = pts[(i + 1) % n];
        const vec2 n0 = normal_of(prev, at), n1 = normal_of(at, next);
        const float turn = cross(at - prev, next - at);
        // The line bends towards +normal when turn is positive, so the outer side is then -normal.
        const vec2 from = turn > 0 ? -n0 : n0, to = turn > 0 ? -n1 : n1;
        const float sweep = std::atan2(cross(from, to), glm::dot(from, to));
        if (std::abs(sweep) > 1e-4f) add_fan(mesh, at, from, sweep, r);
    }
    if (!loop) {
        const float half_turn = std::numbers::pi_v<float>;
        // A positive half turn from +normal passes through the backward direction, so this cap
        // bulges away from the line; the end cap starts at -normal and passes through the forward
        // one.
        add_fan(mesh, pts.front(), normal_of(pts[0], pts[1]), half_turn, r);
        add_fan(mesh, pts.back(), -normal_of(pts[n - 2], pts[n - 1]), half_turn, r);
    }
    // Indices cast to 16 bits have wrapped once the mesh is larger than this, so the whole of it
    // is dropped.
    if (mesh.positions.size() > kMaxVertices) return Mesh{};
    fill_box_uvs(mesh);
    return mesh;
}

// One strip with two vertices for each point, u running along the line and v across it.
// Neighbouring segments share their vertices, so the picture bends with the line instead of
// breaking at joins.
Mesh picture_stroke(std::span<const vec2> points, float width, bool closed, float repeat_length)
{
    Mesh mesh;
    const std::vector<vec2> pts = distinct(points, closed);
    // The count allows for the extra pair a loop adds.
    if (pts.size() < 2 || width <= 0 || 2 * (pts.size() + 1) > kMaxVertices) return mesh;
    const bool loop = closed && pts.size() > 2;
    // A loop visits its first point twice, because the closing pair needs the u of the full length
    // while the first pair has u 0.
    const std::size_t n = pts.size(), corners = loop ? n + 1 : n;
    float total = 0;
    for (std::size_t i = 1; i < corners; ++i) total += glm::distance(pts[i - 1], pts[i % n]);
    const float per_picture = repeat_length > 0 ? repeat_length : std::max(total, 1e-6f);

    const float r = width / 2;
    float along = 0;
    for (std::size_t k = 0; k < corners; ++k) {
        const std::size_t i = k % n;
        if (k > 0) along += glm::distance(pts[k - 1], pts[i]);
        const bool has_prev = loop || i > 0, has_next = loop || i + 1 < n;
        // The first point of an open line borrows the normal of its outgoing segment, and the last
        // one that of its incoming segment, so both ends are cut square.
        const vec2 n_in = has_prev ? normal_of(pts[(i + n - 1) % n], pts[i]) : normal_of(pts[i], pts[i + 1]);
        const vec2 n_out = has_next ? normal_of(pts[i], pts[(i + 1) % n]) : n_in;
        vec2 mitre = n_in + n_out;
        // At a full reversal the two normals cancel out and their sum has no direction.
        mitre = glm::length(mitre) > 1e-6f ? glm::normalize(mitre) : n_in;
        // Dividing by the cosine of half the bend keeps the band's width constant: a half width of
        // 5 reaches about 7.07 at a right angle. The floor holds sharp bends to 4 half widths.
        const float reach = r / std::max(glm::dot(mitre, n_in), 1 / kMiterLimit);
        const float u = along / per_picture;
        mesh.positions.insert(mesh.positions.end(), {pts[i] + mitre * reach, pts[i] - mitre * reach});
        mesh.uvs.insert(mesh.uvs.end(), {vec2(u, 0), vec2(u, 1)});
        if (k > 0) {
            // Pair k has its +mitre vertex at 2k and the other at 2k + 1; two triangles join it to
            // the pair before.
            const auto b = static_cast<std::uint16_t>(2 * k);
            mesh.indices.insert(mesh.indices.end(),
                                {static_cast<std::uint16_t>(b - 2), static_cast<std::uint16_t>(b - 1), b,
                                 static_cast<std::uint16_t>(b - 1), static_cast<std::uint16_t>(b + 1), b});
        }
    }
    return mesh;
}

// The first point is not repeated at the end; a radius of zero or less gives no outline.
std::vector<vec2> circle_outline(vec2 centre, float radius)
{
    std::vector<vec2> out;
    if (radius <= 0) return out;
    const int steps = std::max(arc_segments(radius, 2 * std::numbers::pi_v<float>), 12);
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(centre + radius * vec2(std::cos(angle), std::sin(angle)));
    }
    return out;
}

std::vector<vec2> rounded_rect_outline(vec2 origin, vec2 size, float radius)
{
    std::vector<vec2> out;
    if (size.x <= 0 || size.y <= 0) return out;
    // A radius over half the shorter side would make the arcs cross: 8 on a 20 by 10 box becomes
    // 5.
    const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
    if (r <= 0) return {origin, origin + vec2(size.x, 0), origin + size, origin + vec2(0, size.y)};
    const float quarter = std::numbers::pi_v<float> / 2;
    const int steps = arc_segments(r, quarter);
    // Corner centres in screen order (y down): top right, bottom right, bottom left, top left.
    const vec2 centres[4] = {origin + vec2(size.x - r, r), origin + size - vec2(r),
                             origin + vec2(r, size.y - r), origin + vec2(r)};
    for (int corner = 0; corner < 4; ++corner) {
        // Each corner covers a quarter turn, starting at -90 degrees (straight up, with y down)
        // for the top right one. Both ends of the arc are included, and the straight sides arise
        // between one arc's end and the next one's start.
        const float start = quarter * static_cast<float>(corner - 1);
        for (int i = 0; i <= steps; ++i) {
            const float angle = start + quarter * static_cast<float>(i) / static_cast<float>(steps);
            out.push_back(centres[corner] + r * vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return out;
}

std::vector<Vertex> vertices_of(const Mesh& mesh, std::uint32_t rgba)
{
    std::vector<Vertex> out;
    out.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // A mesh that triangulate() returned early has no uvs, so its vertices get 0, 0.
        const vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : vec2(0);
        out.push_back(
            {.x = mesh.positions[i].x, .y = mesh.positions[i].y, .u = uv.x, .v = uv.y, .rgba = rgba});
    }
    return out;
}

}  // namespace zr::gfx
