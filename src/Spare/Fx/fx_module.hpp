#pragma once

#include "Classes/Fx/balloon_shower.hpp"
#include "Spare/Fx/emitters.hpp"
#include "platform/core/lifetime.hpp"

#include <memory>

namespace zr::spare {

// A small shared library of celebrations and moods: steam rising over something, a star burst, a confetti
// shower, a balloon shower, a smiley with turning rays that ends in balloons, and a dimming layer. One is
// kept by whoever uses it; it remembers the steam series, the last emitters and the last smiley shown.
//
// Whatever it starts belongs to the group it was asked to work in and ends with it: the steam series and
// the showers' timers too, so leaving a screen mid-effect leaves nothing running. The steam also stops
// when the thing it rises over goes.
class FxModule {
public:
    explicit FxModule(Services& services);
    ~FxModule();
    FxModule(const FxModule&) = delete;
    FxModule& operator=(const FxModule&) = delete;

    // The gap between two steam puffs, read when a series starts.
    Ms steam_spray_count = 100ms;

    // Puffs of foam rising over `target`, one each gap, until stopSteam; ignored while a series runs.
    void generateSteam(Node& group, const Node& target);
    // Puffs already out finish rising.
    void stopSteam();
    bool steaming() const;

    // Thirty little stars thrown out from the point, three every 10 ms.
    void play_stars(Node& group, float x, float y);
    // Nine pieces of confetti falling from above the top edge; the point only switches the shower on.
    void play_confetti(Node& group, float x, float y);
    // Thirty balloons, one every 30 ms, dropping through the screen with no gravity; returns the timer.
    TimerId play_baloons(Node& group);
    // The smiley show over the middle of the screen, then the balloons. Meanwhile a small invisible pad over
    // the bottom-left corner keeps touches from what lies beneath, until clean.
    void show_smily(Node& group);
    // Removes the last smiley shown and its pad; nothing when there is none.
    void clean();
    // A black veil at half opacity over the whole screen, in `parent`; it blurs nothing, and says that the
    // device has no effects from then on.
    RectShape& get_blurred_image(Node& parent);

    Group* smiley() const { return smiley_alive_.alive() ? smiley_ : nullptr; }
    Node* pad() const { return pad_alive_.alive() ? pad_ : nullptr; }

private:
    Services& services_;
    TimerId steam_;
    Watch steam_owner_;
    std::shared_ptr<fx::BalloonShower> balloons_;
    std::shared_ptr<ConfettiEmitter> confetti_;
    Group* smiley_ = nullptr;
    Watch smiley_alive_;
    Node* pad_ = nullptr;
    Watch pad_alive_;
    // A show replaced by a later one runs on in its group: its balloons must not outlive the module.
    Lifetime life_;
};

}  // namespace zr::spare
