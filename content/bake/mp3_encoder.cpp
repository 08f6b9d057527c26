/*
 * Checks float samples and encodes them to MP3 with LAME. Each encoding has its own encoder, set
 * up by `configure`, fed in chunks, flushed, and finished by copying the tag frame over the start
 * of the output. sample_fault is a separate check that encode_mp3 does not call, so the caller has
 * to run it first.
 */
#include "bake/mp3_encoder.hpp"

#include <lame/lame.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace zr::bake {
namespace {

constexpr float kSilence = 1.0f / 32768.0f;  // below the last bit of 16-bit sound
constexpr float kVbrQuality = 4.0f;          // about 130 kbps for stereo music; less for effects
constexpr int kChunkFrames = 8192;

// Owns one encoder for the length of a call, so it is closed on a throw as well. It cannot be
// copied, since two owners would close the same encoder twice.
struct Lame {
    lame_global_flags* flags = lame_init();
    Lame()
    {
        if (!flags) throw std::runtime_error("LAME could not start");
    }
    ~Lame() { lame_close(flags); }
    Lame(const Lame&) = delete;
    Lame& operator=(const Lame&) = delete;
};

void configure(const Lame& lame, int channels)
{
    lame_set_in_samplerate(lame.flags, kSoundRate);
    lame_set_out_samplerate(lame.flags, kSoundRate);
    lame_set_num_channels(lame.flags, channels);
    lame_set_mode(lame.flags, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_VBR(lame.flags, vbr_default);
    lame_set_VBR_quality(lame.flags, kVbrQuality);
    // LAME's scale runs from 0, slowest and best, to 9.
    lame_set_quality(lame.flags, 2);
    // Makes LAME reserve the first frame, which encode_mp3 later overwrites with the tag.
    lame_set_bWriteVbrTag(lame.flags, 1);
    lame_set_write_id3tag_automatic(lame.flags, 0);
    // Setting up fills tables that every encoder shares, so sounds baked side by side take turns here.
    static std::mutex shared_tables;
    const std::scoped_lock lock{shared_tables};
    // Must follow all the settings above, as this call is what puts them into effect.
    if (lame_init_params(lame.flags) < 0) throw std::runtime_error("LAME refused its settings");
}

}  // namespace

std::string sample_fault(std::span<const float> interleaved, int channels, bool silence_is_meant)
{
    // Comes first because the checks below divide by `channels`.
    if (channels != 1 && channels != 2) return fmt::format("{} channels; a sound has 1 or 2", channels);
    if (interleaved.empty()) return "no samples";
    if (interleaved.size() % std::size_t(channels) != 0) {
        return fmt::format("{} samples do not make whole frames of {} channels", interleaved.size(),
                           channels);
    }
    float peak = 0;
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        const float sample = interleaved[i];
        // Tested before the range, because a NaN compares false with everything and would pass the
        // clipping check.
        if (!std::isfinite(sample)) {
            // The time counts frames, not samples: stereo sample 88200 is in frame 44100, at 1.000
            // s.
            return fmt::format("sample {} is not a number (at {:.3f} s)", i,
                               double(i / std::size_t(channels)) / kSoundRate);
        }
        if (std::abs(sample) > 1.0f) {
            return fmt::format("sample {} clips at {:.3f} (at {:.3f} s); normalise it", i, sample,
                               double(i / std::size_t(channels)) / kSoundRate);
        }
        peak = std::max(peak, std::abs(sample));
    }
    if (peak < kSilence && !silence_is_meant)
        return "the sound is silent (set silence_is_meant if it is meant)";
    return {};
}

// `channels` must be 1 or 2: zero would divide by zero, and any other count would be read as
// stereo.
std::string encode_mp3(std::span<const float> interleaved, int channels)
{
    Lame lame;
    configure(lame, channels);
    const std::size_t frames = interleaved.size() / std::size_t(channels);
    // LAME's worst case for one call, 1.25 bytes a sample plus 7200: 8192 frames need 10240 + 7200
    // = 17440 bytes. The flush and the tag reuse the same buffer.
    std::vector<unsigned char> buffer(std::size_t(kChunkFrames) * 5 / 4 + 7200);
    std::string out;
    // The last chunk may be shorter: 20000 frames are fed as 8192, 8192 and 3616.
    for (std::size_t start = 0; start < frames; start += kChunkFrames) {
        const std::size_t count = std::min<std::size_t>(kChunkFrames, frames - start);
        int written = 0;
        if (channels == 1) {
            written = lame_encode_buffer_ieee_float(lame.flags, interleaved.data() + start, nullptr,
                                                    int(count), buffer.data(), int(buffer.size()));
        } else {
            // Interleaved stereo holds two floats a frame, so the offset is doubled while `count`
            // stays in frames.
            written = lame_encode_buffer_interleaved_ieee_float(
                lame.flags, interleaved.data() + start * 2, int(count), buffer.data(), int(buffer.size()));
        }
        if (written < 0) throw std::runtime_error(fmt::format("LAME failed to encode ({})", written));
        out.append(reinterpret_cast<const char*>(buffer.data()), std::size_t(written));
    }
    // LAME holds back samples between calls; without the flush the end of the sound would be lost.
    const int tail = lame_encode_flush(lame.flags, buffer.data(), int(buffer.size()));
    if (tail < 0) throw std::runtime_error(fmt::format("LAME failed to finish ({})", tail));
    out.append(reinterpret_cast<const char*>(buffer.data()), std::size_t(tail));

    // The encoder kept the first frame free; the tag frame, now that the length is known, goes there.
    const std::size_t tag_size = lame_get_lametag_frame(lame.flags, buffer.data(), buffer.size());
    // LAME returns the size it needs when the buffer is too small, so a large value means nothing
    // was copied. The check against `out` keeps the copy below within the encoded bytes.
    if (tag_size == 0 || tag_size > buffer.size() || tag_size > out.size()) {
        throw std::runtime_error("LAME gave no tag frame");
    }
    std::memcpy(out.data(), buffer.data(), tag_size);
    return out;
}

}  // namespace zr::bake
