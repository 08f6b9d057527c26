// The dress-up game's sounds: a piece gliding into the wardrobe, picked up, put on with a sparkle or sent
// back with a soft boop, and the applause at the end.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"

#include <functional>
#include <string>

namespace zr::sound {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/dressup/Sounds/";

// A piece put on: its click and a shimmer of success.
Samples right_placed()
{
    Samples out = effects::piece_place();
    mix_at(out, effects::sparkle(), 0.08, 0.5);
    return finish(out);
}

// A piece lifted off the rail: a soft pop with a little air.
Samples pick_up()
{
    Samples out = effects::pop();
    mix_at(out, effects::swish(), 0.0, 0.35);
    return finish(out);
}

void add_dressup_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& path, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = path, .samples = std::move(make)});
    };
    add(std::string(kFolder) + "appearing.mp3", [] { return finish(effects::appear()); });
    add(std::string(kFolder) + "right-placed.mp3", right_placed);
    add(std::string(kFolder) + "wrong-placed.mp3", [] { return finish(effects::wrong()); });
    add(std::string(kFolder) + "pick-up.mp3", pick_up);
    add("Assets/Sounds/aplauz.mp3", [] { return finish(effects::applause(3.0, 7)); });
}

const bake::Recipes dressup_sounds(add_dressup_sounds);

}  // namespace
}  // namespace zr::sound
