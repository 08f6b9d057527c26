#include "platform/display/picture_data.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/gfx/shrink.hpp"
#include "platform/gfx/texture.hpp"
#include "platform/gfx/window.hpp"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace zr;

namespace {

// A cache over a folder of real PNG files, counting what it decodes and what it reports missing.
struct PictureCacheTest : ::testing::Test {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zr-pictures-" + std::to_string(::getpid()));
    int decoded = 0;
    std::vector<std::string> missing;
    bool damaged = false;  // the decoder fails past the header, as a file spoilt inside would
    float gpu_share = 1, twin_scale = 2;
    PixelSize asked{-1, -1};  // what the decoder was last asked for
    int streamed = 0;         // files read a row at a time
    PictureCache cache{
        [this](const std::string& path) -> std::optional<PictureFile> {
            const auto file = folder / path;
            if (!std::filesystem::exists(file)) return std::nullopt;
            return PictureFile{.file = file, .twin_scale = twin_scale, .gpu_share = gpu_share};
        },
        [this](const std::filesystem::path& file, PixelSize at_least) -> std::optional<Image> {
            ++decoded;
            asked = at_least;
            return damaged ? std::nullopt : gfx::load_image(file, at_least);
        },
        [this](const std::string& path) { missing.push_back(path); },
        [](const std::filesystem::path& file) { return gfx::png_size(file); },
        [this](const std::filesystem::path& file, const gfx::RowBegin& begin, const gfx::RowTake& take) {
            ++streamed;
            return gfx::read_picture_rows(file, begin, take);
        }};

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string& name, int w, int h)
    {
        Image image{.width = w, .height = h, .rgba = std::vector<std::uint8_t>(w * h * 4, 255)};
        ASSERT_TRUE(gfx::save_png(image, folder / name));
    }
};

TEST_F(PictureCacheTest, APictureIsDecodedOnlyWhenItsPixelsAreFirstNeeded)
{
    write("card.png", 8, 6);
    const PictureRef card = cache.picture("card.png");
    ASSERT_TRUE(card);
    EXPECT_EQ(decoded, 0);
    EXPECT_FLOAT_EQ(card->width(), 4);  // its size is known from the header, in content units
    EXPECT_FLOAT_EQ(card->height(), 3);
    EXPECT_EQ(card->pixels().width, 8);
    EXPECT_EQ(card->pixels().rgba.size(), 8u * 6 * 4);
    EXPECT_EQ(cache.picture("card.png"), card);
    EXPECT_EQ(decoded, 1);
    EXPECT_TRUE(missing.empty());
}

TEST_F(PictureCacheTest, AFileFoundDamagedWhenReadIsReportedOnceAndShowsNothing)
{
    write("torn.png", 4, 4);
    damaged = true;
    const PictureRef torn = cache.picture("torn.png");
    ASSERT_TRUE(torn);
    EXPECT_TRUE(torn->pixels().empty());
    EXPECT_TRUE(torn->pixels().empty());
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(missing, std::vector<std::string>{"torn.png"});

    // A file whose end is missing is not trusted to be read later: it is decoded, and refused, at once.
    std::ofstream(folder / "text.png") << "words";
    EXPECT_FALSE(cache.picture("text.png"));
    EXPECT_EQ(missing.back(), "text.png");
}

