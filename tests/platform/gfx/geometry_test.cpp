/*
 * Measures the meshes and outlines the shape builders return instead of comparing vertex lists:
 * triangle areas are summed and set against a shoelace area or a figure worked out by hand, and
 * single points are probed for being covered. Area shows gaps and overlaps, the probes show
 * triangles in the wrong place. Both helpers ignore which way a triangle turns, so a builder may
 * emit either winding. One test also sends the cup through the renderer; the others need no
 * window.
 */
#include "gfx_fixture.hpp"

#include "platform/gfx/geometry.hpp"

#include <algorithm>
#include <numbers>
#include <vector>

namespace zr::gfx::tests {
namespace {

using glm::vec2;

float cross(vec2 a, vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum over neighbouring points, the modulo joining the last to the first. Repeated points
// add nothing, since cross(p, p) is 0, and the absolute value makes either direction give the same
// area. kCup gives 112: a 12 by 12 square less a notch of 4 by 8.
float outline_area(const std::vector<vec2>& ring)
{
    float twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) twice += cross(ring[i], ring[(i + 1) % ring.size()]);
    return std::abs(twice) / 2;
}

// Each triangle counts at its full size, so two that overlap push the total above the outline's
// area. Writing the bound as i + 2 < size keeps an empty index list from wrapping below zero.
float mesh_area(const Mesh& mesh)
{
    float total = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const vec2 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        total += std::abs(cross(b - a, c - a)) / 2;
    }
    return total;
}

bool covers(const Mesh& mesh, vec2 p)
{
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const vec2 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        // Each sign tells on which side of an edge p lies; all alike means inside, for either
        // winding. Zero counts too, so a point on an edge is covered.
        const float d1 = cross(b - a, p - a), d2 = cross(c - b, p - b), d3 = cross(a - c, p - c);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

std::vector<vec2> reversed(std::vector<vec2> ring)
{
    std::reverse(ring.begin(), ring.end());
    return ring;
}

// A "U": concave, with a notch from the top down to y = 10.
const std::vector<vec2> kCup{{2, 2}, {6, 2}, {6, 10}, {10, 10}, {10, 2}, {14, 2}, {14, 14}, {2, 14}};

TEST(GfxGeometry, TriangulationCoversExactlyThePolygonEitherWayRound)
{
    const std::vector<vec2> star{{8, 0},  {10, 6}, {16, 6}, {11, 10}, {13, 16},
                                 {8, 12}, {3, 16}, {5, 10}, {0, 6},   {6, 6}};
    const std::vector<vec2> with_repeats{{0, 0}, {4, 0}, {4, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}};
    for (const auto& ring : {kCup, reversed(kCup), star, reversed(star), with_repeats}) {
        const Mesh mesh = triangulate(ring);
        EXPECT_NEAR(mesh_area(mesh), outline_area(ring), 1e-3f);
        EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    }
    const Mesh cup = triangulate(kCup);
    EXPECT_TRUE(covers(cup, {4, 12}));
    EXPECT_FALSE(covers(cup, {8, 5})) << "inside the notch";
    for (const auto& flat : {std::vector<vec2>{{0, 0}, {1, 1}}, std::vector<vec2>{{0, 0}, {1, 1}, {2, 2}}}) {
        EXPECT_TRUE(triangulate(flat).indices.empty());
    }
}

TEST_F(GfxTest, AConcavePolygonFillsTheRightPixels)
{
    const Mesh cup = triangulate(kCup);
    const std::vector<Vertex> vertices = vertices_of(cup, pack_premultiplied({1, 1, 1, 1}));
    open_target({0, 0, 0, 0});
    renderer_->draw({.vertices = vertices, .indices = cup.indices});
    const Image image = shot();
    renderer_->pop_target();
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The cup's edges lie on whole numbers and the centres on halves, so no centre falls
            // on an edge: column 5 samples at 5.5 and is filled, column 6 at 6.5 and is notch down
            // to y = 10.
            const vec2 centre{x + 0.5f, y + 0.5f};
            const bool inside = centre.x > 2 && centre.x < 14 && centre.y > 2 && centre.y < 14 &&
                                !(centre.x > 6 && centre.x < 10 && centre.y < 10);
            EXPECT_EQ(at(image, x, y)[3], inside ? 255 : 0) << x << ", " << y;
        }
    }
}

