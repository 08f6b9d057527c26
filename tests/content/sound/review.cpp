/*
 * Turns rendered samples into things a person can look at or listen to: a PNG with the waveform
 * above a spectrogram, a 16-bit WAV, and a one-line text of measurements. The picture path mixes
 * to mono, cuts the sound into one column per hop, transforms a window for each column, and hands
 * the pixels to a small PNG writer built from checksum and chunk helpers. The WAV path is separate
 * and writes little-endian fields, where PNG needs big-endian. Neither writer creates directories,
 * so callers build their paths from folder(), which does.
 */
#include "review.hpp"

#include "sound/finish.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace zr::sound::review {

namespace {
// Must stay a power of two, because fft() halves its way through the data.
constexpr std::size_t kWindow = 2048;
constexpr int kWaveHeight = 64;
constexpr int kSpectrumHeight = 320;
constexpr double kTopHz = 16000.0;
constexpr double kBottomHz = 60.0;
constexpr double kRange = 90.0;  // dB shown, from full scale down
constexpr std::size_t kMaxWidth = 1400;

// In-place radix-2 transform. The size must be a power of two, and the result is not scaled by it;
// write_spectrogram does that.
void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    // Reorders the input by reversed index bits, with j counting up from the top bit. For n = 8, i
    // = 1 gives j = 4 and swaps; i = 4 gives j = 1 and is skipped, since i < j lets each pair swap
    // once.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges pairs of half-length transforms into longer ones. step is the twiddle factor,
    // advanced by multiplication instead of a new sine and cosine for every k.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> step = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * step;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                step *= w;
            }
        }
    }
}

// Black through purple and orange to pale yellow.
std::array<std::uint8_t, 3> heat(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    // The formulas leave the 0 to 1 range (green is -0.1 at v = 0), and converting an out-of-range
    // double to a byte is undefined, so each channel is clamped first.
    auto ch = [](double x) { return static_cast<std::uint8_t>(std::clamp(x, 0.0, 1.0) * 255.0); };
    return {ch(1.6 * v), ch(1.7 * v * v - 0.1), ch(v < 0.5 ? 1.2 * v : 1.8 * v * v * v)};
}

// Returns the running register without the final inversion, which chunk() applies.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xFFFFFFFFu)
{
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// Most significant byte first: 1400 is written as 00 00 05 78.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length field counts the body alone, while the checksum covers the type and the body. type
// must have at least four characters.
void chunk(std::ofstream& file, const char* type, const std::vector<std::uint8_t>& body)
{
    std::vector<std::uint8_t> data(type, type + 4);
    data.insert(data.end(), body.begin(), body.end());
    std::vector<std::uint8_t> head;
    put32(head, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> tail;
    put32(tail, crc32(data.data(), data.size()) ^ 0xFFFFFFFFu);
    file.write(reinterpret_cast<const char*>(head.data()), 4);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    file.write(reinterpret_cast<const char*>(tail.data()), 4);
}

// An RGB PNG with uncompressed deflate blocks: big, but it needs no library and only review reads it.
void write_png(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgb)
{
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Every PNG row starts with a filter byte; 0 means the pixels are stored as they are.
        raw.push_back(0);
        const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(y) * width * 3;
        raw.insert(raw.end(), row, row + width * 3);
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    // A stored block's length is a 16-bit field, hence 65535. A picture of 1400 by 384 has 384
    // rows of 4201 bytes, 1613184 in all, and takes 25 blocks. The at == 0 test gives empty data
    // its one final block, and the break then ends the loop.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
        // The lowest bit marks the last block and the zero bits above it mean "stored". The length
        // follows, low byte first, then its complement.
        z.push_back(at + len >= raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len & 0xFF));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~len >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + len));
        if (len == 0) break;
    }
    // Adler-32 over the unpacked rows, not over the block headers. Reducing after every byte keeps
    // both sums far from overflow.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    std::ofstream file(path, std::ios::binary);
    file.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    // Eight bits per channel, colour type 2 (RGB), then the standard compression and filter
    // methods and no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", z);
    chunk(file, "IEND", {});
}

// Any count other than 1 is read as interleaved pairs. Averaging keeps the mix within the range of
// the two sides.
Samples mono_of(const Samples& samples, int channels)
{
    if (channels == 1) return samples;
    Samples mono(samples.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (samples[2 * i] + samples[2 * i + 1]);
    return mono;
}
}  // namespace

