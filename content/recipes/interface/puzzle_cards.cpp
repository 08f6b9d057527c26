// The pictures of the first four home cards: the picture puzzle, the jigsaw, the shadow match and the
// memory pairs. Each shows the game's own gesture: a piece lifted out of its place, a shape beside its
// shadow, two cards turned up alike.
#include "shell_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"

#include <fmt/format.h>

namespace zr::shell {
namespace {

using namespace kit;

// The picture that the puzzles cut up: the hero under a rainbow, on a square of `size`.
Drawing puzzle_picture(double size)
{
    // Nothing here is cut to the square: the hill is an oval .7 of `size` to each side of the
    // middle, so it runs past both edges. picture_puzzle clips the picture cell by cell, which
    // trims it.
    Drawing art = box(0, 0, size, size, Gradient{Colour{0x86D6F7}, Colour{0xD9F1FD}, Colour{0xB9EC8E}});
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        // Neighbouring bands lie .035 of `size` apart but are stroked .036 wide, so they overlap a
        // hair and no sky shows between them. At size 168 that is a step of 5.88 against a width
        // of 6.05.
        const double radius = size * (.48 - .035 * i);
        art += stroke(fmt::format("M{},{}A{},{} 0 0 1 {},{}", size / 2 - radius, size * .62, radius, radius,
                                  size / 2 + radius, size * .62),
                      kRainbow[i], size * .036);
    }
    art += oval(size / 2, size, size * .7, size * .22, Colour{0x8BD877});
    const Layers head = front_head(cast::hero, FrontFace::happy);
    return art + place(fit(head.back + head.front, kFrontHeadBounds, size, size, size * .06), 0, size * .08);
}

// A jigsaw piece of side `s` at (x, y): a tab out to the right and a blank into its bottom, as `tabs` says.
std::string jigsaw_piece(double x, double y, double s, bool right_tab, bool bottom_blank)
{
    // The path runs clockwise from the top-left corner. The top and left edges are straight
    // whatever the flags say.
    std::string path = fmt::format("M{},{}H{}", x, y, x + s);
    // The tab leaves the right edge at .35 of the side, reaches .34 `s` beyond it halfway down and
    // returns at .65. With `s` 56 it stands out by about 19, so the shape is wider than its cell.
    if (right_tab)
        path += fmt::format("V{}C{},{} {},{} {},{}C{},{} {},{} {},{}", y + .35 * s, x + 1.15 * s, y + .22 * s,
                            x + 1.36 * s, y + .3 * s, x + 1.34 * s, y + .5 * s, x + 1.36 * s, y + .7 * s,
                            x + 1.15 * s, y + .78 * s, x + s, y + .65 * s);
    path += fmt::format("V{}", y + s);
    // The bottom edge is walked right to left, from .65 back to .35. The blank is the tab's own
    // curve turned to point up into the piece, with the same depth of .34 `s`.
    if (bottom_blank)
        path += fmt::format("H{}C{},{} {},{} {},{}C{},{} {},{} {},{}", x + .65 * s, x + .78 * s, y + .85 * s,
                            x + .7 * s, y + .64 * s, x + .5 * s, y + .66 * s, x + .3 * s, y + .64 * s,
                            x + .22 * s, y + .85 * s, x + .35 * s, y + s);
    return path + fmt::format("H{}Z", x);
}

// `piece` and `outline` must share one set of coordinates. Both callers centre them on the origin,
// so that the tilt and the later enlargement leave the middle where it was.
Drawing lifted(const Drawing& piece, std::string_view outline, double dx, double dy, double angle)
{
    // The shadow is shifted before the whole is turned, so its offset tilts and grows with the
    // piece: at the puzzle's scale of 1.45, (4, 8) becomes 5.8 by 11.6 along the tilted axes.
    Drawing art = place(fill(outline, colour::ink, {colour::ink, 6}, .2), 4, 8);
    // The white stroke straddles the outline. The piece covers its inner half, and 3.5 units
    // remain outside as a rim.
    art += fill(outline, colour::white, {colour::white, 7}) + piece;
    return place(art, {.x = dx, .y = dy, .angle = angle});
}

// Draws the nine cells as separate clips of one picture, leaves one slot empty, then draws that
// same cell again, larger and tilted, below the board.
Drawing picture_puzzle()
{
    // The board covers x 26 to 194, which leaves 26 on both sides of the 220-wide canvas; its
    // white rim takes 8 of that. A cell is 56.
    constexpr double size = 168, cell = size / 3, left = 26, top = 44;
    const Drawing picture = puzzle_picture(size);
    Drawing art = card_backdrop({Colour{0xFFC2D8}, Colour{0xFFE3EE}, Colour{0xFFD0B8}});
    Drawing board = fill(rounded_box(-8, -8, size + 16, size + 16, 14), colour::white);
    board += fill(rounded_box(0, 0, size, size, 6), Colour{0xF3D2E2});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // An inset of 1.5 on every side makes the square 53 wide and leaves a gap of 3 between
            // neighbours.
            const std::string square =
                rounded_box(column * cell + 1.5, row * cell + 1.5, cell - 3, cell - 3, 5);
            // The empty slot is fixed here and again in `last` and in the shift of `piece` below.
            // All three have to name the same cell, or the loose piece would not show what is
            // absent from the board.
            if (row == 1 && column == 2) {
                board += stroke(square, tone::rose.shade, 3, "round", "7 6");
                continue;
            }
            board += clip(square, picture) + stroke(square, colour::white, 3);
        }
    art += place(fill(rounded_box(-8, -8, size + 16, size + 16, 14), colour::ink, {}, .15), left, top + 6);
    art += place(board, left, top);
    const std::string last = rounded_box(2 * cell + 1.5, cell + 1.5, cell - 3, cell - 3, 5);
    // The slot's middle is at (2.5, 1.5) cells, or (140, 84). Subtracting it brings the cut square
    // to the origin, where it spans -26.5 to 26.5, exactly the outline handed to `lifted`.
    const Drawing piece = place(clip(last, picture), -2.5 * cell, -1.5 * cell);
    art +=
        place(lifted(piece, rounded_box(-cell / 2 + 1.5, -cell / 2 + 1.5, cell - 3, cell - 3, 5), 0, 0, 14),
              150, 292, 1.45);
    art += place(star(), 58, 300, .42) + sparkle(196, 250, 11) + sparkle(38, 236, 8) + sparkle(190, 34, 9);
    return art;
}

