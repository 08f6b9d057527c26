#pragma once

#include "platform/gfx/paint.hpp"

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

// Shapes turned into triangles on the CPU, in the caller's own units; the caller moves them into
// content units and hands them to the renderer.
namespace zr::gfx {

struct Mesh {
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> uvs;          // one per position
    std::vector<std::uint16_t> indices;  // three a triangle
};

// Fills a simple polygon, convex or not, wound either way. Uvs span the polygon's bounding box, for
// picture fills. Fewer than three distinct points, or no area, gives no triangles.
Mesh triangulate(std::span<const glm::vec2> polygon);

// A line of that width along the points, with round joins and round caps (none when closed). Uvs span the
// bounding box of the line's centre.
Mesh stroke(std::span<const glm::vec2> points, float width, bool closed);

// A line with a picture along it: u runs with the length, one picture per repeat_length units (0 stretches
// one over the whole length; use a repeating texture otherwise), v goes 0 to 1 across. Joins are mitred.
Mesh picture_stroke(std::span<const glm::vec2> points, float width, bool closed, float repeat_length);

// Outlines, wound clockwise on screen, with as many segments as their size needs to look round.
std::vector<glm::vec2> circle_outline(glm::vec2 centre, float radius);
std::vector<glm::vec2> rounded_rect_outline(glm::vec2 origin, glm::vec2 size, float radius);

// Segments for an arc of that radius and angle (radians), so that no chord strays a tenth of a unit.
int arc_segments(float radius, float angle);

// The mesh as renderer vertices of one colour (premultiplied RGBA8), positions unchanged.
std::vector<Vertex> vertices_of(const Mesh& mesh, std::uint32_t rgba = 0xffffffffu);

}  // namespace zr::gfx
