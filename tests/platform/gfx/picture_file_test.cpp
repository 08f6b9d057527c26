/*
 * Writes small PNG and JPEG files, reads them back through the loaders and compares pixels, sizes
 * and failures. PNGs come from save_png and JPEGs from SDL_image, which also serves as the second
 * opinion on decoding. Damaged input is made by cutting bytes off a good file or by writing plain
 * text under a picture's name. Each test works in the scratch folder and removes the whole folder
 * when it reaches its end, so no test may count on a file from another.
 */
#include "gfx_fixture.hpp"

#include "platform/gfx/picture_file.hpp"
#include "platform/gfx/shrink.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace zr::gfx::tests {
namespace {

// Only the folder is made here, not the file. The process id in its name keeps two runs at the
// same time apart, and create_directories accepts a folder that already exists, so a test can call
// this for several names or again after removing the folder.
std::filesystem::path scratch(const char* name)
{
    const auto dir = std::filesystem::temp_directory_path() / ("zr-gfx-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(GfxPictureFile, PngRoundTripKeepsPremultipliedPixels)
{
    // Each colour channel stays at or below its alpha, as premultiplied pixels must. PNG is
    // defined with straight alpha, so a round trip divides and multiplies again: 0x20 at alpha
    // 0x80 becomes 64 and comes back as 32. Rounding is why the comparison allows a difference of
    // 1.
    const Image original =
        picture(3, 2, {0xff0000ff, 0x00800080, 0x00000000, 0x20406080, 0xffffffff, 0x01010102});
    const auto path = scratch("round.png");
    ASSERT_TRUE(save_png(original, path));
    const auto loaded = load_image(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width, 3);
    ASSERT_EQ(loaded->height, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(near(at(*loaded, x, y), at(original, x, y), 1)) << x << ", " << y;
    }
    std::filesystem::remove_all(path.parent_path());
}

TEST(GfxPictureFile, JpegLoadsOpaque)
{
    // Whole blocks of the codec and a size that ends part way through one.
    for (const auto& [w, h] : {std::pair{8, 8}, std::pair{21, 5}}) {
        const auto path = scratch("photo.jpg");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
        // The result is kept until the surface is freed, because a failing ASSERT returns from the
        // test at once.
        const bool written = IMG_SaveJPG(surface, path.c_str(), 95) == 0;
        SDL_FreeSurface(surface);
        ASSERT_TRUE(written) << IMG_GetError();
        const auto loaded = load_image(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->width, w);
        EXPECT_EQ(loaded->height, h);
        // The last pixel lies in the part-filled block when the size is 21 by 5: column 20 belongs
        // to the block of columns 16 to 23. JPEG is lossy, hence the tolerance of 6.
        EXPECT_TRUE(near(at(*loaded, w - 1, h - 1), {200, 40, 90, 255}, 6));
        std::filesystem::remove_all(path.parent_path());
    }
}

// Asked for only part of its size, a JPEG comes at the smallest reduction that still covers it; asked for
// nothing or for its whole size, it comes whole.
TEST(GfxPictureFile, AJpegWantedSmallerIsDecodedNoLargerThanNeeded)
{
    const auto jpeg = scratch("reduced.jpg");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 220, 255));
    const bool written = IMG_SaveJPG(surface, jpeg.c_str(), 95) == 0;
    SDL_FreeSurface(surface);
    ASSERT_TRUE(written) << IMG_GetError();
    const auto png = scratch("whole.png");
    ASSERT_TRUE(save_png(picture(4, 2,
                                 {0xff0000ff, 0xff0000ff, 0xff0000ff, 0xff0000ff, 0xff0000ff, 0xff0000ff,
                                  0xff0000ff, 0xff0000ff}),
                         png));

    struct Case {
        PixelSize at_least;
        int width, height;
    };
    // The expected sizes are eighths of 64 by 32. A width of 30 fits in 4/8 (32), while 33 needs
    // 5/8 (40) because 32 would fall short. {1, 1} stops at the smallest step, 1/8, and {100, 1}
    // gets the whole picture, since loading never enlarges it.
    for (const Case& c :
         {Case{{0, 0}, 64, 32}, Case{{64, 32}, 64, 32}, Case{{30, 10}, 32, 16}, Case{{33, 4}, 40, 20},
          Case{{8, 4}, 8, 4}, Case{{1, 1}, 8, 4}, Case{{100, 1}, 64, 32}}) {
        const auto loaded = load_image(jpeg, c.at_least);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->width, c.width) << c.at_least.width << "x" << c.at_least.height;
        EXPECT_EQ(loaded->height, c.height) << c.at_least.width << "x" << c.at_least.height;
        EXPECT_TRUE(near(at(*loaded, loaded->width / 2, loaded->height / 2), {30, 160, 220, 255}, 6));
    }
    std::filesystem::remove_all(jpeg.parent_path());
}

