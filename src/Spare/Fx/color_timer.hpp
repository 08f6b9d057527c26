#pragma once

#include "Classes/Graphics/Text.hpp"
#include "Classes/services.hpp"

#include <string>

namespace zr::spare {

// The colour game's older count-down: the clock badge with the time left in brick red, "01:10" for seventy
// seconds and "010:00" for six hundred, one step a second from `initialize`. Its timer belongs to it, so an
// owner that removes it early ends the count too.
class ColorTimer : public Group {
public:
    ColorTimer(Services& services, int seconds);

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

}  // namespace zr::spare
