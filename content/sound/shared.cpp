/*
 * Ties fixed effect names and output paths to the functions that synthesise them, in one
 * compile-time table. An entry holds only text views and a function pointer, so reading the table
 * makes no sound: a caller walks the span and runs `make` to get samples.
 */
#include "sound/shared.hpp"

#include "sound/effects.hpp"

#include <array>

namespace zr::sound {

namespace {
// `make` takes no arguments, so an effect that needs them gets a small wrapper with its values
// fixed here.
Samples short_applause()
{
    return effects::applause(2.0, 1);
}

// Needs its own wrapper because a plain function pointer cannot carry the different arguments.
// "aplause" and "aplauz" are separate entries, so their spellings must stay distinct.
Samples colouring_applause()
{
    return effects::applause(3.0, 2);
}

// Names and paths are fixed by the app's start-up code and the games that play them.
constexpr std::array kShared{
    SharedEffect{"break", "Assets/sounds/effects/elements-break.mp3", effects::crumble},
    SharedEffect{"click", "Assets/sounds/effects/wood-click.mp3", effects::wood_click},
    SharedEffect{"aplause", "Assets/sounds/effects/applause/aplauz-2sec.mp3", short_applause},
    SharedEffect{"baloon_pop", "Assets/sounds/effects/baloon_pop.mp3", effects::balloon_pop},
    SharedEffect{"slide", "Assets/sounds/effects/slide.mp3", effects::slide},
    SharedEffect{"swipe", "Assets/sounds/effects/swipe.mp3", effects::swipe},
    SharedEffect{"wrong", "Assets/sounds/effects/wrong.mp3", effects::wrong},
    SharedEffect{"button", "Assets/sounds/effects/button.mp3", effects::button},
    SharedEffect{"piece_place", "Assets/sounds/effects/piece-put-right.mp3", effects::piece_place},
    SharedEffect{"piece_missplace", "Assets/sounds/effects/piece-back.mp3", effects::piece_back},
    SharedEffect{"coverbox-open", "Assets/sounds/effects/coverbox-open.mp3", effects::cover_open},
    SharedEffect{"bubble-pop", "Assets/sounds/effects/bubble-pop.mp3", effects::bubble_pop},
    SharedEffect{"circle-come", "Assets/sounds/effects/circle-come.mp3", effects::circle_come},
    SharedEffect{"ending", "Assets/Ziroza/Games/Sounds/ending.mp3", effects::ending},
    SharedEffect{"fireworks-pop", "Assets/Ziroza/Games/Sounds/fireworks-pop.mp3", effects::firework},
    SharedEffect{"star", "Assets/Ziroza/Games/Sounds/star.mp3", effects::star},
    SharedEffect{"button-appearing", "Assets/Ziroza/Games/Sounds/slide.mp3", effects::appear},
    SharedEffect{"aplauz", "Assets/Images/Games/Color/Sounds/aplauz.mp3", colouring_applause},
};
}  // namespace

// The view points into a constant with static storage, so it stays valid for the whole run.
std::span<const SharedEffect> shared_effects()
{
    return kShared;
}

}  // namespace zr::sound
