#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <functional>
#include <string>

namespace zr::spare {

// How one smiley show looks and sounds: a smiley that grows out of nothing in the middle of the screen
// with a glow over it and two fans of rays turning the two ways behind it, after which everything fades.
struct SmileyLook {
    std::string rays;  // the rays' picture, drawn at rays_size square and scaled by 2
    float rays_size;
    std::string smiley;             // the smiley's picture, 169 x 168
    float faded;                    // the opacity the show fades to at the end
    bool rays_swallow = false;      // the lower fan of rays keeps touches from what lies beneath
    const char* grown = nullptr;    // a sound as the smiley reaches full size
    const char* glowing = nullptr;  // a sound this long after the glow is brightest
    Ms glowing_after{};
    const char* glowed = nullptr;  // a sound as the glow has gone
};

// The effect's own show: it fades right out and says so.
extern const SmileyLook kSmileyEffect;
// The effects module's show, before its balloons: it fades to almost nothing and cheers.
extern const SmileyLook kSmileyCelebration;

inline constexpr Ms kSmileyShow = 2800ms;  // from the start to the end of the fade

// Builds the show in `show`, centred on the screen, and starts it; `fading` (the show or a group around
// it) fades at the end, then `done` runs. Everything belongs to `show` and ends with it.
void play_smiley_show(Services& services, Node& show, Node& fading, const SmileyLook& look,
                      std::function<void()> done);

// A one-shot smiley over the whole screen. From the start it swallows every touch below it, also once the
// show is over: the owner removes it, usually when it hears `onEffectComplete`. It is added where the owner
// puts it rather than on top of the stage, so that it ends with the owner's screen.
class Smiley : public Group {
public:
    explicit Smiley(Services& services);

    Signal<> onEffectComplete;
};

}  // namespace zr::spare
