/*
 * Shares the open fonts between text tests and gives them tools to judge a rendered picture.
 * TextTest opens the fonts before a suite's first test and decides in SetUp whether each test may
 * run. The ink helpers turn a picture's alpha into a number to compare, while Canvas and write_png
 * turn pictures into a file to look at: draw onto a Canvas, then pass its image to write_png.
 */
#pragma once

#include "platform/image.hpp"
#include "platform/text/fonts.hpp"
#include "platform/text/render.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zr::text::tests {

inline std::filesystem::path fonts_dir()
{
    return std::filesystem::path(ZIROZA_BUILD_DIR) / "fonts";
}

// Opens the app's fonts once for a whole suite; the build copies them into the build folder.
class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // fonts_ is shared by the suites built on this fixture, so a later suite finds it filled
        // and does not open the files again.
        if (!fonts_) fonts_ = Fonts::open(fonts_dir());
    }
    void SetUp() override
    {
        // This check comes first so that a missing folder skips the test, while a folder whose
        // fonts do not open fails it.
        if (!std::filesystem::exists(fonts_dir())) GTEST_SKIP() << "the build has copied no fonts folder";
        ASSERT_TRUE(fonts_) << "the fonts in " << fonts_dir() << " did not open";
    }
    // Needs no check of its own: GoogleTest does not run a test's body once SetUp has skipped or
    // failed an ASSERT.
    const Fonts& fonts() const { return *fonts_; }

    static inline std::optional<Fonts> fonts_;
};

inline std::uint64_t total_alpha(const Image& image)
{
    std::uint64_t sum = 0;
    // Alpha is the last of a pixel's four bytes, hence the start at 3 and the stride of 4.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) sum += image.rgba[i];
    return sum;
}

// Where the ink's weight lies across the picture, from 0 (left edge) to 1 (right edge).
inline double ink_centre_x(const Image& image)
{
    double weighted = 0, sum = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double alpha = image.pixel(x, y)[3];
            // The half takes the middle of the pixel: a lone inked pixel at x = 0 in a picture 4
            // wide gives 0.5 / 4 = 0.125.
            weighted += alpha * (x + 0.5);
            sum += alpha;
        }
    }
    // A picture without ink reads as centred, which also avoids dividing by zero.
    return sum > 0 ? weighted / sum / image.width : 0.5;
}

// Lays premultiplied pictures over an opaque canvas, for looking at the output.
struct Canvas {
    Image image;
    Canvas(int width, int height, std::array<std::uint8_t, 3> paper)
        : image{.width = width, .height = height, .rgba = {}}
    {
        image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = paper[0], image.rgba[i + 1] = paper[1], image.rgba[i + 2] = paper[2];
            image.rgba[i + 3] = 255;
        }
    }
    void draw(const Image& picture, int left, int top)
    {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (left + x < 0 || top + y < 0 || left + x >= image.width || top + y >= image.height)
                    continue;
                const std::uint8_t* in = picture.pixel(x, y);
                std::uint8_t* out = image.pixel(left + x, top + y);
                // Premultiplied "over": colour 100 at alpha 128 on paper 250 gives 100 + 250 * 127
                // / 255 = 224. With straight alpha the sum could pass 255 and wrap. The canvas's
                // own alpha is left at 255, so it stays opaque, as write_png needs: PNG stores
                // straight alpha.
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<std::uint8_t>(in[c] + out[c] * (255 - in[3]) / 255);
            }
        }
    }
};

// An opaque picture as a PNG of stored (uncompressed) deflate blocks: enough to look at test output.
inline bool write_png(const Image& image, const std::filesystem::path& path)
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // The reflected CRC-32 that PNG uses, worked out once for each byte value.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    const auto be32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        // The length counts the data alone, while the CRC below covers the four-letter type as
        // well.
        be32(file, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        std::uint32_t crc = 0xffffffffu;
        for (std::uint8_t byte : body) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
        file.insert(file.end(), body.begin(), body.end());
        be32(file, crc ^ 0xffffffffu);
    };
    std::vector<std::uint8_t> header;
    be32(header, static_cast<std::uint32_t>(image.width));
    be32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk("IHDR", header);

    std::vector<std::uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        // Each row starts with a filter byte; 0 means the pixels are stored as they are.
        raw.push_back(0);
        raw.insert(raw.end(), image.pixel(0, y), image.pixel(0, y) + image.width * 4);
    }
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    // Adler-32 of the unpacked bytes. b must add the a that has just been updated, and taking the
    // remainder each time keeps both sums small.
    for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, with
    // the last one flagged 1. The test for at == 0 gives empty data its one final block.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
        zlib.push_back(at + size >= raw.size() ? 1 : 0);
        // Length and complement go low byte first, unlike the big-endian checksum that ends the
        // stream.
        zlib.insert(zlib.end(), {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                                 static_cast<std::uint8_t>(~size), static_cast<std::uint8_t>(~size >> 8)});
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    }
    be32(zlib, (b << 16) | a);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // False if the file could not be opened, for example because its folder does not exist.
    return static_cast<bool>(out);
}

}  // namespace zr::text::tests
