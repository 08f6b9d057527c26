#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

namespace zr::graphics {
class PieChart;
}

namespace zr::feeding {

// The pie clock at the top right: a red slice of the time left under a hand on its clockwise end.
class PieClock : public Group {
public:
    explicit PieClock(Services& services);

    // The fraction of the time left, 0 to 1.
    void setTimeProgress(float left);

    Picture& hand() const { return *hand_; }
    graphics::PieChart* pie() const { return pie_; }

private:
    Services& services_;
    Picture* hand_ = nullptr;
    graphics::PieChart* pie_ = nullptr;
};

// The bar of right answers at the top: a fill that grows, star marks and the chef's icon on its end.
class ProgressIndicator : public Group {
public:
    explicit ProgressIndicator(Services& services);

    void setIcon(const std::string& frame);
    void setAdditionalMarker(const std::string& frame, float fraction);
    // The fraction done, 0 to 1; the icon pulses the first time the bar is full after setIcon.
    void setPC(float done);
    void rotateProgressIcon();
    void hide();

    Node& window() const { return *window_; }
    Picture* icon() const { return icon_; }

private:
    Services& services_;
    SheetRef sheet_;
    Picture* base_ = nullptr;
    Node* window_ = nullptr;
    Picture* icon_ = nullptr;
    TweenId icon_move_;
    bool popped_ = false;
};

}  // namespace zr::feeding
