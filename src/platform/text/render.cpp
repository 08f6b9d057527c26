#include "platform/text/layout.hpp"

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace zr::text {

namespace {

constexpr double kMaxSide = 8192;         // pixels: beyond what any texture of the app may be
constexpr double kMaxArea = 4096 * 4096;  // pixels, 64 MB
constexpr int kBlurPasses = 3;            // three box blurs come close to a gaussian
constexpr float kInkMargin = 1.0f / 16;   // of the em, around the ink

// The picture's rectangle in pixels, relative to the layout box's top-left corner at that scale.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Nothing when the picture would be too large to be of use.
std::optional<PixelBox> pixel_box(const TextMetrics& metrics, float size, float scale)
{
    // The shaper's ink extents know nothing of synthetic bold, which thickens outlines by about a 24th
    // of the em, and can fall short on stacked marks: the margin covers both.
    const double margin = double{size} * kInkMargin * scale;
    double left = 0, top = 0, right = double{metrics.width} * scale, bottom = double{metrics.height} * scale;
    const Box& ink = metrics.ink;
    if (ink.width > 0 && ink.height > 0) {
        left = std::min(left, double{ink.x} * scale - margin);
        top = std::min(top, double{ink.y} * scale - margin);
        right = std::max(right, (double{ink.x} + ink.width) * scale + margin);
        bottom = std::max(bottom, (double{ink.y} + ink.height) * scale + margin);
    }
    if (right - left > kMaxSide || bottom - top > kMaxSide || (right - left) * (bottom - top) > kMaxArea) {
        return std::nullopt;
    }
    // Antialiasing may touch one pixel beyond the outlines; a clear border keeps edges from being cut.
    constexpr int kBorder = 1;
    return PixelBox{.x0 = static_cast<int>(std::floor(left)) - kBorder,
                    .y0 = static_cast<int>(std::floor(top)) - kBorder,
                    .x1 = static_cast<int>(std::ceil(right)) + kBorder,
                    .y1 = static_cast<int>(std::ceil(bottom)) + kBorder};
}

// Division by the window, as a multiply: the blur's inner loops run over every pixel six times.
struct Averager {
    explicit Averager(int window) : scale((65536 + window / 2) / window) {}
    std::uint8_t operator()(int sum) const
    {
        return static_cast<std::uint8_t>(std::min(255, (sum * scale + 32768) >> 16));
    }
    int scale;
};

// One box blur down every column, a whole row at a time so that memory is read in order and the sums of
// neighbouring columns are independent; what lies outside the picture counts as clear.
void blur_columns(std::uint8_t* data, int width, int height, int stride, int radius,
                  std::vector<std::uint8_t>& copy, std::vector<int>& sums)
{
    const Averager average(2 * radius + 1);
    copy.assign(data, data + static_cast<std::ptrdiff_t>(height) * stride);
    sums.assign(static_cast<std::size_t>(width), 0);
    int* sum = sums.data();
    const auto source_row = [&](int y) { return copy.data() + static_cast<std::ptrdiff_t>(y) * stride; };
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const std::uint8_t* entering = source_row(y);
        for (int x = 0; x < width; ++x) sum[x] += entering[x];
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) row[x] = average(sum[x]);
        if (y + radius + 1 < height) {
            const std::uint8_t* entering = source_row(y + radius + 1);
            for (int x = 0; x < width; ++x) sum[x] += entering[x];
        }
        if (y - radius >= 0) {
            const std::uint8_t* leaving = source_row(y - radius);
            for (int x = 0; x < width; ++x) sum[x] -= leaving[x];
        }
    }
}

void transpose(const std::uint8_t* from, int width, int height, int from_stride, std::uint8_t* to,
               int to_stride)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            to[static_cast<std::ptrdiff_t>(x) * to_stride + y] = from[y * from_stride + x];
    }
}

// Box blurs commute, so the rows are blurred as the columns of the transposed picture.
void blur_alpha(cairo_surface_t* mask, int radius)
{
    cairo_surface_flush(mask);
    std::uint8_t* data = cairo_image_surface_get_data(mask);
    const int width = cairo_image_surface_get_width(mask), height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<std::uint8_t> copy, turned(static_cast<std::size_t>(width) * height);
    std::vector<int> sums;
    for (int pass = 0; pass < kBlurPasses; ++pass)
        blur_columns(data, width, height, stride, radius, copy, sums);
    transpose(data, width, height, stride, turned.data(), height);
    for (int pass = 0; pass < kBlurPasses; ++pass)
        blur_columns(turned.data(), height, width, height, radius, copy, sums);
    transpose(turned.data(), height, width, height, data, stride);
    cairo_surface_mark_dirty(mask);
}

