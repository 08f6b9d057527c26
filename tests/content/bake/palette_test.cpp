#include "bake_fixture.hpp"

#include "bake/palette.hpp"
#include "bake/pixels.hpp"
#include "bake/stamp.hpp"
#include "kit/raster.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/gfx/shrink.hpp"

#include <cstdlib>
#include <tuple>

namespace zr::bake::testing {
namespace {

constexpr int kPngColourType = 25;  // the byte of the header chunk that holds it
constexpr int kPngBitDepth = 24;
constexpr std::uint8_t kIndexed = 3, kRgba = 6;

std::string svg(int size, const std::string& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(size) + "' height='" +
           std::to_string(size) + "' viewBox='0 0 100 100'>" + body + "</svg>";
}

// A cartoon face: flat fills with dark, anti-aliased outlines on a transparent ground, and a soft
// shadow under it.
std::string cartoon(int size)
{
    return svg(size,
               "<ellipse cx='50' cy='90' rx='30' ry='6' fill='#000' opacity='0.25'/>"
               "<circle cx='50' cy='48' r='36' fill='#f7b6d2' stroke='#6b3f7a' stroke-width='4'/>"
               "<circle cx='37' cy='42' r='7' fill='#2b1d3a'/><circle cx='63' cy='42' r='7' fill='#2b1d3a'/>"
               "<circle cx='35' cy='40' r='2.5' fill='#fff'/><circle cx='61' cy='40' r='2.5' fill='#fff'/>"
               "<path d='M36 60 Q50 72 64 60' fill='none' stroke='#6b3f7a' stroke-width='3' "
               "stroke-linecap='round'/>");
}

// Orange on the left half, clear on the right: two colours, pixel-sharp.
std::string flag(int size)
{
    return svg(size, "<rect width='50' height='100' fill='#ff8800'/>");
}

// A sky at evening: deep blue to pale from top to bottom, with a pink glow fading across it, colours by the
// thousand.
std::string sky(int size)
{
    return svg(size,
               "<defs><linearGradient id='s' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
               "stop-color='#1060d0'/><stop offset='1' stop-color='#f0f8ff'/></linearGradient>"
               "<linearGradient id='h' x1='0' y1='0' x2='1' y2='0'><stop offset='0' stop-color='#ff80c0' "
               "stop-opacity='0.7'/><stop offset='1' stop-color='#ff80c0' stop-opacity='0'/>"
               "</linearGradient></defs><rect width='100' height='100' fill='url(#s)'/>"
               "<rect width='100' height='100' fill='url(#h)'/>");
}

StraightImage drawn(const std::string& drawing, int size)
{
    const Image image = kit::rasterize(drawing, size, size);
    EXPECT_FALSE(image.empty());
    return straighten(image);
}

// The baker's choice: flat fills go to a palette, and the few-coloured with fewer bits; a soft gradient is
// kept whole, because the palette would show it in bands.
TEST_F(BakeTest, FlatFillsGoToAPaletteAndSoftGradientsAreKeptWhole)
{
    const struct {
        const char* name;
        StraightImage picture;
        std::uint8_t kind;
        std::uint8_t depth;
    } cases[] = {
        {"cartoon", drawn(cartoon(160), 160), kIndexed, 8},
        {"two colours", drawn(flag(24), 24), kIndexed, 1},
        {"sky", drawn(sky(256), 256), kRgba, 8},
    };
    for (const auto& c : cases) {
        const std::string png = encode_png(c.picture);
        ASSERT_GT(png.size(), 26u) << c.name;
        EXPECT_EQ(std::uint8_t(png[kPngColourType]), c.kind) << c.name;
        EXPECT_EQ(std::uint8_t(png[kPngBitDepth]), c.depth) << c.name;
        const std::optional<PalettePicture> palette = to_palette(c.picture);
        ASSERT_TRUE(palette) << c.name;
        EXPECT_EQ(within_tolerance(palette_error(c.picture, *palette)), c.kind == kIndexed) << c.name;
    }
    // Whole, the sky's every pixel comes back as it was drawn.
    const StraightImage sky_picture = drawn(sky(256), 256);
    write_atomically(out_ / "sky.png", encode_png(sky_picture));
    EXPECT_EQ(read_picture(out_ / "sky.png").rgba, sky_picture.rgba);
}

// Moving one colour of a flat fill to a neighbouring one is no larger at any pixel than the outlines'
// rounding, yet over a patch it is a visible shift, and the tolerance refuses it.
TEST(PaletteError, AShiftedColourIsRefusedThoughNoPixelIsFarOff)
{
    StraightImage flat{.width = 32, .height = 32, .rgba = std::vector<std::uint8_t>(32 * 32 * 4)};
    for (std::size_t i = 0; i < flat.rgba.size(); i += 4) {
        flat.rgba[i] = 200, flat.rgba[i + 1] = 120, flat.rgba[i + 2] = 40, flat.rgba[i + 3] = 255;
    }
    const PalettePicture exact{.width = 32,
                               .height = 32,
                               .colours = {{200, 120, 40, 255}},
                               .indices = std::vector<std::uint8_t>(32 * 32, 0)};
    PalettePicture shifted = exact;
    shifted.colours[0][2] = std::uint8_t(40 + int(kPaletteTolerance.worst_patch) + 2);
    PalettePicture faint = exact;
    faint.colours[0][3] = 254;
    EXPECT_TRUE(within_tolerance(palette_error(flat, exact)));
    const PaletteError error = palette_error(flat, shifted);
    EXPECT_LT(error.worst, kPaletteTolerance.worst);
    EXPECT_FALSE(within_tolerance(error));
    EXPECT_FALSE(within_tolerance(palette_error(flat, faint)));  // no longer opaque
}

// Crowded with colours, some opaque and some all but opaque, the quantiser merges the two; opaque pixels
// are still given opaque colours, and clear ones clear colours, so that no padding turns faint.
TEST(PalettePictures, OpaqueAndClearPixelsStaySo)
{
    StraightImage crowded{.width = 96, .height = 64, .rgba = std::vector<std::uint8_t>(96 * 64 * 4)};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            std::uint8_t* p = crowded.pixel(x, y);
            p[0] = std::uint8_t(200 + (x % 32)), p[1] = std::uint8_t(190 + y), p[2] = 240;
            p[3] = x < 32 ? 255 : x < 64 ? 252 : (y % 2 ? 0 : 3);
        }
    }
    const std::optional<PalettePicture> palette = to_palette(crowded);
    ASSERT_TRUE(palette);
    int opaque_lost = 0, clear_lost = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            const std::uint8_t alpha = crowded.pixel(x, y)[3];
            const std::uint8_t kept = palette->colours[palette->indices[std::size_t(y) * 96 + x]][3];
            opaque_lost += alpha == 255 && kept != 255;
            clear_lost += alpha == 0 && kept != 0;
        }
    }
    EXPECT_EQ(opaque_lost, 0);
    EXPECT_EQ(clear_lost, 0);
    EXPECT_TRUE(palette_error(crowded, *palette).alpha_kept);
}

