#include "Spare/spare_scenes.hpp"

#include "Spare/Shell/common/scene_languages.hpp"

namespace zr {

void register_spare_scenes(SceneManager& scenes, Services& services)
{
    scenes.add(spare::kOldLanguagesScene,
               [&services] { return std::make_unique<spare::OldLanguagesScene>(services); });
}

}  // namespace zr
