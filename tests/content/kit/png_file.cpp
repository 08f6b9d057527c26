/*
 * Builds a PNG in memory and writes it out in one go. write_png() turns the pixels into rows,
 * stored_zlib() wraps them as an uncompressed zlib stream, and chunk() frames each part with its
 * length and checksum. The format fixes the chunk order, with the header first and the end marker
 * last.
 */
#include "png_file.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace zr::kit::review {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns the running register without the final inversion, which chunk() applies itself.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFF)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void put32(Bytes& out, std::uint32_t value)
{
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void chunk(Bytes& out, const char* type, const Bytes& body)
{
    put32(out, static_cast<std::uint32_t>(body.size()));
    // The checksum covers the type and the body but not the length, so it starts here.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + start, out.size() - start) ^ 0xFFFFFFFF);
}

// A zlib stream of stored blocks.
Bytes stored_zlib(const Bytes& raw)
{
    Bytes out{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    constexpr std::size_t kBlock = 65535;
    // The test for at == 0 makes empty input still produce one final block. For 70000 bytes the
    // blocks hold 65535 and 4465, and only the second is marked last.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
        const std::size_t size = std::min(kBlock, raw.size() - at);
        const bool last = at + size >= raw.size();
        out.push_back(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the big-endian put32() used for
        // the closing Adler-32 sum.
        out.push_back(static_cast<std::uint8_t>(size));
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(~size));
        out.push_back(static_cast<std::uint8_t>(~size >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        if (last) break;
    }
    put32(out, (b << 16) | a);
    return out;
}

}  // namespace

bool write_png(const std::string& path, const Image& image)
{
    Bytes raw;
    raw.reserve(std::size_t(image.width * 4 + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Filter type 0: the row's bytes follow unchanged.
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            const int alpha = p[3];
            // Undoes the premultiplying with rounding: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. Alpha 0 would divide by zero, so such a pixel becomes black.
            for (int c = 0; c < 3; ++c)
                raw.push_back(
                    alpha == 0 ? 0
                               : static_cast<std::uint8_t>(std::min(255, (p[c] * 255 + alpha / 2) / alpha)));
            raw.push_back(p[3]);
        }
    }
    Bytes header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", stored_zlib(raw));
    chunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace zr::kit::review