std::filesystem::path folder()
{
    const std::filesystem::path dir = std::filesystem::path(ZIROZA_BUILD_DIR) / "sound-review";
    std::filesystem::create_directories(dir);
    return dir;
}

void write_spectrogram(const std::filesystem::path& file, const Samples& samples, int channels)
{
    const Samples mono = mono_of(samples, channels);
    // Rounded up so that the width cannot pass kMaxWidth: 1000000 samples give a hop of 715 and
    // 1398 columns. Short sounds keep a hop of 128, so 12800 samples make 100 columns.
    const std::size_t hop = std::max<std::size_t>(128, (mono.size() + kMaxWidth - 1) / kMaxWidth);
    const int width = static_cast<int>(std::max<std::size_t>(1, mono.size() / hop));
    const int height = kWaveHeight + kSpectrumHeight;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 0);
    auto put = [&](int x, int y, std::array<std::uint8_t, 3> c) {
        std::copy(c.begin(), c.end(), rgb.begin() + (static_cast<std::ptrdiff_t>(y) * width + x) * 3);
    };
    const double bin_hz = static_cast<double>(kRate) / kWindow;
    std::vector<std::complex<double>> frame(kWindow);
    for (int x = 0; x < width; ++x) {
        const std::size_t start = static_cast<std::size_t>(x) * hop;
        // Both start at zero, so every bar touches the centre line and a silent column still shows
        // one pixel.
        float low = 0.0f, high = 0.0f;
        for (std::size_t i = start; i < std::min(start + hop, mono.size()); ++i) {
            low = std::min(low, mono[i]);
            high = std::max(high, mono[i]);
        }
        const int mid = kWaveHeight / 2;
        // Rows count downwards, so a high of 0.5 starts the bar at row 32 - 16 = 16. Samples
        // beyond full scale are held at the strip's edge by the clamp.
        for (int y = mid - static_cast<int>(high * mid); y <= mid - static_cast<int>(low * mid); ++y)
            put(x, std::clamp(y, 0, kWaveHeight - 1), {120, 220, 160});
        for (std::size_t i = 0; i < kWindow; ++i) {
            const std::size_t at = start + i;
            // The Hann window fades both ends of the slice, which keeps its cut edges from
            // smearing across the spectrum. Past the end of the sound the frame is filled with
            // zeros.
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kWindow - 1));
            frame[i] = at < mono.size() ? mono[at] * hann : 0.0;
        }
        fft(frame);
        for (int y = 0; y < kSpectrumHeight; ++y) {
            const double up = static_cast<double>(kSpectrumHeight - 1 - y) / (kSpectrumHeight - 1);
            // Logarithmic scale, so each octave gets the same height: 60 Hz at the bottom, 16 kHz
            // at the top, about 980 Hz halfway.
            const double hz = kBottomHz * std::pow(kTopHz / kBottomHz, up);
            const auto bin = std::min<std::size_t>(static_cast<std::size_t>(hz / bin_hz), kWindow / 2 - 1);
            // A sine of amplitude A peaks at A * kWindow / 2, and the Hann window halves that, so
            // 4 / kWindow brings full scale to about 0 dB. heat() then gets 1 for 0 dB, 0.5 for
            // -45 and 0 for -90.
            const double db = to_db(std::abs(frame[bin]) * 4.0 / kWindow);
            put(x, kWaveHeight + y, heat((db + kRange) / kRange));
        }
    }
    write_png(file, width, height, rgb);
}

void write_wav(const std::filesystem::path& file, const Samples& samples, int channels)
{
    std::vector<std::uint8_t> out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size field excludes itself and the tag before it: 4 bytes for WAVE, 24 for the format
    // chunk and 8 for the data chunk's head make 36.
    put(36 + data_bytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(kRate, 4);
    put(static_cast<std::uint32_t>(kRate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(data_bytes, 4);
    // Clamping comes first because a louder sample would wrap round in 16 bits. For example, -0.5
    // becomes -16383.5, rounds to -16384 and is written as 00 C0.
    for (float s : samples)
        put(static_cast<std::uint16_t>(
                static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))),
            2);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

// Takes its figures from check() without the loop flag and ignores any problems found; the onset
// is converted from seconds to milliseconds.
std::string measure(const Samples& samples, int channels)
{
    const Report r = check(samples, channels);
    char line[160];
    std::snprintf(line, sizeof line, "duration %.2f s, peak %.1f dBFS, loudness %.1f dB, onset %.1f ms",
                  r.duration, r.peak_db, r.loudness, r.onset * 1000.0);
    return line;
}

}  // namespace zr::sound::review
