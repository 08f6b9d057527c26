/*
 * Wraps kit drawings as frame recipes whose `svg` function calls `art` only when it is itself
 * called, so building a recipe draws nothing. Sizes, origin and `art` are captured by value, so a
 * recipe does not depend on the KitFrames that made it.
 */
#include "bake/kit_frames.hpp"

namespace zr::bake {

FrameRecipe KitFrames::operator()(std::string name, int width, int height, std::function<kit::Drawing()> art,
                                  std::optional<bool> trim_this) const
{
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .svg = [width, height, art = std::move(art)] { return kit::document(width, height, art()); },
            .trim = trim_this.value_or(trim)};
}

FrameRecipe KitFrames::operator()(std::string name, int width, int height, kit::Point origin,
                                  std::function<kit::Drawing()> art, std::optional<bool> trim_this) const
{
    // Differs from the other overload only in moving the drawing by `origin` before it goes on the
    // canvas.
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .svg =
                [width, height, origin, art = std::move(art)] {
                    return kit::document(width, height, kit::place(art(), origin.x, origin.y));
                },
            .trim = trim_this.value_or(trim)};
}

}  // namespace zr::bake
