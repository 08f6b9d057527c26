#pragma once

#include "Classes/Graphics/Text.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <optional>
#include <string>

namespace zr::common {

// A strip of stars in a holder that fills from the left, with an optional count over the holder's end.
class Stars : public Group {
public:
    Stars(Services& services, std::optional<std::string> count = std::nullopt);

    // Uncovers the fraction (0 to 1) of the full strip at once, with a "star" sound.
    void showStar(float fraction);
    void addCountDown();
    void updateText(const std::string& text);

    Node& window() const { return *window_; }
    graphics::StyledText* count() const { return count_; }

private:
    Services& services_;
    std::optional<std::string> text_;
    Picture* empty_ = nullptr;
    Node* window_ = nullptr;
    graphics::StyledText* count_ = nullptr;
};

// "01:10" for seventy seconds, "00:05" for five, "10:00" for six hundred.
std::string minutes_and_seconds(int seconds);

// How a countdown looks: its clock badge, its label and how the time left is written. The defaults are the
// games' white count over the badge.
struct TimerOptions {
    std::string name = "timer";
    float badge_scale = 1.25f;
    float size = 15;       // of the label, times the layout's global scale
    Vec2 text_at{10, 11};  // the label's left edge and top inside the badge
    graphics::TextOptions label{.font = "Helvetica Neu Bold.ttf",
                                .anchor = Vec2{0.5f, 0},
                                .shadow = false,
                                .color = "ffffff",
                                .align = graphics::TextAlign::center};
    std::string (*format)(int seconds) = minutes_and_seconds;
};

// A countdown of whole seconds (1 to 599 in the games' format) shown as minutes and seconds; it ticks on a
// platform timer that belongs to it, which only its own initialize, pause, resume and clean reach, so an
// owner that removes it early ends the count too.
class Timer : public Group {
public:
    Timer(Services& services, int seconds, TimerOptions options = {});

    static std::string adjustFormat(int seconds) { return minutes_and_seconds(seconds); }
    // Counts down from the full time, one step a second.
    void initialize();
    void pause();
    void resume();
    void clean();

    Signal<> onTimerComplete;
    const std::string& text() const { return label_->text(); }

private:
    Services& services_;
    TimerOptions options_;
    int seconds_;
    int elapsed_ = 0;
    TimerId tick_;
    graphics::StyledText* label_ = nullptr;
};

}  // namespace zr::common
