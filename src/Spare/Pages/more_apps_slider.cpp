/*
 * Sets up a Pager with picture dots and arrows. The constructor hands the content and sizes to the
 * base, builds one dot per page, centres the row, adds the two arrows to that same row and calls
 * begin() last. Positions depend on the row's measured width, so the order of these steps matters.
 * Touches go from the shared began_here() handler to dot_released() or step() in the base.
 */
#include "Spare/Pages/more_apps_slider.hpp"

#include "platform/input/touch.hpp"

namespace zr::spare {
namespace {

const std::string kFolder = "common/Images/V2/MoreApps/";
constexpr Vec2 kDot{13, 15};
constexpr Vec2 kArrow{42, 47.5f};
constexpr float kRepositionedScale = 1.25f;
constexpr float kPhoneInset = 50;

// Moves the pages out of the options, hence the non-const reference. look() does not read images,
// so it does not matter which of the two the constructor's initialiser evaluates first.
PagerSettings settings(MoreAppsSliderOptions& options)
{
    return {.images = std::move(options.images),
            .slideTime = options.slideTime,
            .sensitivity = options.sensitivity,
            .slideTopPadding = options.slideTopPadding,
            .showNext = options.showNext};
}

PagerLook look(const Services& services, const MoreAppsSliderOptions& options)
{
    // Width and height fall back to the screen separately, so a caller may give just one of them.
    return {.page = {options.w.value_or(services.layout.W), options.h.value_or(services.layout.H)},
            .tag = kSliderTag};
}

// Tests where the touch began, not where it ended: a finger that slides off the node before
// letting go still triggers the action. Returning true for the other phases keeps them from being
// passed on.
template <class Act> std::function<bool(const TouchEvent&)> began_here(Node& node, Act act)
{
    return [&node, act](const TouchEvent& e) {
        if (e.phase != Phase::ended) return true;
        if (node.screen_bounds().contains(e.start)) act();
        return true;
    };
}

}  // namespace

bool is_phone(const Services& services)
{
    return services.device.isApple && !services.device.is_iPad;
}

MoreAppsSlider::MoreAppsSlider(Services& services, MoreAppsSliderOptions options)
    : Pager(services, settings(options), look(services, options))
{
    const float w = page_size().x;
    Group& row = dot_row();
    for (int page = 1; page <= pages(); ++page) {
        Group& dot = row.add<Group>();
        dot.name = "more-apps-dot";
        // The current page's dot shows the picture named inactive, the others the one named active.
        auto& lit = dot.add<Picture>(services.pictures.picture(kFolder + "pg-inactive.png"), kDot.x, kDot.y);
        auto& unlit = dot.add<Picture>(services.pictures.picture(kFolder + "pg-active.png"), kDot.x, kDot.y);
        lit.set_anchor(0, 0);
        unlit.set_anchor(0, 0);
        add_dot(dot, lit, unlit);
        // Dots 13 wide with the default padding of 10 stand at x 0, 23, 46 and so on.
        dot.set_x((dot.width() + options.pagination_padding) * static_cast<float>(page - 1));
        dot.on_touch(began_here(dot, [this, page] { dot_released(page); }));
    }
    // Centred before the arrows are added, because as children of the row they would count in its
    // width.
    row.set_position((w - row.width()) / 2, getMaxHeight() + options.pagination_top_padding);

    auto arrow = [&](const char* name, int by) -> Picture& {
        auto& picture = row.add<Picture>(services.pictures.picture(kFolder + name), kArrow.x, kArrow.y);
        picture.name = name;
        picture.set_anchor(0, 0.5f);
        picture.on_touch(began_here(picture, [this, by] { step(by); }));
        return picture;
    };
    // Comes to (47.5 - 15) / 2 - 17 = -0.75 in the row's units.
    const float arrow_y = (kArrow.y - kDot.y) / 2 - 17;
    prev_picture_ = &arrow("btn-prev.png", -1);
    prev_picture_->set_position(0, arrow_y);
    // Measured with the previous arrow already in the row but without the next one. Three dots
    // span 59, which puts the next arrow at 59 + 42 = 101; a single dot is narrower than the
    // arrow, so the width is 42 and the place 84.
    const float row_width = row.width();
    next_picture_ = &arrow("btn-next.png", 1);
    next_picture_->set_position(row_width + kArrow.x, arrow_y);
    set_arrows(*prev_picture_, *next_picture_);

    if (options.nextAndPrevRepos) {
        // The arrows are anchored at their left side, so the enlarged width, 1.25 * 42 = 52.5, is
        // taken off to make nextX the right edge of the picture. The row must already be in its
        // final place for to_local() to give the right answer.
        const Vec2 next_at = row.to_local({options.nextX - kRepositionedScale * kArrow.x, options.nextY});
        const Vec2 prev_at = row.to_local({options.prevX, options.prevY});
        next_picture_->set_position(next_at.x, next_at.y);
        prev_picture_->set_position(prev_at.x, prev_at.y);
        next_picture_->set_scale(kRepositionedScale);
        prev_picture_->set_scale(kRepositionedScale);
    }
    if (is_phone(services)) {
        log("MoreAppsSlider", "^^^^^^");
        // Applied after any repositioning, so places given in the options are moved inward by 50
        // on a phone too.
        prev_picture_->set_x(prev_picture_->x() + kPhoneInset);
        next_picture_->set_x(next_picture_->x() - kPhoneInset);
    }
    begin();
}

void MoreAppsSlider::clean()
{
    for (int page = 1; page <= pages(); ++page) dot(page).clear_touch_listeners();
    prev_picture_->clear_touch_listeners();
    next_picture_->clear_touch_listeners();
}

// The arrows are children of the dot row, so hiding the row covers them as well. The handlers stay
// attached; clean() is what removes them.
void MoreAppsSlider::hideControls()
{
    dot_row().set_visible(false);
    prev_picture_->set_alpha(0);
    next_picture_->set_alpha(0);
}

}  // namespace zr::spare
