/*
 * Turns the pieces of side_figure() into a rig by mapping bone pivots and drawings through the
 * same turn, lift and placement, so that they stay aligned.
 */
#include "kit/pony_rig.hpp"

namespace zr::kit {

Point placed(Point point, At at)
{
    // Flip and scale come before the turn, and the move comes last. With scale 2, flip, no angle
    // and an origin of 100,50, the point 10,0 lands at 80,50.
    const Point scaled{point.x * (at.flip ? -at.scale : at.scale), point.y * at.scale};
    return rotate(scaled, at.angle) + Point{at.x, at.y};
}

Rig side_pony_rig(const Pony& pony, const Pose& pose, Expression expression, At at, int width, int height)
{
    const SideFigure figure = side_figure(pony, pose, expression);
    // A point about the body's centre, as it lands on the canvas.
    const auto on_canvas = [&](Point point) {
        // Must match the placement of the pieces below, or parts would swing about the wrong
        // points.
        return placed(rotate(point, figure.turn) + Point{0, -figure.lift}, at);
    };
    Rig rig{.width = width, .height = height};
    rig.bones = {
        {"root", "", placed({0, 0}, at)},
        {"body", "root", on_canvas({0, 0})},
        {"tail", "body", on_canvas(kTailRoot)},
        {"far fore", "body", on_canvas(pose.hips[1])},
        {"far hind", "body", on_canvas(pose.hips[3])},
        {"near fore", "body", on_canvas(pose.hips[0])},
        {"near hind", "body", on_canvas(pose.hips[2])},
        {"wing", "body", on_canvas(kWingRoot)},
        {"head", "body", on_canvas(kNeck + pose.nod)},
    };
    // Takes no lift or turn, so it stays on the ground.
    if (!figure.shadow.empty()) rig.slots.push_back({"shadow", "root", place(figure.shadow, at)});
    for (const SidePiece& piece : figure.pieces) {
        const Drawing lifted = place(piece.drawing, 0, -figure.lift, 1, figure.turn);
        rig.slots.push_back({std::string(piece.name), std::string(piece.bone), place(lifted, at)});
    }
    return rig;
}

}  // namespace zr::kit
