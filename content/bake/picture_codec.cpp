#include "bake/picture_codec.hpp"

#include "bake/palette.hpp"

#include <png.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <fmt/format.h>

#include <array>
#include <csetjmp>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace zr::bake {
namespace {

constexpr int kPngCompression = 9;  // 6% smaller than level 6 for twice the time: size is the tighter budget
constexpr int kJpegQuality = 90;

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngWriter() : png{png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)}
    {
        if (png) info = png_create_info_struct(png);
    }
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
};

void append_to_string(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void no_flush(png_structp) {}

// What one PNG holds, whichever way it is compressed.
struct PngLayout {
    int width;
    int height;
    int depth;
    int kind;
    const PalettePicture* palette;  // for a palette picture
    const std::vector<png_const_bytep>& rows;
};

// One way to compress: libpng's row filters and zlib's strategy.
struct PngChoice {
    int filters;
    int strategy;
};

// Flat cartoon fills compress best unfiltered, a sixth smaller than with libpng's choice of filter for each
// row; a picture of gradients may not, so both are tried and the smaller kept.
constexpr std::array kWholeChoices{PngChoice{PNG_FILTER_NONE, Z_DEFAULT_STRATEGY},
                                   PngChoice{PNG_ALL_FILTERS, Z_FILTERED}};
constexpr std::array kPaletteChoices{PngChoice{PNG_FILTER_NONE, Z_DEFAULT_STRATEGY},
                                     PngChoice{PNG_ALL_FILTERS, Z_DEFAULT_STRATEGY}};

std::string write_png(const PngLayout& layout, PngChoice choice)
{
    // Everything with a destructor is made before the jump point, which a libpng error returns to.
    std::string out;
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    if (layout.palette) {
        for (const auto& c : layout.palette->colours) {
            colours.push_back({c[0], c[1], c[2]});
            alphas.push_back(c[3]);
        }
        // The transparency chunk may stop at the last colour that is not opaque.
        while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
    }
    PngWriter writer;
    if (!writer.info) throw std::runtime_error("libpng could not start");
    if (setjmp(png_jmpbuf(writer.png))) throw std::runtime_error("libpng failed to write a picture");
    png_set_write_fn(writer.png, &out, append_to_string, no_flush);
    png_set_compression_level(writer.png, kPngCompression);
    png_set_compression_mem_level(writer.png, 9);
    png_set_compression_strategy(writer.png, choice.strategy);
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, choice.filters);
    png_set_IHDR(writer.png, writer.info, png_uint_32(layout.width), png_uint_32(layout.height), layout.depth,
                 layout.kind, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (layout.palette) {
        png_set_PLTE(writer.png, writer.info, colours.data(), int(colours.size()));
        if (!alphas.empty())
            png_set_tRNS(writer.png, writer.info, alphas.data(), int(alphas.size()), nullptr);
    }
    png_write_info(writer.png, writer.info);
    if (layout.depth < 8) png_set_packing(writer.png);
    png_write_image(writer.png, const_cast<png_bytepp>(layout.rows.data()));
    png_write_end(writer.png, nullptr);
    return out;
}

template <std::size_t N>
std::string smallest_png(const PngLayout& layout, const std::array<PngChoice, N>& choices)
{
    std::string best;
    for (const PngChoice choice : choices) {
        std::string bytes = write_png(layout, choice);
        if (best.empty() || bytes.size() < best.size()) best = std::move(bytes);
    }
    return best;
}

struct JpegHandle {
    tjhandle handle;
    explicit JpegHandle(tjhandle h) : handle{h}
    {
        if (!handle) throw std::runtime_error("libjpeg-turbo could not start");
    }
    ~JpegHandle() { tjDestroy(handle); }
    JpegHandle(const JpegHandle&) = delete;
    JpegHandle& operator=(const JpegHandle&) = delete;
};

std::string read_bytes(const std::filesystem::path& file)
{
    std::ifstream in{file, std::ios::binary};
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>{in}, {}};
}

StraightImage read_jpeg(const std::string& bytes, const std::filesystem::path& file)
{
    const JpegHandle jpeg{tjInitDecompress()};
    int width = 0, height = 0, subsampling = 0, colours = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (tjDecompressHeader3(jpeg.handle, data, bytes.size(), &width, &height, &subsampling, &colours) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), tjGetErrorStr2(jpeg.handle)));
    }
    StraightImage image{
        .width = width, .height = height, .rgba = std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    if (tjDecompress2(jpeg.handle, data, bytes.size(), image.rgba.data(), width, 0, height, TJPF_RGBA, 0) !=
        0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), tjGetErrorStr2(jpeg.handle)));
    }
    return image;
}

StraightImage read_png(const std::string& bytes, const std::filesystem::path& file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
    }
    png.format = PNG_FORMAT_RGBA;
    StraightImage image{.width = int(png.width),
                        .height = int(png.height),
                        .rgba = std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
    }
    return image;
}

}  // namespace

std::string encode_png_whole(const StraightImage& image)
{
    std::vector<png_const_bytep> rows(std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) rows[std::size_t(y)] = image.pixel(0, y);
    return smallest_png(PngLayout{.width = image.width,
                                  .height = image.height,
                                  .depth = 8,
                                  .kind = PNG_COLOR_TYPE_RGB_ALPHA,
                                  .palette = nullptr,
                                  .rows = rows},
                        kWholeChoices);
}

std::string encode_png_palette(const PalettePicture& picture)
{
    const std::size_t count = picture.colours.size();
    const int depth = count <= 2 ? 1 : count <= 4 ? 2 : count <= 16 ? 4 : 8;
    std::vector<png_const_bytep> rows(std::size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rows[std::size_t(y)] = picture.indices.data() + std::size_t(y) * picture.width;
    return smallest_png(PngLayout{.width = picture.width,
                                  .height = picture.height,
                                  .depth = depth,
                                  .kind = PNG_COLOR_TYPE_PALETTE,
                                  .palette = &picture,
                                  .rows = rows},
                        kPaletteChoices);
}

std::string encode_png(const StraightImage& image)
{
    if (const std::optional<PalettePicture> palette = to_palette(image)) {
        if (within_tolerance(palette_error(image, *palette))) return encode_png_palette(*palette);
    }
    return encode_png_whole(image);
}

std::string encode_jpeg(const Image& premultiplied, std::uint32_t background)
{
    const std::vector<std::uint8_t> rgb = flatten(premultiplied, background);
    const JpegHandle jpeg{tjInitCompress()};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (tjCompress2(jpeg.handle, rgb.data(), premultiplied.width, 0, premultiplied.height, TJPF_RGB, &buffer,
                    &size, TJSAMP_420, kJpegQuality, TJFLAG_ACCURATEDCT) != 0) {
        if (buffer) tjFree(buffer);
        throw std::runtime_error(fmt::format("JPEG: {}", tjGetErrorStr2(jpeg.handle)));
    }
    std::string out{reinterpret_cast<const char*>(buffer), size};
    tjFree(buffer);
    return out;
}

StraightImage read_picture(const std::filesystem::path& file)
{
    const std::string bytes = read_bytes(file);
    const bool is_jpeg = bytes.size() > 2 && std::uint8_t(bytes[0]) == 0xff && std::uint8_t(bytes[1]) == 0xd8;
    return is_jpeg ? read_jpeg(bytes, file) : read_png(bytes, file);
}

}  // namespace zr::bake
