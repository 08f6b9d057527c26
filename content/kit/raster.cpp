/*
 * Turns SVG text into pixels in three steps: librsvg parses it, cairo receives the drawing on an
 * off-screen surface, and the result is copied into an Image with its channels reordered. A
 * failure in either librsvg step ends the work early with an empty Image.
 */
#include "kit/raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

namespace zr::kit {
namespace {

// These deleters let unique_ptr release the C objects on every return path.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

}  // namespace

Image rasterize(std::string_view svg, int width, int height, std::string* error)
{
    // GLib needs this to be null before each call that may set it; it still is when rendering
    // starts, since a failed parse has already returned.
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle{rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), static_cast<gsize>(svg.size()), &failure)};
    if (!handle) {
        // The message is copied before g_error_free releases it. On success the caller's string is
        // left untouched.
        if (error) *error = failure ? failure->message : "unreadable SVG";
        if (failure) g_error_free(failure);
        return {};
    }
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    std::unique_ptr<cairo_t, CairoDeleter> cairo{cairo_create(surface.get())};
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &failure)) {
        if (error) *error = failure ? failure->message : "SVG did not render";
        if (failure) g_error_free(failure);
        return {};
    }
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied ARGB in native byte order; the app's pictures are premultiplied RGBA bytes.
    Image image{
        .width = width, .height = height, .rgba = std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    // The stride is in bytes and may exceed width * 4, so rows are found by it.
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            std::uint8_t* out = image.pixel(x, y);
            // Shifts work on the number, not its bytes, so either byte order gives the same
            // result: 0x80402010 becomes 40, 20, 10, 80 in hex.
            out[0] = std::uint8_t(argb >> 16);
            out[1] = std::uint8_t(argb >> 8);
            out[2] = std::uint8_t(argb);
            out[3] = std::uint8_t(argb >> 24);
        }
    }
    return image;
}

}  // namespace zr::kit
