#pragma once

#include "Classes/Button.hpp"
#include "Classes/Pager.hpp"

#include <memory>
#include <vector>

namespace zr {

struct SliderOptions {
    std::vector<std::unique_ptr<Group>> images;  // the pages' content, first page first
    Ms slideTime = 500ms;
    float sensitivity = 40;
    float pagination_padding = 10;
    float pagination_top_padding = 20;
    float slideTopPadding = 0;
    bool nextAndPrevRepos = false;
    float nextX = 0, nextY = 0, prevX = 0, prevY = 0;
    bool showNext = false;
};

// One page of content at a time, the pages side by side a screen width apart; a drag, the arrows or the dots
// change page. Its dots and arrows are buttons of the interface sheet.
class Slider : public Pager {
public:
    Slider(Services& services, SliderOptions options);

    // Takes the dots' and arrows' handlers off; the strip keeps its own.
    void clean();

    SheetButton& next_arrow() const { return *next_button_; }
    SheetButton& prev_arrow() const { return *prev_button_; }

private:
    std::vector<bool> dot_pressed_;
    SheetButton* next_button_ = nullptr;
    SheetButton* prev_button_ = nullptr;
    bool next_pressed_ = false, prev_pressed_ = false;
};

}  // namespace zr