// Components outside 0..1, and ones that are not numbers, are held to the nearest end.
double component(float value)
{
    return std::isnan(value) ? 0.0 : std::clamp(double{value}, 0.0, 1.0);
}

void set_source(cairo_t* cr, const Rgba& c)
{
    cairo_set_source_rgba(cr, component(c.r), component(c.g), component(c.b), component(c.a));
}

void add_stop(cairo_pattern_t* gradient, double offset, const Rgba& c)
{
    cairo_pattern_add_color_stop_rgba(gradient, offset, component(c.r), component(c.g), component(c.b),
                                      component(c.a));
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
        set_source(cr, shadow.color);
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
    set_source(cr, shadow.color);
    cairo_mask_surface(cr, mask.get(), 0, 0);
    cairo_restore(cr);
}

void draw_outline(cairo_t* cr, PangoLayout* layout, const Outline& outline)
{
    cairo_save(cr);
    pango_cairo_layout_path(cr, layout);
    set_source(cr, outline.color);
    cairo_set_line_width(cr, 2 * outline.width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_fill(cairo_t* cr, PangoLayout* layout, const TextStyle& style, const TextMetrics& metrics)
{
    detail::PatternPtr gradient;
    if (style.gradient) {
        gradient.reset(cairo_pattern_create_linear(0, 0, 0, std::max(metrics.height, 1.0f)));
        const Rgba& top = style.gradient->top;
        const Rgba& bottom = style.gradient->bottom;
        add_stop(gradient.get(), 0, top);
        add_stop(gradient.get(), 1, bottom);
        cairo_set_source(cr, gradient.get());
    } else {
        set_source(cr, style.color);
    }
    pango_cairo_show_layout(cr, layout);
}

// Cairo keeps premultiplied ARGB in native-endian words; the app's pictures are RGBA bytes.
void argb_words_to_rgba(Image& image)
{
    std::uint8_t* bytes = image.rgba.data();
    const std::size_t size = image.rgba.size();
    for (std::size_t i = 0; i < size; i += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, bytes + i, 4);
        if constexpr (std::endian::native == std::endian::little) {
            word = (word & 0xff00ff00u) | ((word >> 16) & 0xffu) | ((word & 0xffu) << 16);
        } else {
            word = (word << 8) | (word >> 24);
        }
        std::memcpy(bytes + i, &word, 4);
    }
}

}  // namespace

Rendered render(const Fonts& fonts, std::string_view utf8, const TextStyle& style, float pixel_scale)
{
    Rendered result{.image = {}, .metrics = {}, .pixel_scale = pixel_scale};
    const auto layout = detail::make_layout(fonts, utf8, style);
    if (!layout || !std::isfinite(pixel_scale) || pixel_scale <= 0) return result;
    result.metrics = detail::metrics_of(layout.get(), style);
    if (result.metrics.ink.width <= 0 || result.metrics.ink.height <= 0) return result;

    const std::optional<PixelBox> fits = pixel_box(result.metrics, style.size, pixel_scale);
    if (!fits) {
        fmt::print(stderr, "text: a label of {:.0f} x {:.0f} units is too large to draw at scale {}\n",
                   result.metrics.ink.width, result.metrics.ink.height, pixel_scale);
        return result;
    }
    const PixelBox& box = *fits;
    result.image_x = static_cast<float>(box.x0) / pixel_scale;
    result.image_y = static_cast<float>(box.y0) / pixel_scale;
    // Cairo draws straight into the picture's bytes, which four-byte pixels keep at the stride it wants.
    Image image{.width = box.width(), .height = box.height(), .rgba = {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    {
        detail::SurfacePtr surface(cairo_image_surface_create_for_data(
            image.rgba.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
        if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            fmt::print(stderr, "text: cannot draw a label of {} x {} pixels\n", image.width, image.height);
            return result;
        }
        detail::CairoPtr cr(cairo_create(surface.get()));
        place(cr.get(), box, pixel_scale);
        if (style.shadow) draw_shadow(cr.get(), layout.get(), *style.shadow, box, pixel_scale);
        if (style.outline && style.outline->width > 0) draw_outline(cr.get(), layout.get(), *style.outline);
        draw_fill(cr.get(), layout.get(), style, result.metrics);
        cairo_surface_flush(surface.get());
    }
    argb_words_to_rgba(image);
    result.image = std::move(image);
    return result;
}

}  // namespace zr::text
