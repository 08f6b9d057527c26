#pragma once

#include "kit/shapes.hpp"

#include <optional>
#include <string_view>

// Captions set in the app's faces. The bake renders with librsvg and Pango, which see the system's fonts, so
// a face must be installed for the build (see packages.txt) or Pango quietly falls back to another.
namespace zr::kit {

// The rounded display face first (by both of the names it is known by), then the fallbacks that cover
// every script the app speaks.
inline constexpr std::string_view kDisplayFace =
    "'Cherry Bomb One', 'Cherry Bomb', 'Noto Sans', 'WenQuanYi Micro Hei'";
inline constexpr std::string_view kBodyFace = "Roboto, 'Noto Sans', 'WenQuanYi Micro Hei'";

enum class Anchor { start, middle, end };

struct Lettering {
    std::string_view face = kDisplayFace;
    double size = 48;
    Colour colour = colour::white;
    std::optional<Colour> outline;
    double outline_width = 6;  // showing outside the letters
    Anchor anchor = Anchor::middle;
    bool bold = false;
};

// Sets `words` (UTF-8) with its baseline at y. The outline is painted under the letters, so it never thins
// them. Markup characters in the words are escaped.
Drawing caption(double x, double y, std::string_view words, const Lettering& style = {});

// The words with XML's special characters escaped.
std::string escaped(std::string_view words);

}  // namespace zr::kit
