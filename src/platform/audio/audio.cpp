/*
 * Loads sounds, plays them on numbered channels and sets their volumes, keeping the app's record
 * of a play apart from what the mixer does. Calls change the channel's state first-hand and pass
 * it on to SDL_mixer only while the device is open, so timing and results do not depend on it. A
 * channel is busy exactly while its `sound` is set. Its loudness is its lasting volume times an
 * envelope that belongs to the current play, and push_volume() is where the product goes to the
 * mixer. Completions caused by calls here are queued as notices rather than run at once.
 */
#include "platform/audio/audio.hpp"

#include "platform/audio/music_state.hpp"
#include "platform/audio/sound_length.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

namespace zr::audio {
namespace {

float clamp_volume(float volume)
{
    return std::clamp(volume, 0.0f, 1.0f);
}

Ms play_length(const Sound& sound, int times)
{
    // Three plays of a 200 ms sound last 600 ms. For kForever this gives the length of one play,
    // and the channel's `forever` flag keeps it from being taken as an end.
    return sound.duration() * std::max(times, 1);
}

}  // namespace

Mix_Chunk* decode_chunk(const std::filesystem::path& path, std::string& why)
{
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    // A chunk with less than one whole frame counts as damaged, so a returned chunk has at least
    // one frame. The caller then owns it.
    if (chunk != nullptr && chunk->alen >= kBytesPerFrame) return chunk;
    why = std::string("damaged sound: ") + Mix_GetError();
    if (chunk) Mix_FreeChunk(chunk);
    return nullptr;
}

Audio::Audio(Output output) : output_(output), music_(std::make_unique<Music>())
{
    if (output == Output::silent) return;
    std::string report;
    device_ = MixerDevice::open(report);
    // on_log cannot be set yet at this point, so this line goes to standard error.
    if (!report.empty()) log(report);
}

Audio::~Audio()
{
    // Halting before the chunks go keeps the mixer thread off freed memory.
    if (device_.is_open()) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
}

void Audio::log(const std::string& line) const
{
    if (on_log) {
        on_log(line);
    } else {
        std::fprintf(stderr, "audio: %s\n", line.c_str());
    }
}

void Audio::report_missing(const std::string& key, const std::string& why)
{
    // The key is stored before the callback runs, so an on_missing that loads the same path again
    // gets null at once instead of a second report.
    if (!failed_.insert(key).second) return;
    log(key + ": " + why);
    if (on_missing) on_missing(key);
}

std::shared_ptr<const Sound> Audio::load(const std::filesystem::path& path)
{
    // Normalizing lets spellings of one path share an entry: "sfx/./a.wav" and "sfx/a.wav" are the
    // same key, for failures as well as for the cache.
    const std::string key = path.lexically_normal().generic_string();
    if (auto found = cache_.find(key); found != cache_.end()) return found->second;
    if (failed_.contains(key)) return nullptr;

    std::error_code error;
    // The form with an error code does not throw, so a path that cannot be examined is reported as
    // missing.
    if (!std::filesystem::is_regular_file(path, error)) {
        report_missing(key, "no such sound");
        return nullptr;
    }
    Sound::Decoded decoded{.path = path};
    if (device_.is_open()) {
        std::string why;
        Mix_Chunk* chunk = decode_chunk(path, why);
        if (chunk == nullptr) {
            report_missing(key, why);
            return nullptr;
        }
        decoded.chunk = chunk;
        // The mixer has converted the samples to its own format, so the frames are counted at
        // kRate. Without a device, the file's own frame count and rate are used below.
        decoded.frames = chunk->alen / kBytesPerFrame;
        decoded.rate = kRate;
    } else {
        const auto length = measure_sound_file(path);
        if (!length || length->frames <= 0) {
            report_missing(key, "damaged sound");
            return nullptr;
        }
        decoded.frames = length->frames;
        decoded.rate = length->rate;
    }
    auto sound = std::make_shared<const Sound>(std::move(decoded));
    cache_.emplace(key, sound);
    return sound;
}

std::size_t Audio::drop_unused()
{
    // A count of 1 is the cache's own reference. A channel's `sound` and `tail` count too, so a
    // sound the mixer may still be reading stays.
    return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

Audio::Channel* Audio::channel_at(int channel)
{
    // Channel numbers start at 1, so 0, which free_channel() returns when all are busy, gives null
    // here and makes play() return 0.
    if (channel < 1 || channel > kChannels) return nullptr;
    return &channels_[static_cast<std::size_t>(channel - 1)];
}

const Audio::Channel* Audio::channel_at(int channel) const
{
    return const_cast<Audio*>(this)->channel_at(channel);
}

int Audio::free_channel() const
{
    for (int n = 1; n <= kChannels; ++n) {
        if (!channel_at(n)->sound) return n;
    }
    return 0;
}

int Audio::play(std::shared_ptr<const Sound> sound, PlayOptions options)
{
    if (!sound || options.times == 0 || options.times < kForever) return 0;
    const int number = options.channel == kAnyChannel ? free_channel() : options.channel;
    Channel* channel = channel_at(number);
    if (channel == nullptr) return 0;
    // The old play ends before the fields are overwritten, since its on_end has to be taken from
    // them. The checks above come first, so a refused call leaves the channel as it was.
    if (channel->sound) end_play(number, End::replaced, false);

    channel->forever = options.times == kForever;
    channel->length = play_length(*sound, options.times);
    channel->elapsed = Ms{};
    channel->held = false;
    channel->stopping = false;
    channel->envelope = Ramp::hold(1.0f);
    channel->on_end = std::move(options.on_end);
    channel->order = next_order_++;
    channel->rest.reset();
    heard_.push_back({.file = sound->path().generic_string(), .ms = now_.count()});
    if (device_.is_open() && sound->chunk()) {
        push_volume(number);
        // The mixer counts channels from 0 and takes the number of extra repeats: 3 times is
        // passed as 2, and -1 loops for ever.
        Mix_PlayChannel(number - 1, sound->chunk(), channel->forever ? -1 : options.times - 1);
    }
    // The previous tail is let go only now, after the mixer has been given the new chunk. This one
    // keeps the samples alive when the play ends on the app's clock before the mixer is through.
    channel->tail = sound;
    channel->sound = std::move(sound);
    return number;
}

// Ends the current play of a channel. Outside advance() the completion waits for the next advance, so a
// caller is never re-entered from inside its own call.
void Audio::end_play(int number, End how, bool notify_now)
{
    Channel& channel = *channel_at(number);
    if (!channel.sound) return;
    // A play that finished is not halted, because the mixer runs on wall time and may still have
    // its last part to play.
    if (how != End::finished && device_.is_open()) Mix_HaltChannel(number - 1);
    channel.sound.reset();
    channel.held = false;
    channel.stopping = false;
    channel.envelope = Ramp::hold(1.0f);
    // Taken out before it is called, so that a completion can start a new sound on this same
    // channel and its on_end is not lost.
    auto on_end = std::move(channel.on_end);
    channel.on_end = nullptr;
    // With the envelope back at 1 the mixer returns to the channel's own volume. This follows the
    // halt, so a sound that was faded out does not become loud again.
    push_volume(number);
    if (!on_end) return;
    if (notify_now) {
        on_end(how);
    } else {
        notices_.push_back({.on_end = std::move(on_end), .how = how});
    }
}

void Audio::stop(int channel)
{
    if (channel_at(channel)) end_play(channel, End::stopped, false);
}

void Audio::stop_all()
{
    for (int n = 1; n <= kChannels; ++n) end_play(n, End::stopped, false);
}

bool Audio::is_playing(int channel) const
{
    const Channel* found = channel_at(channel);
    return found && found->sound;
}

int Audio::looping() const
{
    int count = 0;
    for (const Channel& c : channels_) count += c.sound && c.forever ? 1 : 0;
    return count;
}

void Audio::set_volume(int channel, float volume)
{
    fade_to(channel, volume, Ms{});
}

float Audio::volume(int channel) const
{
    const Channel* found = channel_at(channel);
    return found ? found->volume.value() : 0.0f;
}

float Audio::level(int channel) const
{
    const Channel* found = channel_at(channel);
    if (!found || !found->sound) return 0.0f;
    return found->volume.value() * found->envelope.value();
}

void Audio::fade_to(int number, float volume, Ms duration)
{
    Channel* channel = channel_at(number);
    if (channel == nullptr) return;
    // Starting from the present value lets a new fade take over from one under way without a jump.
    // An idle channel may be faded too, and the next sound on it is played at that volume.
    channel->volume = Ramp::towards(channel->volume.value(), clamp_volume(volume), std::max(duration, Ms{}));
    push_volume(number);
}

void Audio::fade_out(int number, Ms duration)
{
    Channel* channel = channel_at(number);
    if (channel == nullptr || !channel->sound) return;
    if (duration <= Ms{}) {
        stop(number);
        return;
    }
    // Only the envelope falls. If the sound has 300 ms left and the fade takes 500, the play ends
    // at 300 as finished; a fade of 200 ends it as stopped.
    channel->envelope = Ramp::towards(channel->envelope.value(), 0.0f, duration);
    channel->stopping = true;
}

void Audio::push_volume(int number)
{
    Channel& channel = *channel_at(number);
    const int level = mixer_volume(channel.volume.value() * channel.envelope.value());
    // This runs for the channels at every advance, so an unchanged level is not sent again.
    // `pushed` changes only when the mixer really gets a level.
    if (level == channel.pushed || !device_.is_open()) return;
    Mix_Volume(number - 1, level);
    channel.pushed = level;
}

std::vector<Heard> Audio::heard()
{
    return std::exchange(heard_, {});
}

}  // namespace zr::audio
