#pragma once

#include "Classes/Graphics/Text.hpp"
#include "Classes/services.hpp"

#include <string>

namespace zr::target {

// A second countdown in the game's own colours: the interface sheet's timer badge with the time left in
// brick red. It starts on `initialize` and says when the time is up.
class Countdown : public Group {
public:
    Countdown(Services& services, int seconds);

    // "01:30" for ninety seconds, "00:05" for five.
    static std::string format(int seconds);
    void initialize();
    void pause();
    void resume();
    void clean();

    Signal<> onTimerComplete;
    const std::string& text() const { return label_->text(); }

private:
    Services& services_;
    int seconds_;
    int elapsed_ = 0;
    TimerId tick_;
    graphics::StyledText* label_ = nullptr;
};

// The game's two background pictures stretched across the screen: the sky at the top and the meadow with
// its top 419.5 above the bottom edge.
class Background : public Group {
public:
    explicit Background(Services& services);
};

}  // namespace zr::target