// A twin's sheet is shrunk no further than the borders of its frames allow, and keeps its size in content
// units, which its frames are given in.
TEST_F(PictureCacheTest, ADenseTwinKeepsItsShareOnTheGpuAndASheetShrinksOnlyAsFarAsItsBordersAllow)
{
    auto window = gfx::Window::create({.title = "pictures", .width = 16, .height = 16, .headless = true});
    if (!window) GTEST_SKIP() << "no OpenGL ES here: " << window.error();
    write("wide.png", 40, 20);
    for (const char* name : {"sheet-a", "sheet-b", "sheet-c", "sheet-d"}) {
        write(std::string(name) + ".png", 40, 20);
        std::ofstream(folder / (std::string(name) + ".json"))
            << R"({"frames": [{"name": "a", "x": 0, "y": 0, "w": 10, "h": 10}]})";
    }
    gpu_share = 0.5f;
    const PictureRef wide = cache.picture("wide.png");
    const SheetRef far = cache.sheet("sheet-a.png");
    ASSERT_TRUE(wide && far);
    EXPECT_EQ(wide->texture().width(), 20);
    EXPECT_EQ(wide->texture().height(), 10);
    EXPECT_FLOAT_EQ(wide->width(), 20);  // its size in content units is that of the file
    EXPECT_TRUE(wide->pixels().empty()) << "the memory copy goes once the GPU holds it";
    EXPECT_EQ(far->picture->texture().width(), 30) << "shrunk to the least share a sheet takes";
    EXPECT_EQ(far->picture->texture().height(), 15);
    EXPECT_FLOAT_EQ(far->picture->width(), 20);
    EXPECT_EQ(cache.picture("wide.png", true)->texture().width(), 40) << "a repeating fill is kept whole";

    gpu_share = 0.8f;
    EXPECT_EQ(cache.sheet("sheet-b.png")->picture->texture().width(), 32) << "a share above it stands";
    gpu_share = 1;
    EXPECT_EQ(cache.sheet("sheet-c.png")->picture->texture().width(), 40);
    gpu_share = 0.8f, twin_scale = 1;
    EXPECT_EQ(cache.sheet("sheet-d.png")->picture->texture().width(), 40)
        << "a plain sheet's borders are too narrow to shrink it";
    EXPECT_EQ(decoded, 0) << "every one was read a row at a time";
    EXPECT_EQ(streamed, 6);
}

// The pixels of a texture, read back through a framebuffer.
Image texture_pixels(const gfx::Texture& texture)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.gl_name(), 0);
    Image image{.width = texture.width(), .height = texture.height()};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

// A picture goes to the GPU a band of rows at a time, shrunk on the way when the GPU takes a share of it,
// never decoded into memory first; a file cut short is reported once and shows nothing; the memory copy
// asked for before any drawing still comes from the decoder.
TEST_F(PictureCacheTest, APictureIsReadStraightIntoItsTextureShrunkOnTheWayIfNeeded)
{
    auto window = gfx::Window::create({.title = "pictures", .width = 16, .height = 16, .headless = true});
    if (!window) GTEST_SKIP() << "no OpenGL ES here: " << window.error();
    Image stripes{.width = 3, .height = 150};  // more rows than a band
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c)
                stripes.rgba.push_back(c == 3 ? 255 : static_cast<std::uint8_t>(y + x * c));
    struct Case {
        const char* name;
        float share;
        Image expected;
    };
    const Case cases[] = {{"stripes.png", 1, stripes}, {"narrow.png", 0.4f, gfx::shrink(stripes, 1, 60)}};
    int read = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(gfx::save_png(stripes, folder / c.name));
        gpu_share = c.share;
        const PictureRef picture = cache.picture(c.name);
        ASSERT_TRUE(picture);
        const gfx::Texture& texture = picture->texture();
        EXPECT_EQ(decoded, 0) << c.name;
        EXPECT_EQ(streamed, ++read) << c.name;
        ASSERT_EQ(texture.width(), c.expected.width) << c.name;
        ASSERT_EQ(texture.height(), c.expected.height) << c.name;
        EXPECT_EQ(texture_pixels(texture).rgba, c.expected.rgba) << c.name;
    }
    gpu_share = 1;

    write("torn.png", 40, 40);
    std::filesystem::resize_file(folder / "torn.png", std::filesystem::file_size(folder / "torn.png") / 2);
    std::ofstream(folder / "torn.png", std::ios::app).write("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    const PictureRef torn = cache.picture("torn.png");
    ASSERT_TRUE(torn);
    EXPECT_EQ(torn->texture().width(), 1);
    EXPECT_EQ(missing, std::vector<std::string>{"torn.png"});

    write("card.png", 8, 6);
    EXPECT_EQ(cache.picture("card.png")->pixels().width, 8);
    EXPECT_EQ(decoded, 1);
}

}  // namespace