Drawing jigsaw()
{
    constexpr double size = 168, piece = size / 3, left = 26, top = 40;
    Drawing picture = box(0, 0, size, size, Gradient{Colour{0x86D6F7}, Colour{0xE9F6FF}});
    picture += place(cloud(), 36, 40, .22) + place(cloud(), 140, 60, .18);
    picture += fill("M-10,150C40,110 90,120 180,130V180H-10Z", Colour{0xAEE0DC});
    picture += place(castle(), 84, 150, .36) +
               fill("M-10,156C60,140 120,150 180,146V180H-10Z", Gradient{Colour{0xB9EC8E}, Colour{0x74CB74}});
    // The cutting lines are kept apart from the picture because the loose piece is clipped from
    // the picture alone. Pieces in the last column get no tab and those in the last row no blank,
    // so the puzzle's outer edge stays straight.
    Drawing lines;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            lines += stroke(jigsaw_piece(column * piece, row * piece, piece, column < 2, row < 2),
                            Colour{0xFFFFFF}, 2.5);
    // This is the middle piece with the same arguments as in the loop, so the hole lies exactly on
    // the drawn lines.
    const std::string hole = jigsaw_piece(piece, piece, piece, true, true);
    Drawing art = card_backdrop({Colour{0xA8DDFA}, Colour{0xD9F1FD}, Colour{0xD3C6F7}});
    art += place(fill(rounded_box(-7, -7, size + 14, size + 14, 12), colour::ink, {}, .15), left, top + 6);
    Drawing board = fill(rounded_box(-7, -7, size + 14, size + 14, 12), colour::white);
    // The clip is needed because the hills run from -10 to 180, past the board's 168.
    board += clip(rounded_box(0, 0, size, size, 5), picture + lines);
    board += fill(hole, Colour{0x9B8AD8}, {Colour{0xFFFFFF}, 2.5}, .9);
    art += place(board, left, top);
    // The shift is measured from the cell's middle, 1.5 * 56 = 84, without counting the tab. The
    // outline below starts at -28, which is 56 - 84, and so matches the moved cut.
    const Drawing cut =
        place(clip(hole, picture) + stroke(hole, colour::white, 2.5), -1.5 * piece, -1.5 * piece);
    art += place(lifted(cut, jigsaw_piece(-piece / 2, -piece / 2, piece, true, true), 0, 0, -12), 118, 292,
                 1.55);
    return art + sparkle(40, 262, 10) + sparkle(196, 330, 8) + sparkle(200, 30, 9);
}

