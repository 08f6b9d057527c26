/*
 * Plays effects, loops and music, with a registry that maps sound names to files. Registering
 * stores only the path; `decoded` reads the samples when a sound is first needed, or earlier
 * through `prepare_effect` and `load_later`, and `let_go_of_scenes` releases them. Effects and
 * loops take their channels from two separate counters. While `effects_on_` is false, requests for
 * effects and loops are refused.
 */
#include "common/comp_sound_control.hpp"

namespace zr {
namespace {

constexpr int kMusicChannel = 1;
constexpr int kLoopFirst = 2, kLoopLast = 6;
constexpr int kEffectFirst = 8, kEffectLast = 32, kSequenceRestart = 4;
constexpr float kEffectVolume = 0.9f;
constexpr float kMusicStart = 0.3f, kMusicLow = 0.15f, kMusicHigh = 0.4f;
constexpr Ms kMusicFadeIn = 5000ms, kMusicFade = 500ms;
constexpr Ms kAfterSound = 200ms, kUnknownLength = 500ms;

}  // namespace

SoundControls::SoundControls(audio::Audio& audio, Tweens& tweens, const Resources& resources,
                             Preferences& prefs)
    : audio_(audio), tweens_(tweens), resources_(resources), prefs_(prefs)
{
}

void SoundControls::register_effects(const std::map<std::string, std::string>& effects)
{
    const std::string scene = scene_now ? scene_now() : std::string();
    for (const auto& [name, path] : effects) {
        // Registering a name again replaces its path. Once lasting, an entry stays lasting; one
        // registered while no scene is named becomes so, and `let_go_of_scenes` then never
        // releases it.
        Effect& effect = registry_[name];
        // A sound still playing keeps its samples until it ends.
        effect = {.path = path, .lasting = effect.lasting || scene.empty(), .scene = scene};
        ahead_.erase(name);
    }
}

const std::shared_ptr<const audio::Sound>& SoundControls::decoded(Effect& effect)
{
    if (effect.read) return effect.sound;
    // Set before the lookup, so a missing file is searched for and reported once, not on every
    // play.
    effect.read = true;
    const auto file = resources_.find(effect.path);
    effect.sound = file ? audio_.load(*file) : nullptr;
    if (!file && audio_.on_missing) audio_.on_missing(effect.path);
    // The samples now belong to the scene that first needed them, not the one that registered the
    // name, and are released with that scene.
    if (!effect.lasting && scene_now) effect.scene = scene_now();
    return effect.sound;
}

void SoundControls::prepare_effect_later(const std::map<std::string, std::string>& effects)
{
    // Must come first: registering takes each name out of `ahead_`, so the names are added only
    // afterwards.
    register_effects(effects);
    for (const auto& [name, path] : effects) ahead_.insert(name);
}

void SoundControls::prepare_effect(const std::map<std::string, std::string>& effects)
{
    register_effects(effects);
    for (const auto& [name, path] : effects) decoded(registry_.at(name));
}

void SoundControls::load_later(std::size_t most)
{
    // Reads no more than `most` sounds in one call, so the caller can spread the loading over many
    // calls.
    for (; most > 0 && !ahead_.empty(); --most) decoded(registry_.at(ahead_.extract(ahead_.begin()).value()));
}

void SoundControls::let_go_of_scenes(const std::function<bool(const std::string& scene)>& held)
{
    for (auto& [name, effect] : registry_) {
        if (effect.lasting || !effect.read || held(effect.scene)) continue;
        effect.sound.reset();
        // The entry itself stays registered, so a later play reads the file again.
        effect.read = false;
    }
}

std::shared_ptr<const audio::Sound> SoundControls::sound_of(const std::string& name)
{
    auto it = registry_.find(name);
    if (it == registry_.end()) return nullptr;
    ahead_.erase(name);
    return decoded(it->second);
}

Ms SoundControls::wait_for(const std::string& name)
{
    const auto sound = sound_of(name);
    // A sound of 1500 ms gives 1700 ms. An unknown name, an unreadable file or a zero length gives
    // 500 ms, so a wait built on this still ends.
    return sound && sound->duration() > 0ms ? sound->duration() + kAfterSound : kUnknownLength;
}

int SoundControls::next_effect_channel(int restart)
{
    const int channel = effect_counter_;
    // Returns the current channel and steps past it. After 32 comes `restart`, which is 8 for
    // single effects and 4 for sequences.
    effect_counter_ = effect_counter_ + 1 > kEffectLast ? restart : effect_counter_ + 1;
    return channel;
}

bool SoundControls::play_on(int channel, const std::string& name, int times)
{
    // An unknown name is silent.
    const auto sound = sound_of(name);
    if (!sound) return false;
    return audio_.play(sound, {.channel = channel, .times = times}) != 0;
}

std::optional<int> SoundControls::play_effect(const std::string& name)
{
    if (!effects_on_) return std::nullopt;
    const int channel = effect_counter_;
    audio_.set_volume(channel, kEffectVolume);
    play_on(channel, name);
    next_effect_channel(kEffectFirst);
    // Returned even when the name is unknown and nothing plays; an empty result means only that
    // effects are off.
    return channel;
}

void SoundControls::play_effect_single(const std::string& name)
{
    if (!effects_on_) return;
    // A held name whose wait was cancelled is dropped, or that sound would stay silent for good.
    if (held_ && !tweens_.running(held_wait_)) held_.reset();
    // Only a repeat of the held name is ignored; a different name plays at once and becomes the
    // held one.
    if (held_ == name) return;
    const int channel = effect_counter_;
    audio_.set_volume(channel, kEffectVolume);
    const Ms wait = wait_for(name);
    play_on(channel, name);
    held_ = name;
    next_effect_channel(kEffectFirst);
    held_wait_ = tweens_.wait(*this, wait, [this] {
        onSoundComplete.emit();
        held_.reset();
    });
}

void SoundControls::play_effectseq(const std::string& first, const std::string& second)
{
    if (!effects_on_) return;
    // The counter steps both before and after each sound: from 8, the first plays on 9 and leaves
    // the counter at 10. The second sound takes its channel when the wait ends, from wherever the
    // counter stands by then.
    next_effect_channel(kSequenceRestart);
    const Ms wait = wait_for(first);
    play_on(effect_counter_, first);
    next_effect_channel(kSequenceRestart);
    tweens_.wait(*this, wait, [this, second] {
        next_effect_channel(kSequenceRestart);
        play_on(effect_counter_, second);
        next_effect_channel(kSequenceRestart);
    });
}

std::optional<int> SoundControls::play_loop(const std::string& name)
{
    if (!effects_on_) return std::nullopt;
    // Stepped before use, and 6 is followed by 2, so a sixth loop gets the channel of the first.
    loop_counter_ = loop_counter_ + 1 > kLoopLast ? kLoopFirst : loop_counter_ + 1;
    play_on(loop_counter_, name, audio::kForever);
    return loop_counter_;
}

void SoundControls::stop_loop(std::optional<int> channel)
{
    // An empty channel is accepted, so the result of a `play_loop` refused with effects off can be
    // passed straight in.
    if (channel) audio_.stop(*channel);
}

void SoundControls::play_music(std::optional<std::string> path)
{
    // The same path again changes nothing, even while the music is paused.
    if (path == music_path_ && music_started_) return;
    // Without a path the last one is used, which is how `enable_sounds` brings the music back; if
    // none was ever given, nothing happens.
    if (path) music_path_ = path;
    if (!music_path_) return;
    audio_.stop_all();
    const auto file = resources_.find(*music_path_);
    if (!file) {
        if (audio_.on_missing) audio_.on_missing(*music_path_);
        return;
    }
    audio_.set_music_volume(kMusicStart);
    // A false result lets a later call with the same path try again instead of returning early.
    music_started_ = audio_.play_music(*file, audio::kForever, kMusicFadeIn);
    (void)kMusicChannel;
}

void SoundControls::stop_music()
{
    audio_.pause_music();
}

void SoundControls::decrease_music()
{
    if (effects_on_) audio_.fade_music_to(kMusicLow, kMusicFade);
}

void SoundControls::increase_music()
{
    audio_.fade_music_to(kMusicHigh, kMusicFade);
}

void SoundControls::enable_sounds()
{
    effects_on_ = true;
    // Starts the last track anew with its fade-in instead of continuing it from where it was
    // paused.
    play_music();
    prefs_.set("sound", Value("on"));
    sound_ = "on";
}

void SoundControls::disable_sounds()
{
    // Only new effects and loops are refused from here on; this function does not stop those
    // already playing.
    effects_on_ = false;
    audio_.pause_music();
    prefs_.set("sound", Value("off"));
    sound_ = "off";
}

// Sounds are looked up by these exact keys and an unknown name is silent, so spellings such as
// "aplause" and "baloon_pop" must match their callers.
std::map<std::string, std::string> interface_effects()
{
    return {
        {"break", "Assets/sounds/effects/elements-break.mp3"},
        {"click", "Assets/sounds/effects/wood-click.mp3"},
        {"aplause", "Assets/sounds/effects/applause/aplauz-2sec.mp3"},
        {"baloon_pop", "Assets/sounds/effects/baloon_pop.mp3"},
        {"slide", "Assets/sounds/effects/slide.mp3"},
        {"swipe", "Assets/sounds/effects/swipe.mp3"},
        {"wrong", "Assets/sounds/effects/wrong.mp3"},
        {"button", "Assets/sounds/effects/button.mp3"},
        {"piece_place", "Assets/sounds/effects/piece-put-right.mp3"},
        {"piece_missplace", "Assets/sounds/effects/piece-back.mp3"},
        {"coverbox-open", "Assets/sounds/effects/coverbox-open.mp3"},
        {"bubble-pop", "Assets/sounds/effects/bubble-pop.mp3"},
        {"circle-come", "Assets/sounds/effects/circle-come.mp3"},
    };
}

}  // namespace zr
