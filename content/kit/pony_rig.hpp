#pragma once

#include "kit/cutting.hpp"
#include "kit/pony.hpp"

// The side-view pony as a skeleton, for a figure that is animated by its parts rather than drawn per frame.
namespace zr::kit {

// Bones: "root" on the ground, "body" at the body's centre, then "tail", "wing", "head" (at the neck) and the
// four legs ("near fore", "far fore", "near hind", "far hind") at their hips. The figure stands on `at` in a
// width x height canvas; its slots painted in order give side_pony() placed the same way.
Rig side_pony_rig(const Pony& pony, const Pose& pose, Expression expression, At at, int width, int height);

// Where a point of a drawing lands once the drawing is placed by `at`.
Point placed(Point point, At at);

}  // namespace zr::kit
