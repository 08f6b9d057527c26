#include "platform/gfx/picture_file.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

namespace zr::gfx {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

void premultiply(Image& image)
{
    std::uint8_t* p = image.rgba.data();
    const std::size_t pixels = image.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        // Most pixels of a picture are opaque, which leaves them as they are.
        const unsigned a = p[3];
        if (a == 255) continue;
        p[0] = static_cast<std::uint8_t>((p[0] * a + 127) / 255);
        p[1] = static_cast<std::uint8_t>((p[1] * a + 127) / 255);
        p[2] = static_cast<std::uint8_t>((p[2] * a + 127) / 255);
    }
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

// PNG straight into the picture's own buffer: one copy of the pixels at any time, which matters for the
// large backgrounds.
std::optional<Image> load_png(const std::filesystem::path& path)
{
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

// JPEG straight into the picture's buffer as RGBA, the same pixels as the general loader gives without its
// two intermediate surfaces and the conversion between them. An opaque picture needs no premultiplying.
// Nothing when the file is no JPEG or the decoder has any complaint, so that the general loader decides.
std::optional<Image> load_jpeg(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) return std::nullopt;
    const std::unique_ptr<void, int (*)(tjhandle)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) return std::nullopt;
    int width = 0, height = 0, subsampling = 0, colours = 0;
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(decoder.get(), bytes.data(), size, &width, &height, &subsampling, &colours) !=
            0 ||
        width <= 0 || height <= 0)
        return std::nullopt;
    Image image{.width = width, .height = height};
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (tjDecompress2(decoder.get(), bytes.data(), size, image.rgba.data(), width, width * 4, height,
                      TJPF_RGBA, 0) != 0)
        return std::nullopt;
    return image;
}

bool is_png(const std::filesystem::path& path)
{
    unsigned char head[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool whole = std::fread(head, 1, sizeof head, file) == sizeof head;
    std::fclose(file);
    return whole && png_sig_cmp(head, 0, sizeof head) == 0;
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

std::optional<Image> load_image(const std::filesystem::path& path)
{
    if (is_png(path)) return load_png(path);
    if (std::optional<Image> jpeg = load_jpeg(path)) return jpeg;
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
