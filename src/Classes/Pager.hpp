#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// What every pager is given: the pages' content and how paging feels.
struct PagerSettings {
    std::vector<std::unique_ptr<Group>> images;  // the pages' content, first page first
    Ms slideTime = 500ms;
    float sensitivity = 40;     // a drag must travel further than this to change page
    float slideTopPadding = 0;  // y of the page strip
    bool showNext = false;      // neighbouring pages peek in at a smaller scale
};

// Where pagers differ beyond their dots and arrows. The defaults are the home screen's slider.
struct PagerLook {
    Vec2 page{};               // one page's size; zero means the screen
    float next_peek = -0.35f;  // the following page's content moves by this share of a page width
    float prev_peek = 0.6f;    // and the preceding page's by this one
    float peek_drop = 0.35f;   // both sink by this share of their own height
    bool raise_current = false;
    std::string tag;  // carried by every tween of the pager
};

// Pages side by side a page width apart on a strip that a drag, the arrows or the dots move. The pager owns
// the paging; each kind of slider builds its own dots and arrows and hands them over.
class Pager : public Group {
public:
    void jumpToSlide(int index, std::optional<Ms> time = std::nullopt);
    int current() const { return current_; }
    int pages() const { return static_cast<int>(contents_.size()); }
    // Top and bottom edges on screen of the first page's content.
    float getMinHeight() const;
    float getMaxHeight() const;

    Signal<int> onSlideJump;

    Group& strip() const { return *strip_; }
    Group& dot_row() const { return *dot_row_; }
    Group& content(int page) const { return *contents_.at(static_cast<std::size_t>(page - 1)); }
    Vec2 page_size() const { return page_; }

protected:
    Pager(Services& services, PagerSettings settings, PagerLook look);

    // A dot shows `active` on its own page and `inactive` elsewhere.
    void add_dot(Group& dot, Node& active, Node& inactive);
    void set_arrows(Node& prev, Node& next);
    // The first dot lit, the previous arrow shown, then page 1.
    void begin();

    void step(int by);  // one page on or back, with a swipe
    void dot_released(int page);
    Group& dot(int page) const { return *dots_.at(static_cast<std::size_t>(page - 1)).group; }

    Services& services_;
    Node* prev_ = nullptr;
    Node* next_ = nullptr;

private:
    struct Dot {
        Group* group;
        Node* active;
        Node* inactive;
    };
    struct Home {
        Vec2 position;
        float scale;
    };

    bool drag(const TouchEvent& e);
    void light(int page);
    void peek(int index, Ms time);

    PagerSettings settings_;
    PagerLook look_;
    Vec2 page_;
    Group* strip_ = nullptr;
    Group* dot_row_ = nullptr;
    std::vector<Group*> page_groups_;
    std::vector<Group*> contents_;
    std::vector<Home> homes_;
    std::vector<Dot> dots_;
    int current_ = 1;
    bool dragging_ = false;
    float start_x_ = 0, last_x_ = 0;
    TweenId strip_tween_;
};

}  // namespace zr
