#pragma once

#include "Classes/Button.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <memory>
#include <optional>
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
// change page.
class Slider : public Group {
public:
    Slider(Services& services, SliderOptions options);

    void jumpToSlide(int index, std::optional<Ms> time = std::nullopt);
    int current() const { return current_; }
    int pages() const { return static_cast<int>(contents_.size()); }
    // Top and bottom edges on screen of the first page's content.
    float getMinHeight() const;
    float getMaxHeight() const;
    // Takes the dots' and arrows' handlers off; the strip keeps its own.
    void clean();

    Signal<int> onSlideJump;

    Group& strip() const { return *strip_; }
    SheetButton& next_arrow() const { return *next_; }
    SheetButton& prev_arrow() const { return *prev_; }

private:
    struct Dot {
        Group* group;
        SheetButton* on;
        SheetButton* off;
        bool pressed = false;
    };
    struct Home {
        Vec2 position;
        float scale;
    };

    bool drag(const TouchEvent& e);
    void step(int by);
    void preview(int index, Ms time);

    Services& services_;
    SliderOptions options_;
    Group* strip_ = nullptr;
    Group* dot_row_ = nullptr;
    SheetButton* next_ = nullptr;
    SheetButton* prev_ = nullptr;
    std::vector<Group*> contents_;
    std::vector<Home> homes_;
    std::vector<Dot> dots_;
    int current_ = 1;
    bool dragging_ = false, next_pressed_ = false, prev_pressed_ = false;
    float start_x_ = 0, last_x_ = 0;
    TweenId strip_tween_;
};

}  // namespace zr
