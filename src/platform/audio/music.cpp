// The music stream: one at a time, decoded by the mixer as it plays, timed and faded on the app's clock.
#include "platform/audio/audio.hpp"

#include "platform/audio/music_state.hpp"
#include "platform/audio/sound_length.hpp"

#include <algorithm>
#include <system_error>

namespace zr::audio {

// The new file is checked, opened and measured before end_music() runs, so a call that returns
// false leaves the current music playing.
bool Audio::play_music(const std::filesystem::path& path, int times, Ms fade_in)
{
    if (times == 0 || times < kForever) return false;
    const std::string key = path.lexically_normal().generic_string();
    if (failed_.contains(key)) return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        report_missing(key, "no such music");
        return false;
    }

    MusicHandle stream;
    Ms length{};
    if (device_.is_open()) {
        stream.reset(Mix_LoadMUS(path.c_str()));
        if (!stream) {
            report_missing(key, std::string("damaged music: ") + Mix_GetError());
            return false;
        }
        length = Ms{std::max(0.0, Mix_MusicDuration(stream.get())) * 1000.0};
    }
    if (length <= Ms{}) {
        // Without a device, or when the decoder cannot tell, the headers give the length.
        const auto measured = measure_sound_file(path);
        // An opened stream whose length cannot be measured is still played, with length left at
        // zero. Only when there is neither a stream nor a measurement is the file refused.
        if (!measured && !stream) {
            report_missing(key, "damaged music");
            return false;
        }
        if (measured && measured->rate > 0) length = Ms{measured->frames * 1000.0 / measured->rate};
    }

    end_music();
    Music& m = *music_;
    m.path = path;
    m.stream = std::move(stream);
    m.length = length;
    m.elapsed = Ms{};
    m.active = true;
    m.forever = times == kForever;
    m.times = std::max(times, 1);
    m.paused = m.held = m.stopping = m.parked = false;
    m.order = next_order_++;
    // The fade belongs to the envelope alone; m.volume is left as it was, so a volume set earlier
    // carries over to the next piece.
    m.envelope = fade_in > Ms{} ? Ramp::towards(0.0f, 1.0f, fade_in) : Ramp::hold(1.0f);
    heard_.push_back({.file = path.generic_string(), .ms = now_.count()});
    if (m.stream) {
        // -1 matches no mixer level, so the push below goes through. It comes before Mix_PlayMusic
        // so that a fade-in starts from silence.
        m.pushed = -1;
        push_music_volume();
        Mix_PlayMusic(m.stream.get(), m.forever ? -1 : m.times);
    }
    return true;
}

void Audio::end_music()
{
    Music& m = *music_;
    if (!m.active) return;
    if (m.stream) Mix_HaltMusic();
    m.stream.reset();
    m.active = m.paused = m.held = m.stopping = m.parked = false;
    m.envelope = Ramp::hold(1.0f);
}

void Audio::stop_music(Ms fade_out)
{
    Music& m = *music_;
    if (!m.active) return;
    // Paused or held music is not running, so it ends at once instead of waiting on a fade.
    if (fade_out <= Ms{} || m.paused || m.held) {
        end_music();
        return;
    }
    // Starting from the current envelope avoids a jump: stopped at 0.4 during a fade-in, it falls
    // from 0.4 to 0. The music stays active meanwhile, so music_playing() is still true.
    m.envelope = Ramp::towards(m.envelope.value(), 0.0f, fade_out);
    m.stopping = true;
}

void Audio::pause_music()
{
    Music& m = *music_;
    if (!m.active || m.paused) return;
    m.paused = true;
    if (m.stream) Mix_PauseMusic();
}

void Audio::resume_music()
{
    Music& m = *music_;
    if (!m.paused) return;
    m.paused = false;
    // If pause_all() still holds the music, only the paused flag is cleared here, and resume_all()
    // starts the sound later.
    if (!m.stream || !m.running()) return;
    // A parked stream was loaded but never started, so Mix_ResumeMusic would have nothing to
    // resume.
    if (m.parked) {
        start_music_where_it_stood();
    } else {
        Mix_ResumeMusic();
    }
}

void Audio::set_music_volume(float volume)
{
    fade_music_to(volume, Ms{});
}

void Audio::fade_music_to(float volume, Ms duration)
{
    Music& m = *music_;
    // A new fade takes over from wherever the last one stands. With a zero duration the ramp is
    // done at once and reads its target.
    m.volume = Ramp::towards(m.volume.value(), std::clamp(volume, 0.0f, 1.0f), std::max(duration, Ms{}));
    push_music_volume();
}

float Audio::music_volume() const
{
    return music_->volume.value();
}
float Audio::music_level() const
{
    return music_->active ? music_->volume.value() * music_->envelope.value() : 0.0f;
}
bool Audio::music_playing() const
{
    return music_->active;
}
bool Audio::music_paused() const
{
    return music_->active && music_->paused;
}
Ms Audio::music_duration() const
{
    return music_->active ? music_->length : Ms{};
}

void Audio::push_music_volume()
{
    Music& m = *music_;
    if (!device_.is_open()) return;
    // The two ramps multiply: volume 0.5 and envelope 0.5 give 0.25, which is 32 on the mixer's
    // scale of 128. Steps too small to change that whole number are not sent.
    const int level = mixer_volume(m.volume.value() * m.envelope.value());
    if (level == m.pushed) return;
    Mix_VolumeMusic(level);
    m.pushed = level;
}

}  // namespace zr::audio
