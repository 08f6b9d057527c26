// The effects that the app registers at start-up, and the theme tune.
#include "bake/recipe.hpp"
#include "sound/music.hpp"
#include "sound/shared.hpp"

#include <string>

namespace {

// Registers a sound recipe for each entry of the shared effects list, then one for the theme tune.
void add_shared_sounds(zr::bake::Registry& registry)
{
    for (const zr::sound::SharedEffect& effect : zr::sound::shared_effects())
        registry.add(zr::bake::SoundRecipe{.path = std::string(effect.path), .samples = effect.make});
    // The tune sets two channels and looping; the effects leave both at the recipe's defaults.
    registry.add(zr::bake::SoundRecipe{.path = std::string(zr::sound::kMusicPath),
                                       .samples = zr::sound::theme_music,
                                       .channels = 2,
                                       .loops = true});
}

const zr::bake::Recipes shared_sounds(add_shared_sounds);

}  // namespace
