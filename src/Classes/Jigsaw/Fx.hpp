#pragma once

#include "Classes/Fx/balloon_shower.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/shape.hpp"

#include <memory>
#include <string>

namespace zr::jigsaw {

// The layer on top of the board into which the balloons of a finished jigsaw fall. While the balloons fall
// it swallows the touches on the area it covers that no balloon takes; before that it lets the board be
// played.
class Fx : public Group {
public:
    explicit Fx(Services& services);

    // Comes to the front and lets the balloons fall.
    void play_smily();
    void play_baloons();
    Signal<> onFXEnded;

private:
    Services& services_;
    RectShape* bg_ = nullptr;
    // The latest shower; an earlier one's balloons go on by themselves.
    std::unique_ptr<fx::BalloonShower> shower_;
};

}  // namespace zr::jigsaw
