#include "gfx_fixture.hpp"

#include "platform/gfx/picture_file.hpp"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace zr::gfx::tests {
namespace {

std::filesystem::path scratch(const char* name)
{
    const auto dir = std::filesystem::temp_directory_path() / ("zr-gfx-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

TEST(GfxPictureFile, PngRoundTripKeepsPremultipliedPixels)
{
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
        const bool written = IMG_SaveJPG(surface, path.c_str(), 95) == 0;
        SDL_FreeSurface(surface);
        ASSERT_TRUE(written) << IMG_GetError();
        const auto loaded = load_image(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->width, w);
        EXPECT_EQ(loaded->height, h);
        EXPECT_TRUE(near(at(*loaded, w - 1, h - 1), {200, 40, 90, 255}, 6));
        std::filesystem::remove_all(path.parent_path());
    }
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
    std::ofstream(path) << "no picture";
    EXPECT_FALSE(load_image(path));
    EXPECT_FALSE(load_image(path.parent_path() / "absent.png"));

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
