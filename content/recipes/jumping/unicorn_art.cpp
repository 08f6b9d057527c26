// The unicorns of the jumping game, in the side view of the model sheets: the child's hero running right,
// and a lavender friend at the finish who looks back at her.
#include "jumping_art.hpp"

#include "kit/pony.hpp"

namespace zr::jumping_art {
namespace {

using namespace kit;

constexpr double kFigureScale = 0.158;
constexpr Point kFeet{52, 103};  // where the ground below the body falls in the unicorn's box
constexpr SideStage kNoShadow{.shadow = std::nullopt};

}  // namespace

Drawing unicorn_standing()
{
    return place(side_pony(cast::hero, pose::stand, Expression::happy, kNoShadow), kFeet.x, kFeet.y,
                 kFigureScale);
}

Drawing unicorn_leaping()
{
    return place(side_pony(cast::hero, pose::jump, Expression::laughing, kNoShadow), kFeet.x, kFeet.y,
                 kFigureScale);
}

Drawing friend_unicorn()
{
    return place(mirrored(side_pony(cast::lavender, pose::prance, Expression::happy, kNoShadow)), 54, 100,
                 kFigureScale);
}

Drawing unicorn_icon()
{
    const Layers face = head(cast::hero, Expression::happy);
    return place(face.back + face.front, 18, 19, 0.085);
}

}  // namespace zr::jumping_art
