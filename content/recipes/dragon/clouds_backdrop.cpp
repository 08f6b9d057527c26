// The clouds picture that the dragon hop's scene lays under its game: a soft day sky with clouds.
#include "bake/recipe.hpp"
#include "kit/scenery.hpp"

namespace zr::dragon_art {
namespace {

using namespace kit;

constexpr int kWidth = 1600, kHeight = 900;
struct Puff {
    double x, y, scale;
};
// Positions are in the picture's own 1600 x 900 units, so changing kWidth or kHeight means placing
// the clouds again.
constexpr Puff kClouds[] = {{220, 180, 1.1},  {760, 120, .8}, {1300, 210, 1.2}, {480, 520, .9},
                            {1120, 600, 1.0}, {200, 760, .8}, {1450, 800, .9}};

void add_backdrop(bake::Registry& registry)
{
    registry.add(bake::PictureRecipe{.path = "Assets/Images/Games/Clouds/clouds-bg.jpg",
                                     .width = kWidth,
                                     .height = kHeight,
                                     .svg =
                                         [] {
                                             // The sky comes first because later drawings cover
                                             // earlier ones; the clouds would vanish behind it
                                             // otherwise.
                                             Drawing art = sky();
                                             // kClouds has static storage, so the lambda can read
                                             // it without a capture whenever it is run.
                                             for (const Puff& p : kClouds)
                                                 art += place(cloud(), p.x, p.y, p.scale);
                                             return document(kWidth, kHeight, art);
                                         },
                                     .jpeg = true});
}

// Passes add_backdrop on during static initialisation; no other code here refers to that function.
const bake::Recipes backdrop(add_backdrop);

}  // namespace
}  // namespace zr::dragon_art
