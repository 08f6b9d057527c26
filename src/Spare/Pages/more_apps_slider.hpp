#pragma once

#include "Classes/Pager.hpp"
#include "platform/display/picture.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace zr::spare {

inline constexpr const char* kSliderTag = "SliderTransition";

struct MoreAppsSliderOptions {
    std::vector<std::unique_ptr<Group>> images;  // the pages' content, first page first
    std::optional<float> w, h;                   // one page; the screen when absent
    float top = 0, bottom = 0;                   // accepted and kept; nothing reads them
    float slideTopPadding = 0;
    Ms slideTime = 500ms;
    float sensitivity = 40;
    float pagination_padding = 10;
    float pagination_top_padding = 20;
    bool showNext = false;
    bool nextAndPrevRepos = false;
    float nextX = 0, nextY = 0, prevX = 0, prevY = 0;  // arrow places in screen units
};

// The shared pages' slider: pages of a given size, dots and arrows of the more-apps pictures, every tween
// tagged. Its dots and arrows answer only a touch that began on them; a phone moves the arrows inward.
class MoreAppsSlider : public Pager {
public:
    MoreAppsSlider(Services& services, MoreAppsSliderOptions options);

    // Takes the dots' and arrows' handlers off; the strip keeps its own.
    void clean();
    // Hides the dots and makes the arrows transparent: only drags and jumps change page.
    void hideControls();

    Picture& prev_arrow() const { return *prev_picture_; }
    Picture& next_arrow() const { return *next_picture_; }
    Group& dot_at(int page) const { return dot(page); }

private:
    Picture* prev_picture_ = nullptr;
    Picture* next_picture_ = nullptr;
};

// A phone of the family whose arrows need room from the screen's rounded corners.
bool is_phone(const Services& services);

}  // namespace zr::spare
