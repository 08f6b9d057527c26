#include "platform/gfx/picture_file.hpp"

#include "platform/gfx/shrink.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

namespace zr::gfx {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

namespace {

void premultiply_pixels(std::uint8_t* p, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        // Most pixels of a picture are opaque, which leaves them as they are.
        const unsigned a = p[3];
        if (a == 255) continue;
        p[0] = static_cast<std::uint8_t>((p[0] * a + 127) / 255);
        p[1] = static_cast<std::uint8_t>((p[1] * a + 127) / 255);
        p[2] = static_cast<std::uint8_t>((p[2] * a + 127) / 255);
    }
}

}  // namespace

void premultiply(Image& image)
{
    premultiply_pixels(image.rgba.data(), image.rgba.size() / 4);
}

void unpremultiply(Image& image)
{
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const unsigned a = image.rgba[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            const unsigned v = a == 0 ? 0 : (image.rgba[i + c] * 255 + a / 2) / a;
            image.rgba[i + c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
        }
    }
}

namespace {

// Reads a PNG's rows top to bottom as premultiplied 8-bit RGBA, telling `begin` the size first: `declined`
// for a file whose rows do not come in order (interlaced) or that `begin` turns down, before any row.
RowRead read_png_rows(const std::filesystem::path& path, const RowBegin& begin, const RowTake& take)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return RowRead::damaged;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Made before the jump point below, so that a damaged file's jump back skips no constructor; what it
    // finds is read from memory, not from a register the jump would have restored.
    std::vector<std::uint8_t> row;
    volatile RowRead result = RowRead::damaged;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
        const int depth = png_get_bit_depth(png, info), kind = png_get_color_type(png, info);
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE ||
            !begin(static_cast<int>(width), static_cast<int>(height))) {
            result = RowRead::declined;
        } else {
            // Whatever the file holds, 8-bit RGBA comes out.
            if (kind == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
            if (kind == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
            const bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
            if (transparent) png_set_tRNS_to_alpha(png);
            if (depth == 16) png_set_strip_16(png);
            if (kind == PNG_COLOR_TYPE_GRAY || kind == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
            if (!(kind & PNG_COLOR_MASK_ALPHA) && !transparent) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) == static_cast<std::size_t>(width) * 4) {
                row.resize(static_cast<std::size_t>(width) * 4);
                for (png_uint_32 y = 0; y < height; ++y) {
                    png_read_row(png, row.data(), nullptr);
                    premultiply_pixels(row.data(), width);
                    take(row.data());
                }
                result = RowRead::done;
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return result;
}

// A PNG shrunk to `size` as its rows are read, so that its pixels are never held whole: a large background
// shown at a fraction of its size needs no more than its shrunk copy. Nothing when the file is damaged, and
// nothing with `read_whole` set for a file no larger than `size` or whose rows do not come in order.
std::optional<Image> load_png_shrunk(const std::filesystem::path& path, PixelSize size, bool& read_whole)
{
    std::optional<RowShrinker> shrinker;
    const RowRead read = read_png_rows(
        path,
        [&](int width, int height) {
            const bool smaller =
                size.width <= width && size.height <= height && (size.width < width || size.height < height);
            if (smaller) shrinker.emplace(width, height, size.width, size.height);
            return smaller;
        },
        [&](const std::uint8_t* row) { shrinker->add_row(row); });
    read_whole = read == RowRead::declined;
    if (read != RowRead::done) return std::nullopt;
    Image done = shrinker->finish();
    return done.empty() ? std::nullopt : std::optional<Image>(std::move(done));
}

// PNG straight into the picture's own buffer: one copy of the pixels at any time, which matters for the
// large backgrounds; wanted smaller, shrunk as it is read.
std::optional<Image> load_png(const std::filesystem::path& path, PixelSize at_least)
{
    const bool smaller = at_least.width > 0 && at_least.height > 0;
    if (smaller) {
        bool read_whole = false;
        std::optional<Image> shrunk = load_png_shrunk(path, at_least, read_whole);
        if (!read_whole) return shrunk;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    Image image{.width = static_cast<int>(png.width), .height = static_cast<int>(png.height)};
    if (image.width <= 0 || image.height <= 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    premultiply(image);
    return image;
}

struct JpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

// The smallest of the decoder's reduced sizes (eighths of the whole, rounded up) that covers `at_least`.
tjscalingfactor reduction_for(int width, int height, PixelSize at_least)
{
    tjscalingfactor best{1, 1};
    if (at_least.width <= 0 || at_least.height <= 0) return best;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    for (int i = 0; factors && i < count; ++i) {
        const tjscalingfactor f = factors[i];
        const int w = TJSCALED(width, f), h = TJSCALED(height, f);
        if (f.num >= f.denom || w < at_least.width || h < at_least.height) continue;
        if (w < TJSCALED(width, best)) best = f;
    }
    return best;
}

// JPEG straight into the picture's own buffer too, decoded as the usual loaders decode it. A JPEG has no
// transparency, so the pixels are premultiplied as they stand.
std::optional<Image> load_jpeg(const std::filesystem::path& path, PixelSize at_least)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) return std::nullopt;
    std::vector<unsigned char> bytes(size);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    const bool read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    const std::unique_ptr<void, JpegFree> jpeg(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colours = 0;
    if (!read || !jpeg ||
        tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colours) != 0 ||
        width <= 0 || height <= 0)
        return std::nullopt;
    const tjscalingfactor reduction = reduction_for(width, height, at_least);
    Image image{.width = TJSCALED(width, reduction), .height = TJSCALED(height, reduction)};
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    if (tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), image.rgba.data(), image.width, 0, image.height,
                      TJPF_RGBA, 0) != 0)
        return std::nullopt;
    return image;
}

