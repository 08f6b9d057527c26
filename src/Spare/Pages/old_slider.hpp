#pragma once

#include "Classes/Graphics/Button.hpp"
#include "Classes/Pager.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace zr::spare {

struct OldSliderOptions {
    std::vector<std::unique_ptr<Group>> images;  // the pages' content, first page first
    Ms slideTime = 500ms;
    float sensitivity = 40;
    float pagination_padding = 10;  // gap between two dots
    std::optional<float> slideTopPadding;
    bool showNext = false;      // neighbours peek in and the arrows stand beside the dots
    float top = 0, bottom = 0;  // accepted and kept; nothing reads them
};

// The earlier paged slider of the games' kit: screen-sized pages on a strip, paged by drag, by the arrows
// and by the dots of the games' sheet. Unlike the interface's slider its dots sit near the bottom edge,
// its neighbours peek in a quarter page and lift the current page to the front, and its dots and arrows
// answer only a touch that began on them and keep every phase to themselves.
class OldSlider : public Pager {
public:
    OldSlider(Services& services, OldSliderOptions options);

    // Takes the dots' and arrows' handlers off; the strip keeps its own.
    void cleanUp();

    graphics::SheetButton& prev_arrow() const { return *prev_button_; }
    graphics::SheetButton& next_arrow() const { return *next_button_; }
    Group& dot_at(int page) const { return dot(page); }

private:
    graphics::SheetButton* prev_button_ = nullptr;
    graphics::SheetButton* next_button_ = nullptr;
};

}  // namespace zr::spare
