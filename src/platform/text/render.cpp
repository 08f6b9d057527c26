#include "platform/text/layout.hpp"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zr::text {

namespace {

constexpr int kMaxPixels = 8192;         // per side: beyond what any texture of the app may be
constexpr int kBlurPasses = 3;           // three box blurs come close to a gaussian
constexpr float kInkMargin = 1.0f / 16;  // of the em, around the ink

// The picture's rectangle in pixels, relative to the layout box's top-left corner at that scale.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

PixelBox pixel_box(const TextMetrics& metrics, float size, float scale)
{
    // The shaper's ink extents know nothing of synthetic bold, which thickens outlines by about a 24th
    // of the em, and can fall short on stacked marks: the margin covers both.
    const float margin = size * kInkMargin * scale;
    float left = 0, top = 0, right = metrics.width * scale, bottom = metrics.height * scale;
    const Box& ink = metrics.ink;
    if (ink.width > 0 && ink.height > 0) {
        left = std::min(left, ink.x * scale - margin);
        top = std::min(top, ink.y * scale - margin);
        right = std::max(right, (ink.x + ink.width) * scale + margin);
        bottom = std::max(bottom, (ink.y + ink.height) * scale + margin);
    }
    // Antialiasing may touch one pixel beyond the outlines; a clear border keeps edges from being cut.
    constexpr int kBorder = 1;
    return PixelBox{.x0 = static_cast<int>(std::floor(left)) - kBorder,
                    .y0 = static_cast<int>(std::floor(top)) - kBorder,
                    .x1 = static_cast<int>(std::ceil(right)) + kBorder,
                    .y1 = static_cast<int>(std::ceil(bottom)) + kBorder};
}

// One box blur of a line of alpha values spaced `step` apart; what lies outside the line counts as clear.
void blur_line(std::uint8_t* data, int count, int step, int radius, std::vector<std::uint8_t>& line)
{
    line.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = data[i * step];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i) sum += line[static_cast<std::size_t>(i)];
    for (int i = 0; i < count; ++i) {
        data[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
        const int entering = i + radius + 1, leaving = i - radius;
        if (entering < count) sum += line[static_cast<std::size_t>(entering)];
        if (leaving >= 0) sum -= line[static_cast<std::size_t>(leaving)];
    }
}

void blur_alpha(cairo_surface_t* mask, int radius)
{
    cairo_surface_flush(mask);
    std::uint8_t* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<std::uint8_t> line;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < height; ++y) blur_line(data + y * stride, width, 1, radius, line);
        for (int x = 0; x < width; ++x) blur_line(data + x, height, stride, radius, line);
    }
    cairo_surface_mark_dirty(mask);
}

// Places the layout box's top-left corner and the unit size on the picture's pixels.
void place(cairo_t* cr, const PixelBox& box, float scale)
{
    cairo_translate(cr, -box.x0, -box.y0);
    cairo_scale(cr, scale, scale);
}

void draw_shadow(cairo_t* cr, PangoLayout* layout, const Shadow& shadow, const PixelBox& box, float scale)
{
    const int radius = static_cast<int>(std::lround(shadow.blur * scale / kBlurPasses));
    if (radius <= 0) {
        cairo_save(cr);
        cairo_translate(cr, shadow.dx, shadow.dy);
        cairo_set_source_rgba(cr, shadow.color.r, shadow.color.g, shadow.color.b, shadow.color.a);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
        return;
    }
    detail::SurfacePtr mask(cairo_image_surface_create(CAIRO_FORMAT_A8, box.width(), box.height()));
    {
        detail::CairoPtr mask_cr(cairo_create(mask.get()));
        place(mask_cr.get(), box, scale);
        cairo_translate(mask_cr.get(), shadow.dx, shadow.dy);
        pango_cairo_show_layout(mask_cr.get(), layout);
    }
    blur_alpha(mask.get(), radius);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, shadow.color.r, shadow.color.g, shadow.color.b, shadow.color.a);
    cairo_mask_surface(cr, mask.get(), 0, 0);
    cairo_restore(cr);
}

void draw_fill(cairo_t* cr, PangoLayout* layout, const TextStyle& style, const TextMetrics& metrics)
{
    detail::PatternPtr gradient;
    if (style.gradient) {
        gradient.reset(cairo_pattern_create_linear(0, 0, 0, std::max(metrics.height, 1.0f)));
        const Rgba& top = style.gradient->top;
        const Rgba& bottom = style.gradient->bottom;
        cairo_pattern_add_color_stop_rgba(gradient.get(), 0, top.r, top.g, top.b, top.a);
        cairo_pattern_add_color_stop_rgba(gradient.get(), 1, bottom.r, bottom.g, bottom.b, bottom.a);
        cairo_set_source(cr, gradient.get());
    } else {
        cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, style.color.a);
    }
    pango_cairo_show_layout(cr, layout);
}

// Cairo keeps premultiplied ARGB in native-endian words; the app's pictures are RGBA bytes.
Image to_image(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    Image image{.width = cairo_image_surface_get_width(surface),
                .height = cairo_image_surface_get_height(surface),
                .rgba = {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, data + y * stride + x * 4, 4);
            std::uint8_t* out = image.pixel(x, y);
            out[0] = static_cast<std::uint8_t>(word >> 16);
            out[1] = static_cast<std::uint8_t>(word >> 8);
            out[2] = static_cast<std::uint8_t>(word);
            out[3] = static_cast<std::uint8_t>(word >> 24);
        }
    }
    return image;
}

}  // namespace

Rendered render(const Fonts& fonts, std::string_view utf8, const TextStyle& style, float pixel_scale)
{
    Rendered result{.image = {}, .metrics = {}, .pixel_scale = pixel_scale};
    const auto layout = detail::make_layout(fonts, utf8, style);
    if (!layout || !std::isfinite(pixel_scale) || pixel_scale <= 0) return result;
    result.metrics = detail::metrics_of(layout.get(), style);
    if (result.metrics.ink.width <= 0 || result.metrics.ink.height <= 0) return result;

    const PixelBox box = pixel_box(result.metrics, style.size, pixel_scale);
    result.image_x = static_cast<float>(box.x0) / pixel_scale;
    result.image_y = static_cast<float>(box.y0) / pixel_scale;
    if (box.width() > kMaxPixels || box.height() > kMaxPixels) {
        fmt::print(stderr, "text: a label of {} x {} pixels is too large to draw\n", box.width(),
                   box.height());
        return result;
    }
    detail::SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        fmt::print(stderr, "text: no memory for a label of {} x {} pixels\n", box.width(), box.height());
        return result;
    }
    {
        detail::CairoPtr cr(cairo_create(surface.get()));
        place(cr.get(), box, pixel_scale);
        if (style.shadow) draw_shadow(cr.get(), layout.get(), *style.shadow, box, pixel_scale);
        draw_fill(cr.get(), layout.get(), style, result.metrics);
    }
    result.image = to_image(surface.get());
    return result;
}

}  // namespace zr::text
