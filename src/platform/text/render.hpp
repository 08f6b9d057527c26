#pragma once

#include "platform/image.hpp"
#include "platform/text/fonts.hpp"
#include "platform/text/text_style.hpp"

#include <string_view>

namespace zr::text {

// A rectangle in units, relative to the top-left corner of the layout box.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

// The size of laid-out text in units, the same at every pixel scale.
struct TextMetrics {
    float width = 0;     // of the layout box: the wrap width when wrapping, else the widest line
    float height = 0;    // of all the lines
    float baseline = 0;  // of the first line, from the top of the box
    int lines = 0;
    int missing_glyphs = 0;  // characters that no font of the app has, drawn as boxes
    Box ink;                 // where pixels land, shadow included; it may stick out of the layout box
};

// Text drawn into a picture that covers both the layout box and the ink, at a pixel scale.
struct Rendered {
    Image image;  // premultiplied RGBA; empty when there is nothing to draw
    TextMetrics metrics;
    // Where the picture's top-left corner lies relative to the layout box's, in units (usually <= 0).
    float image_x = 0, image_y = 0;
    float pixel_scale = 1;  // pixels per unit in the picture
};

// Text is UTF-8; bytes that are not are shown as replacement characters. The base direction of each
// paragraph comes from its first strong character. The same call gives the same bytes.
TextMetrics measure(const Fonts& fonts, std::string_view utf8, const TextStyle& style);
Rendered render(const Fonts& fonts, std::string_view utf8, const TextStyle& style, float pixel_scale);

}  // namespace zr::text
