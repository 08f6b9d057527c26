#pragma once

#include <optional>
#include <string>

namespace zr::text {

// A colour with straight (not premultiplied) alpha, each component 0..1.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

// A copy of the text drawn beneath it, moved by an offset in units and softened by a blur radius in units.
struct Shadow {
    float dx = 1, dy = 1;
    Rgba color{0, 0, 0, 0.2f};
    float blur = 0;
};

// A rim drawn round the glyphs beneath the fill, `width` units out from their edges, with round joins.
struct Outline {
    float width = 2;
    Rgba color{0, 0, 0, 1};
};

// Fills the text from the top of its layout box to the bottom, in place of the style's colour.
struct VerticalGradient {
    Rgba top;
    Rgba bottom;
};

// How a label looks. Sizes and widths are in content units; the pixel scale is given when it is drawn.
struct TextStyle {
    // Left and right mean the start and the end of a line: they swap for a right-to-left paragraph.
    enum class Align { left, center, right };

    std::string font;  // any name the app asks for; empty is the body face
    float size = 20;   // em size in units
    Rgba color;
    Align align = Align::left;
    float wrap_width = 0;    // 0 keeps each paragraph on one line
    float line_spacing = 0;  // 0 is the fonts' own spacing; else baseline to baseline, as a factor of it
    bool bold = false;       // on top of the weight the font name gives
    std::optional<Shadow> shadow;
    std::optional<Outline> outline;
    std::optional<VerticalGradient> gradient;
};

}  // namespace zr::text
