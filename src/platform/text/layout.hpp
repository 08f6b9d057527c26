#pragma once

#include "platform/text/fonts_impl.hpp"
#include "platform/text/render.hpp"

// Laying out text with Pango, shared by measuring and drawing.
namespace zr::text::detail {

// Null when the style cannot give visible text: a size, width or spacing that is negative, zero where it
// may not be, or not a number.
GObjectPtr<PangoLayout> make_layout(const Fonts& fonts, std::string_view utf8, const TextStyle& style);

TextMetrics metrics_of(PangoLayout* layout, const TextStyle& style);

}  // namespace zr::text::detail
