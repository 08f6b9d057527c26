/*
 * Holds triangles whose corners can be moved and hands them to the DrawContext at each draw. The
 * constructor makes the arrays agree, one uv to a corner and no index past the last, and grid()
 * goes through it too. Nothing later changes the number of corners, so draw() can pass the arrays
 * on unchecked.
 */
#include "platform/display/mesh.hpp"

#include "platform/display/draw_context.hpp"

namespace zr {

MeshNode::MeshNode(PictureRef picture, std::vector<Vec2> vertices, std::vector<Vec2> uvs,
                   std::vector<std::uint16_t> indices)
    : picture_(std::move(picture)), vertices_(std::move(vertices)), uvs_(std::move(uvs)),
      indices_(std::move(indices))
{
    uvs_.resize(vertices_.size());
    // An index past the corners would read beyond them: such triangles are dropped.
    std::vector<std::uint16_t> kept;
    // Leftover indices that make no whole triangle go too: of 7, the loop looks at 0 to 5 and
    // drops the last.
    for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
        if (indices_[t] < vertices_.size() && indices_[t + 1] < vertices_.size() &&
            indices_[t + 2] < vertices_.size()) {
            kept.insert(kept.end(), indices_.begin() + static_cast<std::ptrdiff_t>(t),
                        indices_.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
    }
    indices_ = std::move(kept);
}

std::unique_ptr<MeshNode> MeshNode::grid(PictureRef picture, float w, float h, int columns, int rows)
{
    columns = std::max(columns, 1), rows = std::max(rows, 1);
    std::vector<Vec2> vertices, uvs;
    std::vector<std::uint16_t> indices;
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            vertices.push_back({(u - 0.5f) * w, (v - 0.5f) * h});
            uvs.push_back({u, v});
        }
    }
    // Corners are numbered row by row, columns + 1 to a row. With 2 columns and 1 row, the right
    // cell becomes the triangles 1, 2, 5 and 1, 5, 4.
    const auto at = [&](int c, int r) { return static_cast<std::uint16_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            indices.insert(indices.end(), {at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r),
                                           at(c + 1, r + 1), at(c, r + 1)});
        }
    }
    return std::make_unique<MeshNode>(std::move(picture), std::move(vertices), std::move(uvs),
                                      std::move(indices));
}

void MeshNode::set_vertex(std::size_t i, Vec2 at)
{
    if (i >= vertices_.size() || vertices_[i] == at) return;
    vertices_[i] = at;
    changed();
}

Rect MeshNode::local_bounds() const
{
    // A mesh with no corners stays none(); a single corner gives a box of zero size, which
    // united() still counts.
    Rect r = Rect::none();
    for (Vec2 p : vertices_) r = r.united({p.x, p.y, 0, 0});
    return r;
}

void MeshNode::draw(DrawContext& context) const
{
    context.mesh(vertices_, picture_ ? std::span<const Vec2>(uvs_) : std::span<const Vec2>{}, indices_,
                 picture_.get(), tint());
    draw_children(context);
}

}  // namespace zr
