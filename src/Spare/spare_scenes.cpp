#include "Spare/spare_scenes.hpp"

namespace zr {

void register_spare_scenes(SceneManager& scenes, Services& services)
{
    (void)scenes;
    (void)services;
}

}  // namespace zr
