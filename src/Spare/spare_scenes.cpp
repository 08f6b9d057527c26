#include "Spare/spare_scenes.hpp"

#include "Spare/Shell/Scenes/landing_games.hpp"
#include "Spare/Shell/Scenes/transition_helper_ads.hpp"
#include "Spare/Shell/common/scene_languages.hpp"

namespace zr {

void register_spare_scenes(SceneManager& scenes, Services& services)
{
    scenes.add(spare::kAdsTransitionScene,
               [&services] { return std::make_unique<spare::AdsTransitionScene>(services); });
    scenes.add(spare::kLandingGamesScene, [&services, pulsed = std::make_shared<bool>(false)] {
        return std::make_unique<spare::LandingGames>(services, pulsed);
    });
    scenes.add(spare::kOldLanguagesScene,
               [&services] { return std::make_unique<spare::OldLanguagesScene>(services); });
}

}  // namespace zr
