/*
 * Blends and shrinks pictures on the CPU and packs them as PNG bytes. draw_over and halved can
 * treat colour and alpha with the same arithmetic because the pixels are premultiplied. encode_png
 * has to leave that form: it drops the alpha channel when every pixel is opaque, and otherwise
 * converts a copy to straight alpha before libpng sees it.
 */
#include "platform/display/compose.hpp"

#include "platform/gfx/picture_file.hpp"

#include <algorithm>
#include <png.h>

namespace zr {

void draw_over(Image& base, const Image& top, int x, int y, float scale)
{
    if (base.empty() || top.empty() || scale <= 0) return;
    // The drawn size is cut down to whole pixels: a width of 5 at scale 0.5 covers 2 columns.
    const int w = static_cast<int>(static_cast<float>(top.width) * scale);
    const int h = static_cast<int>(static_cast<float>(top.height) * scale);
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Clipping once here keeps the loops inside `base`. With x = -3 and w = 10 the columns 0 to 6
    // are drawn, starting from column 3 of the scaled picture.
    const int x1 = std::min(base.width, x + w), y1 = std::min(base.height, y + h);
    for (int py = y0; py < y1; ++py) {
        // Goes back from the target row to the source row: at scale 2, the sixth row (5) reads row
        // 2. The min guards against rounding past the last row.
        const int sy = std::min(top.height - 1, static_cast<int>(static_cast<float>(py - y) / scale));
        for (int px = x0; px < x1; ++px) {
            const int sx = std::min(top.width - 1, static_cast<int>(static_cast<float>(px - x) / scale));
            const std::uint8_t* s = top.pixel(sx, sy);
            std::uint8_t* d = base.pixel(px, py);
            // `keep` is the share of the base that shows through, and 127 rounds to nearest. With
            // s = 100, alpha 128 and d = 200 the result is 100 + 100 = 200. The sum fits a byte as
            // long as no colour exceeds its alpha.
            const unsigned keep = 255u - s[3];
            for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(s[c] + (d[c] * keep + 127) / 255);
        }
    }
}

Image halved(const Image& image)
{
    // A side of 1 stays 1, and an odd side loses its last line: 5 becomes 2. The image must have
    // at least one pixel.
    Image out{.width = std::max(1, image.width / 2), .height = std::max(1, image.height / 2), .rgba = {}};
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        // Takes effect only for a side of 1, where the single row is counted twice.
        const int y2 = std::min(image.height - 1, 2 * y + 1);
        for (int x = 0; x < out.width; ++x) {
            const int x2 = std::min(image.width - 1, 2 * x + 1);
            const std::uint8_t* a = image.pixel(2 * x, 2 * y);
            const std::uint8_t* b = image.pixel(x2, 2 * y);
            const std::uint8_t* c = image.pixel(2 * x, y2);
            const std::uint8_t* d = image.pixel(x2, y2);
            std::uint8_t* o = out.pixel(x, y);
            for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    return out;
}

std::optional<std::string> encode_png(const Image& image)
{
    if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        return std::nullopt;
    }
    bool opaque = true;
    for (std::size_t i = 3; i < image.rgba.size() && opaque; i += 4) opaque = image.rgba[i] == 255;
    std::vector<std::uint8_t> rows;
    int channels = 4;
    if (opaque) {
        channels = 3;
        rows.resize(static_cast<std::size_t>(image.width) * image.height * 3);
        // At alpha 255 premultiplied and straight colours are the same, so the bytes are copied as
        // they are.
        for (std::size_t p = 0, q = 0; p < image.rgba.size(); p += 4, q += 3) {
            rows[q] = image.rgba[p], rows[q + 1] = image.rgba[p + 1], rows[q + 2] = image.rgba[p + 2];
        }
    } else {
        // unpremultiply changes its argument, so it gets a copy and the caller's image stays as it
        // was.
        Image straight = image;
        gfx::unpremultiply(straight);
        rows = std::move(straight.rgba);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = 0;
    const png_int_32 stride = image.width * channels;
    // With no buffer, libpng only reports the size needed; the second call does the writing.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rows.data(), stride, nullptr) || size == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    const bool written =
        png_image_write_to_memory(&png, bytes.data(), &size, 0, rows.data(), stride, nullptr) != 0;
    png_image_free(&png);
    if (!written) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

}  // namespace zr
