#pragma once

#include "Classes/AnimalSkeleton.hpp"
#include "platform/core/signal.hpp"

#include <string>

namespace zr {

// The reward character: one skeleton with many celebrations, each playing a set number of times and
// speaking through its own sound, started by the animation's "snd_" key events.
class AnimalCharacter : public AnimatedSkeleton {
public:
    AnimalCharacter(const SkeletonServices& services, std::string animation);

    // Loads the character with the construct-time animation and draws its first pose, the skeleton's
    // origin on this group's.
    void prepareAnimation();
    // Plays `name` `count` times from its start once the character plays.
    void setAnimation(const std::string& name, int count);

    // The target count of plays was reached.
    Signal<> onAnimationEnded;

    static constexpr const char* kFolder = "Assets/Character";
    static constexpr const char* kSound = "character_sound";
    static constexpr float kScale = 0.75f;
    static constexpr int kTrack = 1;

protected:
    void nothing_to_play() override;
    bool has_animation() const override;

private:
    void completed();
    void key_event(const std::string& animation, const std::string& event);
    void finish_plays();

    std::string animation_;
    int plays_ = 1;
    int target_ = 1;
};

}  // namespace zr