// A PNG wanted smaller is shrunk as it is read, to the very pixels that shrinking the whole would give,
// transparency included; one cut short gives nothing; one wanted at its own size or larger comes whole.
TEST(GfxPictureFile, APngWantedSmallerIsShrunkAsItIsRead)
{
    Image original{.width = 37, .height = 23};
    original.rgba.resize(37 * 23 * 4);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            std::uint8_t* p = original.pixel(x, y);
            // Alpha reaches 60 + 36 * 5 = 240 at most, so it fits a byte, and every third diagonal
            // is fully clear. The min below holds each colour at or under alpha, keeping the
            // pixels validly premultiplied.
            p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 60 + x * 5);
            p[0] = static_cast<std::uint8_t>(std::min<int>(p[3], y * 11));
            p[1] = static_cast<std::uint8_t>(std::min<int>(p[3], 255 - x * 6));
            p[2] = static_cast<std::uint8_t>(std::min<int>(p[3], (x * y) % 256));
        }
    const auto path = scratch("shrunk.png");
    ASSERT_TRUE(save_png(original, path));
    // The reference is the file loaded whole, not `original`, so any rounding from saving is the
    // same on both sides and the shrunk pixels can be compared exactly.
    const auto whole = load_image(path);
    ASSERT_TRUE(whole);
    for (const PixelSize size : {PixelSize{20, 11}, PixelSize{37, 5}, PixelSize{1, 1}}) {
        const auto shrunk = load_image(path, size);
        ASSERT_TRUE(shrunk);
        const Image expected = shrink(*whole, size.width, size.height);
        EXPECT_EQ(shrunk->width, size.width);
        EXPECT_EQ(shrunk->height, size.height);
        EXPECT_EQ(shrunk->rgba, expected.rgba) << size.width << "x" << size.height;
    }
    // {40, 10} asks for more width than there is, so the picture comes whole although 10 rows
    // would be fewer; {37, 5} above matches the width exactly and is still shrunk.
    for (const PixelSize size : {PixelSize{37, 23}, PixelSize{40, 10}}) {
        const auto same = load_image(path, size);
        ASSERT_TRUE(same);
        EXPECT_EQ(same->rgba, whole->rgba);
    }
    // Read a row at a time, the same pixels as the whole; turned down, no row comes; a missing file is
    // damaged.
    std::vector<std::uint8_t> rows;
    int told = 0;
    // The size callback comes first and its answer decides whether rows follow. It stores 37 * 23
    // = 851 in `told` and returns true because that is above 0.
    EXPECT_EQ(read_picture_rows(
                  path, [&](int w, int h) { return (told = w * h) > 0; },
                  [&](const std::uint8_t* row) { rows.insert(rows.end(), row, row + 37 * 4); }),
              RowRead::done);
    EXPECT_EQ(told, 37 * 23);
    EXPECT_EQ(rows, whole->rgba);
    const auto nothing = [](const std::uint8_t*) { ADD_FAILURE() << "no row was to come"; };
    EXPECT_EQ(read_picture_rows(
                  path, [](int, int) { return false; }, nothing),
              RowRead::declined);
    EXPECT_EQ(read_picture_rows(
                  path.parent_path() / "absent.png", [](int, int) { return true; }, nothing),
              RowRead::damaged);

    // The closing IEND chunk of a PNG takes 12 bytes, so removing 40 reaches into what stands
    // before it. The row callback below accepts rows, since some may be readable ahead of the
    // break.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 40);
    EXPECT_FALSE(load_image(path, {20, 11}));
    EXPECT_EQ(read_picture_rows(
                  path, [](int, int) { return true; }, [](const std::uint8_t*) {}),
              RowRead::damaged);
    std::filesystem::remove_all(path.parent_path());
}

