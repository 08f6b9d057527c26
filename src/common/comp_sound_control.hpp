#pragma once

#include "platform/anim/tweens.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/signal.hpp"
#include "platform/data/preferences.hpp"
#include "platform/data/resources.hpp"

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace zr {

// The one way the app plays sound. Music has its own stream; effects are played by name from one table
// that start-up and each activity fill, on a rotating range of channels, and loops on a second range.
// The waits of `play_effect_single` and `play_effectseq` are tweens on this service, so a scene that pauses
// or cancels all tweens acts on them too.
class SoundControls : public Tweenable {
public:
    SoundControls(audio::Audio& audio, Tweens& tweens, const Resources& resources, Preferences& prefs);

    void construct()
    {
        registry_.clear();
        ahead_.clear();
    }
    // Loads each file and registers it under its name; a later registration of a name replaces the earlier
    // for the rest of the run.
    void prepare_effect(const std::map<std::string, std::string>& effects);
    // The same, but the files are decoded by load_later(), a few at a time, or one when it is asked for:
    // start-up shows its first screen before decoding sounds nobody has played yet.
    void prepare_effect_later(const std::map<std::string, std::string>& effects);
    void load_later(std::size_t most = std::numeric_limits<std::size_t>::max());
    bool waiting() const { return !ahead_.empty(); }
    // The scene a registration is made in; empty at start-up.
    std::function<std::string()> scene_now;
    // Lets go of the samples that only scenes no longer held were keeping decoded. Their names stay
    // registered, and a name asked for again is decoded again. The names start-up registers are played by
    // every screen, so their latest sounds stay decoded for the whole run.
    void let_go_of_scenes(const std::function<bool(const std::string& scene)>& held);
    std::optional<int> play_effect(const std::string& name);
    void play_effect_single(const std::string& name);
    void play_effectseq(const std::string& first, const std::string& second);
    std::optional<int> play_loop(const std::string& name);
    void stop_loop(std::optional<int> channel);

    void play_music(std::optional<std::string> path = std::nullopt);
    void set_stream(std::optional<std::string> path) { music_path_ = std::move(path); }
    void stop_music();
    void decrease_music();
    void increase_music();
    void enable_sounds();
    void disable_sounds();

    bool effects_on() const { return effects_on_; }
    const std::optional<std::string>& held_single() const { return held_; }
    // The global `sound` setting, "on" or "off".
    const std::string& sound() const { return sound_; }

    Signal<> onSoundComplete;

    float get(Prop) const override { return 0; }
    void set(Prop, float) override {}
    Watch watch() const override { return life_.watch(); }

    // The sound registered under that name, decoded if need be; null for an unknown name or a missing file.
    std::shared_ptr<const audio::Sound> sound_of(const std::string& name);

private:
    Ms wait_for(const std::string& name);
    int next_effect_channel(int restart);
    bool play_on(int channel, const std::string& name, int times = 1);

    audio::Audio& audio_;
    Tweens& tweens_;
    const Resources& resources_;
    Preferences& prefs_;
    struct Effect {
        std::string path;
        bool lasting = false;  // registered at start-up: kept decoded for the run, whoever replaced it
        std::string scene;     // the scene whose stay keeps the samples decoded
        bool read = false;     // decoded, or found missing, since it was registered or let go
        std::shared_ptr<const audio::Sound> sound;
    };
    void register_effects(const std::map<std::string, std::string>& effects);
    const std::shared_ptr<const audio::Sound>& decoded(Effect& effect);

    std::map<std::string, Effect> registry_;
    std::set<std::string> ahead_;  // registered, to be decoded before anyone asks
    int effect_counter_ = 8, loop_counter_ = 2;
    bool effects_on_ = true;
    std::optional<std::string> music_path_;
    bool music_started_ = false;
    std::optional<std::string> held_;
    TweenId held_wait_;
    std::string sound_ = "on";
    Lifetime life_;
};

// The interface's effects (clicks, slides, pops, the applause), which a start-up registers by name before
// anything plays.
std::map<std::string, std::string> interface_effects();

}  // namespace zr
