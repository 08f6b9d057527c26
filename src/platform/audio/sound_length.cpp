/*
 * Works out how many sample frames a sound file holds, and at what rate, without an audio device.
 * The whole file is read into memory and its first bytes choose the parser: RIFF, OggS, or MP3 for
 * anything else. The parsers share the byte readers below and report damaged input as nullopt.
 * Frames are counted at the file's own rate, so callers divide by that rate to get a time.
 */
#include "platform/audio/sound_length.hpp"

#include <SDL.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace zr::audio {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Does no bounds check: the caller makes sure that count bytes exist from at on. Four bytes are
// the most that fit the result.
std::uint32_t big_endian(Bytes b, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
    return value;
}

std::uint64_t little_endian(Bytes b, std::size_t at, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<std::size_t>(i)];
    return value;
}

// Checks the bounds itself, so at may lie past the end of the data; the answer is then false.
bool starts_with(Bytes b, std::size_t at, const char* text)
{
    const std::size_t n = std::strlen(text);
    return at + n <= b.size() && std::memcmp(b.data() + at, text, n) == 0;
}

std::optional<SoundLength> measure_wav(Bytes bytes)
{
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw, on failure too. Only the converted byte count is needed, so the
    // samples are freed straight away.
    if (!SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    // Length is in bytes: 16-bit stereo takes 4 per frame, so 176400 bytes are 44100 frames.
    const int frame_bytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (frame_bytes <= 0 || format.freq <= 0) return std::nullopt;
    return SoundLength{.frames = length / frame_bytes, .rate = format.freq};
}

// One MPEG audio layer III frame header.
struct MpegFrame {
    std::size_t size = 0;
    int rate = 0;
    int samples = 0;       // per frame
    std::size_t side = 0;  // side information after the header
};

std::optional<MpegFrame> read_mpeg_frame(Bytes b, std::size_t at)
{
    if (at + 4 > b.size()) return std::nullopt;
    const std::uint32_t h = big_endian(b, at, 4);
    if ((h & 0xFFE00000u) != 0xFFE00000u) return std::nullopt;
    const int version = (h >> 19) & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    const int layer = (h >> 17) & 3;    // 1: layer III
    const int bitrate_index = (h >> 12) & 15;
    const int rate_index = (h >> 10) & 3;
    // Bitrate index 0 means free format, which gives no bitrate to compute the frame size from, so
    // it is refused along with the reserved values.
    if (version == 1 || layer != 1 || bitrate_index == 0 || bitrate_index == 15 || rate_index == 3) {
        return std::nullopt;
    }
    constexpr std::array<int, 15> kMpeg1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<int, 15> kMpeg2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<int, 3> kRates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int kbps = (mpeg1 ? kMpeg1 : kMpeg2)[static_cast<std::size_t>(bitrate_index)];
    // The lower versions halve or quarter the MPEG 1 rate: 44100 becomes 22050 or 11025.
    const int rate = kRates[static_cast<std::size_t>(rate_index)] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const bool mono = ((h >> 6) & 3) == 3;
    const int padding = (h >> 9) & 1;
    MpegFrame frame{.rate = rate, .samples = mpeg1 ? 1152 : 576};
    // At 128 kbps and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with padding. The
    // division must round down before padding is added, or the walk in measure_mp3() would miss
    // the next header.
    frame.size = static_cast<std::size_t>((mpeg1 ? 144 : 72) * kbps * 1000 / rate + padding);
    frame.side = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return frame;
}

// The encoder's tag frame: a frame count, and the delay and padding that a gapless decoder trims.
std::optional<std::int64_t> tagged_frames(Bytes b, std::size_t at, const MpegFrame& frame)
{
    const std::size_t tag = at + 4 + frame.side;
    if (!starts_with(b, tag, "Xing") && !starts_with(b, tag, "Info")) return std::nullopt;
    // Bit 0 of the flags says that a frame count is present; without it measure_mp3() falls back
    // to counting frames.
    if (tag + 12 > b.size() || (big_endian(b, tag + 4, 4) & 1) == 0) return std::nullopt;
    const std::int64_t count = big_endian(b, tag + 8, 4);
    std::int64_t trimmed = 0;
    const std::size_t lame = tag + 120;
    if (lame + 24 <= b.size() && starts_with(b, lame, "LAME")) {
        // Delay and padding are packed as 12 bits each. With 100 frames of 1152 samples, a delay
        // of 576 and padding of 1000, 115200 - 1576 leaves 113624.
        const std::uint32_t gaps = big_endian(b, lame + 21, 3);
        trimmed = (gaps >> 12) + (gaps & 0xFFF);
    }
    return std::max<std::int64_t>(0, count * frame.samples - trimmed);
}

std::optional<SoundLength> measure_mp3(Bytes b)
{
    std::size_t at = 0;
    if (starts_with(b, 0, "ID3") && b.size() >= 10) {
        // Each size byte carries 7 bits: 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio starts at
        // 267 after the 10-byte header.
        const std::uint32_t size =
            (b[6] & 0x7Fu) << 21 | (b[7] & 0x7Fu) << 14 | (b[8] & 0x7Fu) << 7 | (b[9] & 0x7Fu);
        at = 10 + size;
    }
    const auto first = read_mpeg_frame(b, at);
    if (!first || at + first->size > b.size()) return std::nullopt;
    if (auto frames = tagged_frames(b, at, *first))
        return SoundLength{.frames = *frames, .rate = first->rate};
    std::int64_t frames = 0;
    // The walk ends at the first bytes that are not a whole frame, such as a trailing tag or a
    // cut-off frame, and keeps what it has counted.
    while (auto frame = read_mpeg_frame(b, at)) {
        if (frame->size == 0 || at + frame->size > b.size()) break;
        frames += frame->samples;
        at += frame->size;
    }
    return SoundLength{.frames = frames, .rate = first->rate};
}

std::optional<SoundLength> measure_vorbis(Bytes b)
{
    // The identification header sits in the first page; the last page's granule is the sample count.
    constexpr std::size_t kFirstPacket = 28;
    // 28 is the 27-byte page header plus one segment entry. The size check covers the 4-byte rate
    // read at offset 12 of the packet.
    if (!starts_with(b, kFirstPacket, "\x01vorbis") || b.size() < kFirstPacket + 16) return std::nullopt;
    const auto rate = static_cast<int>(little_endian(b, kFirstPacket + 12, 4));
    // Searching backwards finds the last page first. Starting 27 bytes from the end leaves room
    // for a full page header, so the granule read stays in bounds.
    for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0; at > 0; --at) {
        if (starts_with(b, at, "OggS")) {
            const auto granule = static_cast<std::int64_t>(little_endian(b, at + 6, 8));
            if (granule < 0 || rate <= 0) return std::nullopt;
            return SoundLength{.frames = granule, .rate = rate};
        }
    }
    return std::nullopt;
}

}  // namespace

// MP3 comes last because it may open with either a tag or a bare frame. Empty input ends up there
// too and gives nullopt.
std::optional<SoundLength> measure_sound(Bytes bytes)
{
    if (starts_with(bytes, 0, "RIFF")) return measure_wav(bytes);
    if (starts_with(bytes, 0, "OggS")) return measure_vorbis(bytes);
    return measure_mp3(bytes);
}

std::optional<SoundLength> measure_sound_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return measure_sound(bytes);
}

}  // namespace zr::audio