// Our own decoder gives the very pixels the general loader gives; a file cut off is neither measured nor
// read.
TEST(GfxPictureFile, JpegDecodesAsTheGeneralLoaderDoes)
{
    const auto path = scratch("stripes.jpg");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x) {
            // Rows are stepped by pitch, as a surface may pad them. The ramps peak at 36 * 7 = 252
            // and 20 * 12 = 240, within a byte, and blue flips every 4 pixels to give hard edges
            // where decoders could disagree.
            std::uint8_t* p = pixels + y * surface->pitch + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 12);
            p[2] = (x / 4 + y / 4) % 2 ? 230 : 20, p[3] = 255;
        }
    const bool written = IMG_SaveJPG(surface, path.c_str(), 90) == 0;
    SDL_FreeSurface(surface);
    ASSERT_TRUE(written) << IMG_GetError();

    const auto ours = load_image(path);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load picks the surface format itself, so it is brought to RGBA byte order before bytes
    // are compared.
    SDL_Surface* general = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(ours);
    ASSERT_NE(general, nullptr);
    ASSERT_EQ(ours->width, 37);
    ASSERT_EQ(ours->height, 21);
    int differ = 0;
    for (int y = 0; y < 21; ++y)
        differ += std::memcmp(ours->pixel(0, y),
                              static_cast<std::uint8_t*>(general->pixels) + y * general->pitch, 37 * 4) != 0;
    SDL_FreeSurface(general);
    EXPECT_EQ(differ, 0);

    const auto size = picture_size(path);  // from the header, as for a PNG
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 37);
    EXPECT_EQ(size->height, 21);

    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    EXPECT_FALSE(picture_size(path));
    EXPECT_FALSE(load_image(path));
    std::filesystem::remove_all(path.parent_path());
}

TEST(GfxPictureFile, FailuresLeaveNothingBehind)
{
    const auto path = scratch("broken.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(path) << "no picture";
    EXPECT_FALSE(load_image(path));
    EXPECT_FALSE(load_image(path.parent_path() / "absent.png"));

    // A failed save must neither create the missing folder nor, for a picture without pixels,
    // leave an empty file.
    const auto nowhere = path.parent_path() / "no-such-folder" / "x.png";
    EXPECT_FALSE(save_png(picture(1, 1, {0xffffffff}), nowhere));
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
    EXPECT_FALSE(save_png(Image{}, path.parent_path() / "empty.png"));
    EXPECT_FALSE(std::filesystem::exists(path.parent_path() / "empty.png"));
    std::filesystem::remove_all(path.parent_path());
}

TEST(GfxPictureFile, SizeComesFromTheHeaderOfAWholePngOnly)
{
    const auto path = scratch("sized.png");
    Image wide{.width = 5, .height = 3, .rgba = std::vector<std::uint8_t>(5 * 3 * 4, 200)};
    ASSERT_TRUE(save_png(wide, path));
    const auto size = picture_size(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 5);
    EXPECT_EQ(size->height, 3);

    // Cut short, as a copy that stopped half-way: its header is whole, its end is not.
    const auto cut = scratch("cut.png");
    std::filesystem::copy_file(path, cut);
    // Eight bytes are the type and checksum of the 12-byte IEND chunk, so only its length field
    // remains. Width and height at the front are untouched; the refusal comes from the missing
    // end.
    std::filesystem::resize_file(cut, std::filesystem::file_size(path) - 8);
    EXPECT_FALSE(png_size(cut));
    const auto text = scratch("text.png");
    std::ofstream(text) << "no picture at all, only words";
    EXPECT_FALSE(png_size(text));
    EXPECT_FALSE(png_size(scratch("absent.png")));
    std::filesystem::remove_all(path.parent_path());
}

TEST_F(GfxTest, ASnapshotSavesAsTheSamePicture)
{
    open_target({0, 0, 0, 0});
    renderer_->draw(quad(0, 0, 8, 16, {0.2f, 0.6f, 1.0f, 0.5f}).command());
    // Read while the target is still open: after pop_target, read_pixels would read what lies
    // beneath it.
    const Image drawn = shot();
    renderer_->pop_target();
    const auto path = scratch("snapshot.png");
    ASSERT_TRUE(save_png(drawn, path));
    const auto loaded = load_image(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(near(at(*loaded, 2, 2), at(drawn, 2, 2), 2));
    EXPECT_EQ(at(*loaded, 12, 2)[3], 0);
    std::filesystem::remove_all(path.parent_path());
}

}  // namespace
}  // namespace zr::gfx::tests
