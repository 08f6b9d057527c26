#include "Classes/AnimalCharacter.hpp"

namespace zr {
namespace {

constexpr float kMix = 0;  // a repeated play starts again without a blend
constexpr const char* kSkeleton = "VOREDA";
constexpr std::string_view kSoundEvent = "snd_";

}  // namespace

AnimalCharacter::AnimalCharacter(const SkeletonServices& services, std::string animation)
    : AnimatedSkeleton(services), animation_(std::move(animation))
{
}

void AnimalCharacter::prepareAnimation()
{
    adopt(loadSkeleton(services_,
                       {.folder = kFolder,
                        .atlas = std::string(kSkeleton) + ".atlas",
                        .json = std::string(kSkeleton) + ".json",
                        .scale = kScale,
                        .animation = animation_,
                        .track = kTrack,
                        .loop = false,
                        .default_mix = kMix,
                        .on_complete = [this](int, const std::string&) { completed(); },
                        .on_event = [this](int, const std::string& animation,
                                           const std::string& event) { key_event(animation, event); }}));
}

void AnimalCharacter::setAnimation(const std::string& name, int count)
{
    target_ = count;
    // A repeat plays what was set here, whatever the character was built with.
    animation_ = name;
    if (!skeleton()) return;
    skeleton::AnimationState& state = skeleton()->state();
    state.clear_track(kTrack);
    if (!state.set_animation(kTrack, name, false)) log("AnimalCharacter", "no animation \"" + name + "\"");
}

bool AnimalCharacter::has_animation() const
{
    return skeleton() && skeleton()->state().current(kTrack);
}

void AnimalCharacter::completed()
{
    if (plays_ >= target_) {
        plays_ = 0;
        finish_plays();
    } else if (skeleton()) {
        skeleton()->state().set_animation(kTrack, animation_, false);
    }
    ++plays_;
}

void AnimalCharacter::nothing_to_play()
{
    // Without a skeleton or an animation there is nothing to watch, but whoever waits for the end must
    // still hear it, or a celebration would never finish.
    plays_ = 1;
    finish_plays();
}

void AnimalCharacter::finish_plays()
{
    stopAnimation();
    onAnimationEnded.emit();
}

void AnimalCharacter::key_event(const std::string& animation, const std::string& event)
{
    if (!isAnimationActive() || !event.starts_with(kSoundEvent)) return;
    services_.sounds.prepare_effect({{kSound, std::string(kFolder) + "/audio/" + animation + ".mp3"}});
    services_.sounds.play_effect(kSound);
}

}  // namespace zr
