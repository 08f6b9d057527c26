#include "gfx_fixture.hpp"

#include "platform/gfx/picture_file.hpp"

#include <SDL2/SDL_image.h>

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
    const auto size = png_size(path);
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
