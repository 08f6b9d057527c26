#pragma once

#include "kit/shapes.hpp"

#include <functional>

// Things a child taps: buttons, cards, reward stars and balloons.
namespace zr::kit {

enum class ButtonKind { home, play, back, replay };

// Room for each control about its centre, drop shadows included.
inline constexpr Rect kButtonBounds{-60, -60, 120, 126};
inline constexpr Rect kCardBounds{-70, -85, 140, 176};
inline constexpr Rect kStarBounds{-60, -60, 120, 112};
inline constexpr Rect kBalloonBounds{-55, -65, 110, 220};

// A glossy round button, 112 across, about its centre.
Drawing button(ButtonKind kind);
// A glossy round button of any colour wearing `symbol`, a white drawing whose copy in the line colour is
// painted beneath it a little lower.
Drawing round_button(const Tone& tone, const std::function<Drawing(Colour)>& symbol);
// A button's fat rounded symbol alone.
Drawing symbol(ButtonKind kind, Colour colour);
// A white-bordered card, 128 x 160 about its centre, with a picture in its window.
Drawing card(const Tone& tone, Colour background, const Drawing& picture);
// Dot eyes, cheeks and a smile, for things that are only slightly alive.
Drawing little_face();
// The smiling reward star.
Drawing star();
// A balloon with a knot, a gleam and a wavy string.
Drawing balloon(const Tone& tone);

}  // namespace zr::kit
