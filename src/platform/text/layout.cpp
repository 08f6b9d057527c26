/*
 * Builds Pango layouts from a text and a style and measures them. make_layout rejects unusable
 * styles, resolves the font, repairs the text and sets up the layout; metrics_of reads the extents
 * back and widens the ink box for outline and shadow. measure runs the two in turn and gives
 * default metrics when no layout was made. Lengths outside Pango are floats in label units, while
 * Pango counts in integers of 1/PANGO_SCALE.
 */
#include "platform/text/layout.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zr::text {

namespace detail {

namespace {

constexpr float kMaxSize = 2048;            // units; larger text is a mistake that would only exhaust memory
constexpr std::size_t kMaxBytes = 1 << 16;  // of text in one label; the rest is dropped, with a log line

// The finite checks keep NaN and infinity out of the conversion to Pango's integers. Zero passes
// for wrap width and line spacing, where it means not set, but not for size. An outline may be as
// wide as the text size: at size 40 a width of 40 passes and 41 fails.
bool usable(const TextStyle& style)
{
    const auto finite = [](float value) { return std::isfinite(value); };
    return finite(style.size) && style.size > 0 && style.size <= kMaxSize && finite(style.wrap_width) &&
           style.wrap_width >= 0 && finite(style.line_spacing) && style.line_spacing >= 0 &&
           (!style.shadow || (finite(style.shadow->dx) && finite(style.shadow->dy) &&
                              finite(style.shadow->blur) && style.shadow->blur >= 0)) &&
           (!style.outline || (finite(style.outline->width) && style.outline->width >= 0 &&
                               style.outline->width <= style.size));
}

// Bytes that are not UTF-8, and NULs, become U+FFFD, so that Pango never sees malformed text.
std::string valid_utf8(std::string_view text)
{
    if (text.size() > kMaxBytes) {
        fmt::print(stderr, "text: a label of {} bytes is cut to {}\n", text.size(), kMaxBytes);
        // Moves back to the start of a character so that none is split. If byte 65536 is the third
        // byte of a character, the cut falls at 65534 and the whole character goes.
        std::size_t end = kMaxBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
        text = text.substr(0, end);
    }
    if (g_utf8_validate_len(text.data(), text.size(), nullptr)) return std::string(text);
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    // This constructor stops at the first NUL, which is the terminator, since NULs inside the text
    // have been replaced by now. The copy lets GLib's buffer be freed at once.
    std::string result(valid);
    g_free(valid);
    return result;
}

// The face asked for first, then every other family in the fallback order.
std::string family_list(const FontFace& face)
{
    std::string families = face.family;
    for (std::string_view family : Fonts::fallback_families()) {
        // The requested family is already at the front and is not repeated. Roboto is followed by
        // the Noto faces, while the display face is followed by Roboto and then the same list.
        if (family != face.family) families.append(",").append(family);
    }
    return families;
}

PangoAlignment alignment(TextStyle::Align align)
{
    switch (align) {
    case TextStyle::Align::left:
        return PANGO_ALIGN_LEFT;
    case TextStyle::Align::center:
        return PANGO_ALIGN_CENTER;
    case TextStyle::Align::right:
        return PANGO_ALIGN_RIGHT;
    }
    // Reached only by a value outside the enum.
    return PANGO_ALIGN_LEFT;
}

// PANGO_SCALE is 1024, so 1536 gives 1.5.
float units(int pango_units)
{
    return static_cast<float>(pango_units) / PANGO_SCALE;
}

Box box_of(const PangoRectangle& rect)
{
    return Box{
        .x = units(rect.x), .y = units(rect.y), .width = units(rect.width), .height = units(rect.height)};
}

Box united(const Box& a, const Box& b)
{
    // An empty box is skipped, because its origin would stretch the result: an empty box at (0, 0)
    // joined to a 10 wide one at x 50 would give a width of 60.
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width),
                bottom = std::max(a.y + a.height, b.y + b.height);
    return Box{.x = left, .y = top, .width = right - left, .height = bottom - top};
}

struct IterFree {
    void operator()(PangoLayoutIter* iter) const { pango_layout_iter_free(iter); }
};

int missing_glyphs(PangoLayout* layout)
{
    int missing = 0;
    const std::unique_ptr<PangoLayoutIter, IterFree> iter(pango_layout_get_iter(layout));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter.get());
        // In a do-while loop, continue jumps to the condition, so the iterator still moves on.
        if (!run) continue;  // the end of a line
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            // Pango sets this flag on the glyph of a character for which it found no font.
            if (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) ++missing;
        }
    } while (pango_layout_iter_next_run(iter.get()));
    return missing;
}

}  // namespace