// The app reads a palette picture, its transparency included, to the pixels it was drawn with, within
// the tolerance, whole, shrunk as it is read, and a row at a time.
TEST_F(BakeTest, PalettePicturesReadBackAsDrawn)
{
    registry_.add(PictureRecipe{
        .path = "Assets/face.png", .width = 120, .height = 120, .svg = [] { return cartoon(120); }});
    registry_.add(PictureRecipe{.path = "Assets/flag.png",
                                .width = 24,
                                .height = 24,
                                .svg = [] { return flag(24); },
                                .hd_twin = false});
    bake_cleanly();
    for (const auto& [file, drawing, size] :
         {std::tuple{"Assets/face.png", cartoon(120), 120},
          std::tuple{"Assets/face-hd.png", cartoon(240), 240}, std::tuple{"Assets/flag.png", flag(24), 24}}) {
        const std::string bytes = read_bytes(out_ / file);
        ASSERT_EQ(std::uint8_t(bytes[kPngColourType]), kIndexed) << file;
        const Image original = kit::rasterize(drawing, size, size);
        const std::optional<Image> whole = gfx::load_image(out_ / file);
        ASSERT_TRUE(whole) << file;
        ASSERT_EQ(whole->width, size);
        ASSERT_EQ(whole->height, size);
        int worst = 0;
        long total = 0;
        for (std::size_t i = 0; i < original.rgba.size(); ++i) {
            const int d = std::abs(int(whole->rgba[i]) - int(original.rgba[i]));
            worst = std::max(worst, d);
            total += d;
        }
        EXPECT_LE(worst, kPaletteTolerance.worst) << file;
        EXPECT_LE(double(total) / double(original.rgba.size()), kPaletteTolerance.mean) << file;
        // Clear stays clear: the ground around the face, the flag's empty half.
        EXPECT_EQ(whole->pixel(size - 1, 0)[3], 0) << file;

        const PixelSize half{size / 2, size / 3};
        const std::optional<Image> shrunk = gfx::load_image(out_ / file, half);
        ASSERT_TRUE(shrunk) << file;
        EXPECT_EQ(shrunk->rgba, gfx::shrink(*whole, half.width, half.height).rgba) << file;
        std::vector<std::uint8_t> rows;
        EXPECT_EQ(gfx::read_picture_rows(
                      out_ / file, [&](int w, int h) { return w == size && h == size; },
                      [&](const std::uint8_t* row) { rows.insert(rows.end(), row, row + size * 4); }),
                  gfx::RowRead::done)
            << file;
        EXPECT_EQ(rows, whole->rgba) << file;
    }
}

}  // namespace
}  // namespace zr::bake::testing
