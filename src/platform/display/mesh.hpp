#pragma once

#include "platform/display/node.hpp"
#include "platform/display/picture_data.hpp"

#include <cstdint>
#include <vector>

namespace zr {

// Triangles with a picture on them, whose corners can be read and moved one by one.
class MeshNode : public Node {
public:
    MeshNode(PictureRef picture, std::vector<Vec2> vertices, std::vector<Vec2> uvs,
             std::vector<std::uint16_t> indices);
    // A rectangle of w x h split into columns x rows cells, the picture stretched over it.
    static std::unique_ptr<MeshNode> grid(PictureRef picture, float w, float h, int columns, int rows);

    std::size_t vertex_count() const { return vertices_.size(); }
    Vec2 vertex(std::size_t i) const { return vertices_.at(i); }
    void set_vertex(std::size_t i, Vec2 at);

    Rect local_bounds() const override;
    bool hit_by_bounds() const override { return true; }
    void draw(DrawContext& context) const override;

private:
    PictureRef picture_;
    std::vector<Vec2> vertices_, uvs_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace zr
