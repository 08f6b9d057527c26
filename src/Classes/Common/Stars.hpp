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

// A countdown of whole seconds (1 to 599) shown as minutes and seconds; it ticks on a platform timer, which
// only its own pause, resume and clean reach.
class Timer : public Group {
public:
    Timer(Services& services, int seconds);

    static std::string adjustFormat(int seconds);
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

}  // namespace zr::common
