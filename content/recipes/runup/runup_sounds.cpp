// The run-up game's sounds: a whoosh for a lane change, three springy hops, three soft bumps for a knock, a
// puff for a thing that bursts harmlessly, and a bright rising turbo.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"
#include "sound/synth.hpp"

#include <functional>
#include <string>

namespace zr::sound {
namespace {

constexpr const char* kFolder = "Assets/Images/Games/RunUp/Sounds/";

Samples hop(double from, double to)
{
    Samples out = glide({from, to}, 0.22);
    mix_at(out, effects::swish(), 0, 0.3);
    return finish(out);
}

// A cushioned bump and a little falling "oh".
Samples bump(double hz)
{
    Samples out = thump(hz, 0.16);
    mix_at(out, glide({hz * 5, hz * 3.5}, 0.2), 0.05, 0.35);
    return finish(out);
}

Samples puff_burst()
{
    Samples out = burst(0.35, {2400, 500}, 23);
    mix_at(out, effects::pop(), 0, 0.6);
    return finish(out);
}

Samples turbo()
{
    Samples out = effects::star();
    mix_at(out, glide({300, 1200}, 0.5), 0, 0.4);
    mix_at(out, effects::swish(), 0.1, 0.4);
    return finish(out);
}

void add_runup_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make) {
        registry.add(bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make)});
    };
    add("slidetoside", [] { return effects::swipe(); });
    add("jump-1", [] { return hop(420, 760); });
    add("jump-2", [] { return hop(480, 880); });
    add("jump-3", [] { return hop(380, 700); });
    add("hit-1", [] { return bump(110); });
    add("hit-2", [] { return bump(130); });
    add("hit-3", [] { return bump(95); });
    add("puff", puff_burst);
    add("turbo", turbo);
}

const bake::Recipes runup_sounds(add_runup_sounds);

}  // namespace
}  // namespace zr::sound
