#pragma once

#include "bake/recipe.hpp"
#include "kit/curves.hpp"
#include "kit/shapes.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zr::bake {

// Sheet frames drawn with the kit, all made alike: the drawing on a canvas of exactly width x height, its
// own origin put at `origin` of the canvas when one is given. Each family of sheets says once whether its
// frames are cut to what they draw (`trim`); a single frame may still say otherwise.
struct KitFrames {
    bool trim = false;

    FrameRecipe operator()(std::string name, int width, int height, std::function<kit::Drawing()> art,
                           std::optional<bool> trim_this = std::nullopt) const;
    FrameRecipe operator()(std::string name, int width, int height, kit::Point origin,
                           std::function<kit::Drawing()> art,
                           std::optional<bool> trim_this = std::nullopt) const;
};

}  // namespace zr::bake
