#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

namespace zr::common {

inline constexpr const char* kWashingSheet = "Assets/Images/Games/Cleaning/Cleaning.png";

// The bar of a horizontal progress indicator, from a sheet's "bar-base", "bar-progress" and "bar-target"
// frames: the base, a window over the fill that widens with progress, and the target mark at the base's
// end. The window starts `width` wide at `at` and is called `window_name` where that is given.
struct ProgressBar {
    Picture* base;
    Node* window;
};
ProgressBar add_progress_bar(Group& into, const SheetRef& sheet, float width, Vec2 at,
                             const std::string& window_name = {});

// A horizontal bar of how much of a game is done, with a round marker riding on the end of its fill that
// pulses the first time the bar is full.
class ProgressIndicator : public Group {
public:
    explicit ProgressIndicator(Services& services);

    // Replaces the marker by a new round one at the fill's end (the frame name is not used).
    void setIcon(const std::string& frame = {});
    // The fraction done: 0 to 1 usually, more runs past the end.
    void setPC(float done);
    void hide();

    Node& window() const { return *window_; }
    Node* marker() const { return marker_; }

private:
    Services& services_;
    Picture* base_ = nullptr;
    Node* window_ = nullptr;
    Circle* marker_ = nullptr;
    bool pulsed_ = false;
};

// The same bar standing up, on the games' sheet: the fill grows from the bottom and the marker rides on top.
class ProgressIndicatorVertical : public Group {
public:
    explicit ProgressIndicatorVertical(Services& services);

    void setIcon(const std::string& frame);
    // The fraction done, capped at 1.
    void setPC(float done);
    void hide();

    Node& window() const { return *window_; }
    Picture* marker() const { return marker_; }

private:
    Services& services_;
    SheetRef sheet_;
    Picture* frame_ = nullptr;
    Node* window_ = nullptr;
    Picture* fill_ = nullptr;
    Picture* marker_ = nullptr;
    TweenId marker_move_;
    bool pulsed_ = false;
};

}  // namespace zr::common
