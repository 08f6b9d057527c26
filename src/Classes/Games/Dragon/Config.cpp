/*
 * Works out positions from the screen size: stars as fractions of it, rows and fireball limits as
 * distances from the bottom edge.
 */
#include "Classes/Games/Dragon/Config.hpp"

namespace zr::dragon {

// The sixth slot has alpha 0, so a new row appears there unseen and fades in as it advances. Its
// y, h - 345, is also fireStartY.
Config::Config(float w, float h)
    : W(w), H(h), stars{{{0.45f * w, 0.17f * h, 0.8f, -10},
                         {0.25f * w, 0.25f * h, 0.6f, -30},
                         {0.65f * w, 0.25f * h, 0.6f, 10},
                         {0.85f * w, 0.25f * h, 0.2f, 75},
                         {0.75f * w, 0.15f * h, 0.3f, -20},
                         {0.15f * w, 0.2f * h, 0.2f, 10},
                         {0.1f * w, 0.3f * h, 0.4f, 10},
                         {0.9f * w, 0.2f * h, 0.3f, 10}}},
      pillars{{{h - 160, 1, 1},
               {h - 220, 0.85f, 0.8f},
               {h - 265, 0.7f, 0.6f},
               {h - 305, 0.55f, 0.4f},
               {h - 330, 0.4f, 0.2f},
               {h - 345, 0.3f, 0}}},
      backPosition{h + 10, 1.3f, 1}, ponyRestY(h - 152), dangerY(h - 190), targetY(h - 160),
      fireStartY(h - 345)
{
}

}  // namespace zr::dragon