TEST(GfxGeometry, StrokesHaveRoundCapsAndJoins)
{
    const std::vector<vec2> bend{{0, 0}, {10, 0}, {10, 10}};
    const Mesh line = stroke(bend, 4, false);
    EXPECT_TRUE(covers(line, {5, 1.9f}));
    EXPECT_FALSE(covers(line, {5, 2.2f}));
    EXPECT_TRUE(covers(line, {-1.9f, 0})) << "round cap";
    EXPECT_FALSE(covers(line, {-1.5f, 1.5f})) << "the cap is round, not square";
    EXPECT_TRUE(covers(line, {11.3f, -1.3f})) << "round join on the outside of the bend";
    EXPECT_FALSE(covers(line, {11.7f, -1.7f}));
    // Bands, caps and join meet edge to edge, so a translucent line is evenly translucent: the bands
    // lose the square where they would overlap inside the bend, the outer wedge adds a quarter disc.
    const float pi = std::numbers::pi_v<float>;
    // Two bands 10 long and 4 wide make 80, less the 2 by 2 square, plus a quarter disc and two
    // half-disc caps of radius 2: about 91.7. The tolerance leaves room for arcs made of straight
    // segments.
    EXPECT_NEAR(mesh_area(line), 2 * 2 * 20 - 2 * 2 + pi * 4 / 4 + pi * 4, 1.0f);

    const Mesh ring = stroke(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, true);
    EXPECT_TRUE(covers(ring, {0, 5})) << "the closing side";
    EXPECT_FALSE(covers(ring, {5, 5}));
    EXPECT_FALSE(covers(ring, {-1.5f, -1.5f}));
    EXPECT_TRUE(covers(stroke(std::vector<vec2>{{3, 3}}, 2, false), {3.5f, 3})) << "a single point is a dot";
}

TEST(GfxGeometry, PictureStrokeRunsUAlongTheLength)
{
    const std::vector<vec2> path{{0, 0}, {30, 0}, {30, 10}};
    const Mesh repeated = picture_stroke(path, 4, false, 10);
    ASSERT_EQ(repeated.positions.size(), 6u);
    // One picture covers 10 units, so u is 30 / 10 = 3 at the bend and 40 / 10 = 4 at the end.
    // Each path point gives two vertices, one per side, so index 2 starts the bend's pair.
    EXPECT_FLOAT_EQ(repeated.uvs[2].x, 3);
    EXPECT_FLOAT_EQ(repeated.uvs.back().x, 4);
    EXPECT_FLOAT_EQ(repeated.uvs[0].y, 0);
    EXPECT_FLOAT_EQ(repeated.uvs[1].y, 1);
    EXPECT_NEAR(mesh_area(repeated), 40 * 4, 1e-3f) << "the mitre adds as much outside as it takes inside";

    const Mesh loop = picture_stroke(std::vector<vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, true, 0);
    EXPECT_FLOAT_EQ(loop.uvs.back().x, 1) << "stretched once round, back to the start";
    EXPECT_EQ(loop.positions.front(), loop.positions[loop.positions.size() - 2]);
}

TEST(GfxGeometry, OutlinesGetSegmentsForTheirSize)
{
    EXPECT_LT(circle_outline({0, 0}, 4).size(), circle_outline({0, 0}, 400).size());
    EXPECT_GE(circle_outline({0, 0}, 0.1f).size(), 8u);
    EXPECT_LE(circle_outline({0, 0}, 1e6f).size(), 256u);
    for (vec2 p : circle_outline({5, 5}, 3)) EXPECT_NEAR(glm::distance(p, vec2(5, 5)), 3, 1e-4f);

    const auto rounded = rounded_rect_outline({0, 0}, {20, 10}, 3);
    // Four rounded corners take (4 - pi) * r * r off the rectangle, about 7.7 for r = 3, leaving
    // 192.3.
    EXPECT_NEAR(outline_area(rounded), 200 - (4 - std::numbers::pi_v<float>)*9, 1.0f);
    EXPECT_NEAR(outline_area(rounded_rect_outline({0, 0}, {20, 10}, 50)),
                outline_area(rounded_rect_outline({0, 0}, {20, 10}, 5)), 1e-3f)
        << "the radius is capped at half the shorter side";
    EXPECT_EQ(rounded_rect_outline({0, 0}, {20, 10}, 0).size(), 4u);
}

}  // namespace
}  // namespace zr::gfx::tests
