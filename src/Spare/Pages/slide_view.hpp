#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr::spare {

struct SlideViewOptions {
    bool shownav = false;                   // previous and next arrows
    bool showpage = false;                  // one dot a slide
    std::optional<std::string> background;  // a picture at its own size; else a faint drag surface
    float top = 0, bottom = 0;
};

// A carousel of full-width slides: one centred, its neighbours waiting a width and a gap to either side. A
// drag on the background pages; the arrows page; the owner can jump. Each carousel keeps its own state, so
// two can live at once.
class SlideView : public Group {
public:
    SlideView(Services& services, std::vector<std::unique_ptr<Group>> slides, SlideViewOptions options);

    void jumpToImage(int index);
    // Refused (false) while the settle of the last accepted jump is still running.
    bool quickJumpTo(int index);
    void cleanUp();

    Signal<int> onSlide;

    int current() const { return current_; }
    int count() const { return static_cast<int>(slides_.size()); }
    Group& slide(int index) const { return *slides_.at(static_cast<std::size_t>(index - 1)); }
    Node& background() const { return *background_; }
    Picture* prev_arrow() const { return prev_; }
    Picture* next_arrow() const { return next_; }
    Group* nav_row() const { return nav_; }
    // The dot pair of a slide: the active dot first.
    std::pair<Picture*, Picture*> dot(int index) const
    {
        return dots_.at(static_cast<std::size_t>(index - 1));
    }

private:
    enum class Place { left, centre, right };

    float place_x(const Group& slide, Place place) const;
    void move(Group& slide, float x);
    void next();
    void previous();
    void settle();
    void place_neighbours(const Group* tweening);
    void place_all(int index);
    void refresh();
    bool drag(const TouchEvent& e);
    bool press_arrow(Picture& arrow, const TouchEvent& e, bool forward);

    Services& services_;
    SlideViewOptions options_;
    Node* background_ = nullptr;
    Group* nav_ = nullptr;
    Picture* prev_ = nullptr;
    Picture* next_ = nullptr;
    std::vector<Group*> slides_;
    std::vector<std::pair<Picture*, Picture*>> dots_;
    int current_ = 1;
    bool quick_lock_ = false;
    bool dragging_ = false;
    float start_x_ = 0, last_x_ = 0;
    TweenId last_tween_;
    TimerId unlock_;
};

}  // namespace zr::spare
