#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <vector>

namespace zr::common {

inline constexpr const char* kGamesUi = "Assets/Images/UI/UI.png";

// A row of hearts that a game takes one by one; it says when the last one is gone.
class Lives : public Group {
public:
    // At least two hearts; with fewer none is drawn.
    Lives(Services& services, int count);

    // Takes the next full heart, leftmost first; nothing once every heart is taken.
    void decrease();
    // The hearts whose loss has not yet finished playing, never below one.
    int getCurrentLives() const;

    Signal<> onLivesLost;

    struct Heart {
        Picture* empty;
        Picture* full;
    };
    const std::vector<Heart>& hearts() const { return hearts_; }

private:
    Services& services_;
    int count_;
    int taken_ = 0, ended_ = 0;
    std::vector<Heart> hearts_;
};

}  // namespace zr::common
