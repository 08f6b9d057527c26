#include "Classes/Jigsaw/JigsawPiece.hpp"

#include "platform/display/container.hpp"

namespace zr::jigsaw {

JigsawPiece::JigsawPiece(const BoardGeometry& g, PictureRef flat, PictureRef mask, PictureRef edge, int c,
                         int r)
    : Snapshot(g.piece_width, g.piece_height), column(c), row(r)
{
    set_anchor(0, 0);
    const float half = g.allowance / 2;
    // The picture, moved so that the cell's part of the picture area lies under the piece's cell.
    // The window keeps touches off the parts of the picture that lie outside the piece.
    Container& window = group().add<Container>(g.piece_width, g.piece_height);
    window.set_anchor(0, 0);
    Group& cut = window.add<Group>();
    Picture& part =
        cut.add<Picture>(std::move(flat), BoardGeometry::kPanelWidth, BoardGeometry::kPanelHeight);
    part.set_anchor(0, 0);
    part.set_position(half - BoardGeometry::kMargin - g.cell_width * static_cast<float>(c),
                      half - BoardGeometry::kMargin - g.cell_height * static_cast<float>(r));
    if (mask) {
        cut.set_mask({.picture = mask,
                      .x = g.piece_width / 2,
                      .y = g.piece_height / 2,
                      .x_scale = g.piece_width / mask->width(),
                      .y_scale = g.piece_height / mask->height()});
    }
    Picture& outline = group().add<Picture>(std::move(edge), g.piece_width, g.piece_height);
    outline.set_anchor(0, 0);
    name = "jigsaw-piece";
}

}  // namespace zr::jigsaw