bool starts_with(const std::filesystem::path& path, const unsigned char* signature, std::size_t length)
{
    unsigned char head[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool whole = std::fread(head, 1, length, file) == length;
    std::fclose(file);
    return whole && std::memcmp(head, signature, length) == 0;
}

bool is_png(const std::filesystem::path& path)
{
    constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return starts_with(path, kPng, sizeof kPng);
}

bool is_jpeg(const std::filesystem::path& path)
{
    constexpr unsigned char kJpeg[3] = {0xff, 0xd8, 0xff};
    return starts_with(path, kJpeg, sizeof kJpeg);
}

std::uint32_t big_endian(const unsigned char* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

std::optional<PixelSize> png_size(const std::filesystem::path& path)
{
    // The signature, then the header chunk: length, "IHDR", width, height.
    unsigned char head[24] = {};
    unsigned char tail[12] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    bool read = std::fread(head, 1, sizeof head, file) == sizeof head;
    read = read && std::fseek(file, -static_cast<long>(sizeof tail), SEEK_END) == 0 &&
           std::fread(tail, 1, sizeof tail, file) == sizeof tail;
    std::fclose(file);
    constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    if (!read || png_sig_cmp(head, 0, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0 ||
        std::memcmp(tail, kEnd, sizeof kEnd) != 0)
        return std::nullopt;
    const std::uint32_t w = big_endian(head + 16), h = big_endian(head + 20);
    constexpr std::uint32_t kLargest = 1u << 15;  // beyond any texture; treat as damaged
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return std::nullopt;
    return PixelSize{.width = static_cast<int>(w), .height = static_cast<int>(h)};
}

std::optional<PixelSize> jpeg_size(const std::filesystem::path& path)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    unsigned char tail[2] = {};
    if (!file || std::fseek(file.get(), -2, SEEK_END) != 0 || std::fread(tail, 1, 2, file.get()) != 2 ||
        tail[0] != 0xff || tail[1] != 0xd9 || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return std::nullopt;
    unsigned char marker[4] = {};
    if (std::fread(marker, 1, 2, file.get()) != 2 || marker[0] != 0xff || marker[1] != 0xd8)
        return std::nullopt;
    // Segment after segment, each with its length, up to the frame header that holds the size.
    for (int segments = 0; segments < 256; ++segments) {
        if (std::fread(marker, 1, 4, file.get()) != 4 || marker[0] != 0xff) return std::nullopt;
        const int kind = marker[1];
        const long length = marker[2] << 8 | marker[3];
        const bool frame = kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc;
        if (frame) {
            unsigned char head[5] = {};
            if (std::fread(head, 1, sizeof head, file.get()) != sizeof head) return std::nullopt;
            const int h = head[1] << 8 | head[2], w = head[3] << 8 | head[4];
            if (w == 0 || h == 0) return std::nullopt;
            return PixelSize{.width = w, .height = h};
        }
        if (length < 2 || std::fseek(file.get(), length - 2, SEEK_CUR) != 0) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<PixelSize> picture_size(const std::filesystem::path& path)
{
    return is_jpeg(path) ? jpeg_size(path) : png_size(path);
}

RowRead read_picture_rows(const std::filesystem::path& path, const RowBegin& begin, const RowTake& take)
{
    if (!is_png(path)) return std::filesystem::exists(path) ? RowRead::declined : RowRead::damaged;
    return read_png_rows(path, begin, take);
}

std::optional<Image> load_image(const std::filesystem::path& path, PixelSize at_least)
{
    if (is_png(path)) return load_png(path, at_least);
    if (is_jpeg(path)) return load_jpeg(path, at_least);
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    loaded.reset();
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Image image{.width = rgba->w, .height = rgba->h};
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(image.height));
    if (SDL_MUSTLOCK(rgba.get())) SDL_LockSurface(rgba.get());
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.rgba.data() + y * row, pixels + static_cast<std::size_t>(y) * rgba->pitch, row);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    premultiply(image);
    return image;
}

bool save_png(const Image& image, const std::filesystem::path& path)
{
    const std::size_t bytes =
        static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0) * 4;
    if (image.empty() || image.rgba.size() < bytes) return false;
    Image straight = image;
    unpremultiply(straight);

    // Written beside the target and renamed over it, so a reader never sees half a picture.
    std::filesystem::path partial = path;
    partial += ".partial";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&png, partial.c_str(), 0, straight.rgba.data(),
                                                 image.width * 4, nullptr) != 0;
    png_image_free(&png);
    std::error_code error;
    if (written) std::filesystem::rename(partial, path, error);
    if (!written || error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace zr::gfx