GObjectPtr<PangoLayout> make_layout(const Fonts& fonts, std::string_view utf8, const TextStyle& style)
{
    if (!usable(style)) return nullptr;
    const FontFace face = fonts.resolve(style.font);
    FontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), family_list(face).c_str());
    // Either source is enough: the style's own flag or a font name that stands for a bold face.
    const bool bold = style.bold || face.weight == Weight::bold;
    pango_font_description_set_weight(description.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is not scaled by the context's resolution, so size 24 is 24 units.
    pango_font_description_set_absolute_size(description.get(), style.size * PANGO_SCALE);

    GObjectPtr<PangoLayout> layout(pango_layout_new(fonts.impl().context.get()));
    pango_layout_set_font_description(layout.get(), description.get());
    const std::string text = valid_utf8(utf8);
    // The cast cannot overflow: the text was cut to 65536 bytes, and repair at worst turns each
    // byte into three.
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    // Without a width Pango breaks lines only where the text does. With one, it breaks between
    // words, and inside a word only when that word does not fit a line.
    if (style.wrap_width > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(std::lround(style.wrap_width * PANGO_SCALE)));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout.get(), alignment(style.align));
    // A factor on the line height; at zero Pango's own spacing stays.
    if (style.line_spacing > 0) pango_layout_set_line_spacing(layout.get(), style.line_spacing);
    return layout;
}

TextMetrics metrics_of(PangoLayout* layout, const TextStyle& style)
{
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    Box ink_box = box_of(ink);
    // Text without ink, such as spaces, gets no rim or shadow and keeps its empty box.
    if (style.outline && ink_box.width > 0 && ink_box.height > 0) {
        const float rim = style.outline->width;
        ink_box = Box{.x = ink_box.x - rim,
                      .y = ink_box.y - rim,
                      .width = ink_box.width + 2 * rim,
                      .height = ink_box.height + 2 * rim};
    }
    // Comes after the outline because the shadow is cast by the outlined shape. Ink from 0 to 100
    // with a rim of 2 spans -2 to 102; a shadow with dx 3 and blur 4 spans -3 to 109, and so does
    // the union.
    if (style.shadow && ink_box.width > 0 && ink_box.height > 0) {
        const Shadow& shadow = *style.shadow;
        const Box moved{.x = ink_box.x + shadow.dx - shadow.blur,
                        .y = ink_box.y + shadow.dy - shadow.blur,
                        .width = ink_box.width + 2 * shadow.blur,
                        .height = ink_box.height + 2 * shadow.blur};
        ink_box = united(ink_box, moved);
    }
    // A wrapped label reports the full wrap width even when its text is narrower, while an
    // unwrapped one reports the right edge of its logical box, measured from the origin.
    const float width =
        style.wrap_width > 0 ? style.wrap_width : std::max(0.0f, units(logical.x + logical.width));
    return TextMetrics{.width = width,
                       .height = std::max(0.0f, units(logical.y + logical.height)),
                       .baseline = units(pango_layout_get_baseline(layout)),
                       .lines = pango_layout_get_line_count(layout),
                       .missing_glyphs = missing_glyphs(layout),
                       .ink = ink_box};
}

}  // namespace detail

TextMetrics measure(const Fonts& fonts, std::string_view utf8, const TextStyle& style)
{
    const auto layout = detail::make_layout(fonts, utf8, style);
    return layout ? detail::metrics_of(layout.get(), style) : TextMetrics{};
}

}  // namespace zr::text
