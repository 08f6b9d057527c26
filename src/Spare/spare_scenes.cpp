#include "Spare/spare_scenes.hpp"

#include "Spare/Shell/Scenes/transition_helper_ads.hpp"
#include "Spare/Shell/common/scene_languages.hpp"

namespace zr {

void register_spare_scenes(SceneManager& scenes, Services& services)
{
    scenes.add(spare::kAdsTransitionScene,
               [&services] { return std::make_unique<spare::AdsTransitionScene>(services); });
    scenes.add(spare::kOldLanguagesScene,
               [&services] { return std::make_unique<spare::OldLanguagesScene>(services); });
}

}  // namespace zr
