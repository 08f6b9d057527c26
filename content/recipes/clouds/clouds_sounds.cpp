// The clouds adventure's sounds: soft rubbing, puffy taps and bursts, glints for the key pieces, the
// scroll's rustle, the castle's chimes and creaks, and the duel's little fanfares. All gentle.
#include "bake/recipe.hpp"
#include "sound/effects.hpp"
#include "sound/filter.hpp"
#include "sound/finish.hpp"
#include "sound/mix.hpp"
#include "sound/strokes.hpp"
#include "sound/synth.hpp"

#include <array>
#include <functional>
#include <string>

namespace zr::sound {
namespace {

// Each maker layers synthesised parts into one buffer, placing them by start time in seconds and
// by level, then passes the mix to finish once the last layer is in. add_clouds_sounds pairs these
// makers, and some shared effects used as they come, with file names under this folder. It hands
// over functions rather than samples, and the noise seeds are fixed numbers.
constexpr const char* kFolder = "Assets/Images/Games/Clouds/Sounds/";

// A run of bell notes, `gap` seconds apart.
Samples chimes(std::initializer_list<double> notes, double gap, double length = 0.6)
{
    Samples out;
    int i = 0;
    // Note i starts at i * gap, so four notes 0.1 apart start at 0, 0.1, 0.2 and 0.3 and, at 0.6
    // long, ring over one another. The sum is returned unfinished so that glint and creak can mix
    // it further.
    for (const double hz : notes) mix_at(out, bell(hz, length), gap * i++, 0.7);
    return out;
}

// Breathy rubbing, made to loop without a seam.
Samples scratching()
{
    Samples out = band_noise(1.6, {1800, 2400}, 0.7, 91);
    Noise wobble(17);
    float level = 0.6f;
    OnePole smooth(Pass::low, 8.0);
    for (std::size_t s = 0; s < out.size(); ++s) {
        if (s % 2205 == 0) level = static_cast<float>(wobble.uniform(0.35, 1.0));
        // The level jumps every 2205 samples, and the low-pass turns those steps into a smooth
        // swell. It carries its state from sample to sample, so it has to live outside the loop.
        out[s] *= smooth.process(level);
    }
    one_pole(out, Pass::low, 3200.0);
    // Joined after the low-pass, since filtering later would change the two ends that were just
    // matched.
    join_ends(out, 0.2);
    // A fade would dip at the loop point and trimming would cut into the joined ends, so all three
    // are off.
    return finish(out, {.fade_in = 0, .fade_out = 0, .trim = false});
}

Samples puffy_tap()
{
    Samples out = burst(0.12, {900, 300}, 5);
    mix_at(out, bloop(330.0, 0.1), 0, 0.8);
    return finish(out);
}

Samples cloud_burst()
{
    Samples out = burst(0.45, {2600, 400}, 7);
    mix_at(out, effects::pop(), 0, 0.7);
    mix_at(out, effects::sparkle(), 0.08, 0.4);
    return finish(out);
}

Samples glint()
{
    Samples out = chimes({1318.5, 1760, 2637}, 0.07, 0.5);
    mix_at(out, effects::sparkle(), 0.05, 0.5);
    return finish(out);
}

Samples whoosh_up()
{
    Samples out = effects::swish();
    mix_at(out, glide({500, 1100}, 0.3), 0.05, 0.35);
    return finish(out);
}

Samples drop_in()
{
    Samples out = bloop(520.0, 0.12);
    mix_at(out, bloop(780.0, 0.1), 0.08, 0.7);
    mix_at(out, effects::sparkle(), 0.1, 0.4);
    return finish(out);
}

Samples rustle(double seconds, std::uint32_t seed)
{
    Samples out = band_noise(seconds, {3000, 1800}, 0.8, seed);
    // The envelope's times must rise, so seconds * 0.6 has to stay above 0.05: 0.9 gives 0.54 and
    // 0.4 gives 0.24.
    shape(out, Envelope({{0, 0}, {0.05, 1}, {seconds * 0.6, 0.7}, {seconds, 0}}));
    return finish(out);
}

Samples creak()
{
    Samples out = glide({180, 120}, 0.5, 0.02, 0.5);
    // Filtered before the knock and chimes go in, so only the creak itself is dulled.
    one_pole(out, Pass::low, 1400.0);
    mix_at(out, knock(220.0), 0.45, 0.8);
    mix_at(out, chimes({784, 988, 1175, 1568}, 0.09), 0.4, 0.6);
    return finish(out);
}

Samples zoom()
{
    Samples out = effects::swish();
    mix_at(out, glide({220, 880}, 0.7, 0.05, 0.3), 0, 0.5);
    return finish(out);
}

Samples oops()
{
    Samples out;
    mix_at(out, glide({520, 380}, 0.22), 0, 0.8);
    mix_at(out, glide({400, 290}, 0.3), 0.24, 0.8);
    return finish(out);
}

void add_clouds_sounds(bake::Registry& registry)
{
    auto add = [&](const std::string& name, std::function<Samples()> make, bool loops = false) {
        // The name goes into the path as it stands, odd spellings included, so changing one
        // changes where the sound is baked.
        registry.add(
            bake::SoundRecipe{.path = kFolder + name + ".mp3", .samples = std::move(make), .loops = loops});
    };
    add("wrong-placed", [] { return effects::piece_back(); });
    // The one entry that loops, which is why its maker joins its ends.
    add("scratch-clouds", scratching, true);
    add("bar-finish", [] { return finish(chimes({784, 988, 1175, 1568}, 0.1)); });
    add("found", glint);
    add("notfound", [] { return effects::wrong(); });
    add("movebone", whoosh_up);
    add("key-part-place", [] { return effects::piece_place(); });
    add("transition", [] { return finish(chimes({523, 659, 784, 1047}, 0.14, 0.9)); });
    add("bag-slideIn", [] { return effects::slide(); });
    add("bag-open", [] { return effects::cover_open(); });
    add("scroll-show", [] { return effects::appear(); });
    add("scroll-paper", [] { return rustle(0.9, 41); });
    add("key-shadow-show", [] { return finish(chimes({392, 523, 659}, 0.12, 0.9)); });
    add("cloud-hit", puffy_tap);
    add("cloud-burst", cloud_burst);
    add("colect-itam_show-bottom", drop_in);
    add("hands-bottom-slideIN", [] { return effects::swipe(); });
    add("pony-show", [] { return effects::hooves(1.0); });
    add("dragon-show", [] { return effects::boing(); });
    add("win-step1", [] { return effects::chime(); });
    add("win-step2-crown", [] { return effects::star(); });
    add("win-step3-sparcle", [] { return effects::sparkle(); });
    add("hand-show", [] { return effects::circle_come(); });
    add("castle-show", [] { return finish(chimes({523, 784, 1047}, 0.18, 1.0)); });
    add("castle-zoom", zoom);
    add("castle-dor-open", creak);
    add("puff-fall", [] { return rustle(0.4, 77); });
    add("oops", oops);
}

const bake::Recipes clouds_sounds(add_clouds_sounds);

}  // namespace
}  // namespace zr::sound
