#include "bake/palette.hpp"

#include <libimagequant.h>
#include <omp.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zr::bake {
namespace {

// Slower than the default by a little, for a palette nearer the picture.
constexpr int kQuantiserSpeed = 3;
// No error diffusion: a flat fill stays flat (and compresses well), and equal pixels, such as a sheet
// frame's extruded edges, map to equal colours.
constexpr float kDithering = 0.0f;

struct AttrFree {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageFree {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultFree {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

int premultiplied(int colour, int alpha)
{
    return (colour * alpha + 127) / 255;
}

// The squared distance of two straight colours once each is premultiplied by its alpha.
int distance(const std::uint8_t* a, const std::array<std::uint8_t, 4>& b)
{
    int sum = (a[3] - b[3]) * (a[3] - b[3]);
    for (std::size_t c = 0; c < 3; ++c) {
        const int d = premultiplied(a[c], a[3]) - premultiplied(b[c], b[3]);
        sum += d * d;
    }
    return sum;
}

// The quantiser may give an opaque pixel a colour that is nearly opaque, or merge a clear pixel into a
// faint one, because it sees no difference; a frame's padding that turned faint would show at its edges,
// and a picture that is no longer quite opaque blends where it need not. Such pixels take the nearest
// colour that is clear or opaque as they were, where the palette has one.
void keep_clear_and_opaque(const StraightImage& image, PalettePicture& picture)
{
    for (std::size_t i = 0; i < picture.indices.size(); ++i) {
        const std::uint8_t* pixel = image.rgba.data() + i * 4;
        const std::uint8_t alpha = pixel[3];
        const std::uint8_t index = picture.indices[i];
        if ((alpha != 0 && alpha != 255) || picture.colours[index][3] == alpha) continue;
        // One nearest colour per pixel, not per index: the pixels that share an index differ.
        int best = -1, best_distance = 0;
        for (std::size_t j = 0; j < picture.colours.size(); ++j) {
            if (picture.colours[j][3] != alpha) continue;
            const int d = distance(pixel, picture.colours[j]);
            if (best < 0 || d < best_distance) best = int(j), best_distance = d;
        }
        if (best >= 0) picture.indices[i] = std::uint8_t(best);
    }
}

}  // namespace

std::optional<PalettePicture> to_palette(const StraightImage& image)
{
    if (image.width < 1 || image.height < 1) return std::nullopt;
    // The quantiser's parallel sums depend on how many threads share them; one thread gives the same
    // palette on every machine. The baker already runs one picture to a thread.
    omp_set_num_threads(1);
    const std::unique_ptr<liq_attr, AttrFree> attr{liq_attr_create()};
    if (!attr || liq_set_speed(attr.get(), kQuantiserSpeed) != LIQ_OK ||
        liq_set_quality(attr.get(), 0, 100) != LIQ_OK)
        return std::nullopt;
    const std::unique_ptr<liq_image, ImageFree> input{
        liq_image_create_rgba(attr.get(), image.rgba.data(), image.width, image.height, 0)};
    if (!input) return std::nullopt;
    liq_result* made = nullptr;
    if (liq_image_quantize(input.get(), attr.get(), &made) != LIQ_OK || !made) return std::nullopt;
    const std::unique_ptr<liq_result, ResultFree> result{made};
    liq_set_dithering_level(result.get(), kDithering);

    PalettePicture out{.width = image.width,
                       .height = image.height,
                       .colours = {},
                       .indices = std::vector<std::uint8_t>(std::size_t(image.width) * image.height)};
    if (liq_write_remapped_image(result.get(), input.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        return std::nullopt;
    // The palette is final only once the picture has been mapped to it.
    const liq_palette* palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        out.colours.push_back({c.r, c.g, c.b, c.a});
    }
    keep_clear_and_opaque(image, out);
    return out;
}

PaletteError palette_error(const StraightImage& original, const PalettePicture& palette)
{
    PaletteError error;
    const int w = original.width, h = original.height;
    const int across = (w + kPatch - 1) / kPatch;
    // Each patch's sum of signed differences, channel by channel.
    std::vector<std::array<long, 4>> patches(std::size_t(across) * ((h + kPatch - 1) / kPatch));
    long total = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* a = original.pixel(x, y);
            const auto& b = palette.colours[palette.indices[std::size_t(y) * w + x]];
            std::array<long, 4>& patch = patches[std::size_t(y / kPatch) * across + x / kPatch];
            for (std::size_t c = 0; c < 4; ++c) {
                const int d = c == 3 ? b[3] - a[3] : premultiplied(b[c], b[3]) - premultiplied(a[c], a[3]);
                error.worst = std::max(error.worst, std::abs(d));
                total += std::abs(d);
                patch[c] += d;
            }
            if ((a[3] == 0 || a[3] == 255) && b[3] != a[3]) error.alpha_kept = false;
        }
    }
    error.mean = double(total) / (4.0 * w * h);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const int px = int(i) % across, py = int(i) / across;
        const double pixels = std::min(kPatch, w - px * kPatch) * std::min(kPatch, h - py * kPatch);
        for (const long sum : patches[i])
            error.worst_patch = std::max(error.worst_patch, std::abs(sum) / pixels);
    }
    return error;
}

bool within_tolerance(const PaletteError& error, const PaletteTolerance& tolerance)
{
    return error.alpha_kept && error.worst <= tolerance.worst && error.mean <= tolerance.mean &&
           error.worst_patch <= tolerance.worst_patch;
}

}  // namespace zr::bake