Drawing shadow_match()
{
    const Drawing pony = sitting_pony(cast::toffee, FrontFace::happy);
    const Drawing figure = fit(pony, kSittingPonyBounds, 128, 150);
    // The light sits lower than the default 150 so that it falls behind the shadow, which fills y
    // 196 to 346.
    Drawing art = card_backdrop({Colour{0xFFE6A0}, Colour{0xFFF4D6}, Colour{0xFFD6A8}}, colour::white, 250);
    art += place(oval(64, 144, 62, 12, Colour{0xC27C22}, 0, .25), 76, 196);
    // The shadow is made from the very figure drawn above it, in the same 128 x 150 box, so the
    // two contours match. A change of the fitted size has to be made in both places.
    art += place(silhouette(figure, Colour{0x7B5CB8}, Rect{0, 0, 128, 150}), 76, 196, 1, 0);
    art += place(figure, {.x = 10, .y = 28, .scale = 1, .angle = -8});
    // Dashes of 2 with round ends, 5 wide, read as dots. The line stops at (162, 214), just above
    // the arrowhead, which is turned to follow its last stretch down and to the left.
    art += stroke("M118,150C160,160 176,186 162,214", tone::gold.line, 5, "round", "2 12");
    art += place(fill("M-9,-6L0,8L9,-6Z", tone::gold.line, {tone::gold.line, 5}), 162, 218, 1, 20);
    return art + sparkle(196, 60, 11) + sparkle(36, 300, 9) + sparkle(178, 124, 7);
}

Drawing memory_pairs()
{
    // Both faces are drawn about the origin, 120 x 160, so that a card turns and shrinks about its
    // own middle when it is placed.
    const Drawing back_face =
        box(-60, -80, 120, 160, Gradient{tone::lilac.fill, tone::plum.fill}) + place(star(), 0, 2, .62);
    const Layers head = front_head(cast::blossom, FrontFace::happy);
    const Drawing front_face = box(-60, -80, 120, 160, Gradient{Colour{0xFFF4FA}, Colour{0xFFD9E8}}) +
                               place(fit(head.back + head.front, kFrontHeadBounds, 116, 116), -58, -56);
    const Drawing face_down = card(tone::lilac, tone::lilac.fill, back_face);
    const Drawing face_up = card(tone::pink, colour::white, front_face);
    Drawing art = card_backdrop({Colour{0xD3C6F7}, Colour{0xEDE6FF}, Colour{0xC9B6F2}});
    // The spots are symmetrical on the canvas: 62 + 158 = 220 across and 74 + 294 = 368 down. At
    // scale .68 a face is 108.8 high and the rows are 110 apart, so a larger scale would make the
    // cards overlap.
    constexpr std::array<Point, 6> spots{{{62, 74}, {158, 74}, {62, 184}, {158, 184}, {62, 294}, {158, 294}}};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Cards 1 and 4, top right and bottom left, are the matching pair. They lean opposite ways
        // while the others stay straight.
        const bool up = i == 1 || i == 4;
        const double angle = up ? (i == 1 ? 5 : -5) : 0;
        art +=
            place(up ? face_up : face_down, {.x = spots[i].x, .y = spots[i].y, .scale = .68, .angle = angle});
    }
    return art + sparkle(196, 140, 10) + sparkle(112, 350, 8) + sparkle(24, 240, 8);
}

void add_puzzle_cards(bake::Registry& registry)
{
    // The scene is handed over as a function and drawn when the recipe's `svg` is called, not at
    // registration.
    registry.add(card_picture("Assets/Ziroza/Interface/home-1.png", picture_puzzle));
    registry.add(card_picture("Assets/Ziroza/Interface/home-2.png", jigsaw));
    registry.add(card_picture("Assets/Ziroza/Interface/home-3.png", shadow_match));
    registry.add(card_picture("Assets/Ziroza/Interface/home-4.png", memory_pairs));
}

// Everything above has internal linkage, so this object is what hands the four recipes out.
// Without it they would not be registered.
const bake::Recipes puzzle_cards(add_puzzle_cards);

}  // namespace
}  // namespace zr::shell
