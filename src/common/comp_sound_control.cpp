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

void SoundControls::prepare_effect_later(const std::map<std::string, std::string>& effects)
{
    const std::string scene = scene_now ? scene_now() : std::string();
    for (const auto& [name, path] : effects) later_[name] = {.path = path, .scene = scene};
}

void SoundControls::load_later(std::size_t most)
{
    for (; most > 0 && !later_.empty(); --most) {
        auto next = later_.extract(later_.begin());
        const std::string& name = next.key();
        const Waiting& waiting = next.mapped();
        const auto file = resources_.find(waiting.path);
        auto sound = file ? audio_.load(*file) : nullptr;
        if (!sound && audio_.on_missing) audio_.on_missing(waiting.path);
        if (waiting.scene.empty()) {
            lasting_[name] = sound;
            made_by_.erase(name);
        } else {
            made_by_[name] = waiting.scene;
        }
        registry_[name] = std::move(sound);
    }
}

void SoundControls::let_go_of_scenes(const std::function<bool(const std::string& scene)>& held)
{
    load_later();
    for (auto it = made_by_.begin(); it != made_by_.end();) {
        if (held(it->second)) {
            ++it;
            continue;
        }
        // A sound still playing keeps its samples until it ends.
        if (auto lasting = lasting_.find(it->first); lasting != lasting_.end()) {
            registry_[it->first] = lasting->second;
        } else {
            registry_.erase(it->first);
        }
        it = made_by_.erase(it);
    }
}

void SoundControls::prepare_effect(const std::map<std::string, std::string>& effects)
{
    // Joined to those still waiting, which a name given again replaces unread.
    prepare_effect_later(effects);
    load_later();
}

std::shared_ptr<const audio::Sound> SoundControls::sound_of(const std::string& name)
{
    load_later();
    auto it = registry_.find(name);
    return it == registry_.end() ? nullptr : it->second;
}

Ms SoundControls::wait_for(const std::string& name)
{
    const auto sound = sound_of(name);
    return sound && sound->duration() > 0ms ? sound->duration() + kAfterSound : kUnknownLength;
}

int SoundControls::next_effect_channel(int restart)
{
    const int channel = effect_counter_;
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
    return channel;
}

void SoundControls::play_effect_single(const std::string& name)
{
    if (!effects_on_) return;
    // A held name whose wait was cancelled is dropped, or that sound would stay silent for good.
    if (held_ && !tweens_.running(held_wait_)) held_.reset();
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
    loop_counter_ = loop_counter_ + 1 > kLoopLast ? kLoopFirst : loop_counter_ + 1;
    play_on(loop_counter_, name, audio::kForever);
    return loop_counter_;
}

void SoundControls::stop_loop(std::optional<int> channel)
{
    if (channel) audio_.stop(*channel);
}

void SoundControls::play_music(std::optional<std::string> path)
{
    // The same path again changes nothing, even while the music is paused.
    if (path == music_path_ && music_started_) return;
    if (path) music_path_ = path;
    if (!music_path_) return;
    audio_.stop_all();
    const auto file = resources_.find(*music_path_);
    if (!file) {
        if (audio_.on_missing) audio_.on_missing(*music_path_);
        return;
    }
    audio_.set_music_volume(kMusicStart);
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
    play_music();
    prefs_.set("sound", Value("on"));
    sound_ = "on";
}

void SoundControls::disable_sounds()
{
    effects_on_ = false;
    audio_.pause_music();
    prefs_.set("sound", Value("off"));
    sound_ = "off";
}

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
