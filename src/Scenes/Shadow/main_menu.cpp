/*
 * Lays the shadow slides out as thumbnails in a paged slider and opens the game on the one that is
 * tapped. create() reads the solved record, fills the pages through add_thumbnail() and hands them
 * to the slider. A tap ends in choose(), which notes the page in last_page() before the scene
 * changes, and the next create() jumps there. The scene keeps raw pointers to view nodes, so
 * leaving() and destroy() ask each thumbnail's watch before touching them.
 */
#include "Scenes/Shadow/main_menu.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Shadow/Slide.hpp"
#include "Classes/Slider.hpp"
#include "Scenes/Shadow/shadow.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

#include <cmath>
#include <memory>

namespace zr {
namespace {

constexpr float kFrameW = 175.23f, kFrameH = 131.57f;
constexpr float kThumbW = 169.56f, kThumbH = 126.9f;
constexpr float kCheckW = 30, kCheckH = 23.5f;
constexpr float kMaskScale = 0.57f;
constexpr float kAcross = 240 * 0.9f, kDown = 175 * 0.9f;

// The slides as a list, each at the place its index names.
std::vector<const ShadowSlide*> slide_list()
{
    const auto& slides = themeConf().shadow_slides;
    std::vector<const ShadowSlide*> list(slides.size(), nullptr);
    // Indexes must run from 1 to the number of slides without gap or repeat: at() throws for one
    // outside that range, and a repeat would leave a null entry elsewhere that create()
    // dereferences.
    for (const auto& [name, slide] : slides) list.at(static_cast<std::size_t>(slide.index - 1)) = &slide;
    return list;
}

}  // namespace

std::optional<int>& ShadowMenu::last_page()
{
    // Lasts for the run, like the home screen's last card: the menu reopens where the child left it.
    static std::optional<int> page;
    return page;
}

void ShadowMenu::create(const std::any&)
{
    view().add<Background>(services_, Background::Kind::plain);
    // If the stored value yields no map, an empty one stands in and no thumbnail is checked.
    const Value::Map solved =
        services_.preference.get(ShadowScene::kSolvedKey).as_map().value_or(Value::Map{});

    SliderOptions options{.slideTime = 500ms,
                          .sensitivity = 40,
                          .pagination_padding = 10,
                          .pagination_top_padding = 30,
                          .slideTopPadding = -10};
    const std::vector<const ShadowSlide*> list = slide_list();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A new page opens at i = 0, 4, 8 and so on, so back() below is the page being filled.
        // With i = 5 the thumbnail is number 6 in the list and takes place 1 on the second page.
        if (i % kPerPage == 0) options.images.push_back(std::make_unique<Group>());
        const int index = list[i]->index;
        add_thumbnail(*options.images.back(), index, static_cast<int>(i) + 1, static_cast<int>(i % kPerPage),
                      solved.contains(solved_slide_key(index)));
    }
    slider_ = &view().add<Slider>(services_, std::move(options));
    slider_->set_position(0, -20);
    const std::optional<int> page = last_page();
    // A remembered page beyond the slider's last one is ignored, and page 1 needs no jump.
    if (page && *page > 1 && *page <= slider_->pages()) slider_->jumpToSlide(*page, 0ms);

    construct_back_button(services_, view(), services_.director.home, "button-home");
    if (services_.settings.music == std::optional<std::string>("off"))
        services_.sound_controls.stop_music();
    else
        services_.sound_controls.play_music(std::string("Assets/") + current_teheme + "/sounds/music.mp3");
}

Group& ShadowMenu::add_thumbnail(Group& page, int index, int order_index, int place, bool solved)
{
    Group& group = page.add<Group>();
    group.name = "slide" + std::to_string(index);
    group.set_scale(services_.layout.globalScale * 0.9f);
    // Places fill two columns row by row: place 3 lands in column 1, row 1, at (216, 157.5).
    group.set_position(place % 2 * kAcross, place / 2 * kDown);

    Picture& frame = group.add<Picture>(services_.pictures.picture("Assets/Interface/slider-big-green.png"),
                                        kFrameW, kFrameH);
    frame.set_anchor(0, 0);
    // Inserted at index 0, so the slide's picture lies beneath the frame that was added before it.
    Picture& slide = group.add_at<Picture>(
        0, services_.pictures.picture("Assets/Ziroza/slides/thumbs/slide" + std::to_string(index) + ".png"),
        kThumbW, kThumbH);
    slide.set_anchor(0, 0);
    slide.set_position(3, 2);
    // Measured before the check is added, so the check cannot influence its own position.
    const float w = group.width(), h = group.height();
    Picture& check = group.add<Picture>(services_.pictures.picture("Assets/checkmark.png"), kCheckW, kCheckH);
    check.set_anchor(0.5f, 0.5f);
    check.set_position(0.8f * w, 0.78f * h);
    check.set_visible(solved);
    group.set_mask(Mask{.picture = services_.pictures.picture("Assets/jigsaw/Common/thumb-clip.png"),
                        .x = kFrameW / 2,
                        .y = kFrameH / 2,
                        .x_scale = kMaskScale,
                        .y_scale = kMaskScale});

    thumbnails_.push_back({.group = &group,
                           .index = index,
                           .orderIndex = order_index,
                           .check = &check,
                           .alive = group.watch()});
    auto start = std::make_shared<std::optional<float>>();
    // A copy, because later push_back calls may move the vector's elements and a reference into it
    // would dangle.
    const Thumbnail thumbnail = thumbnails_.back();
    group.on_touch([this, start, thumbnail](const TouchEvent& e) {
        if (e.phase == Phase::began) *start = e.position.x;
        if (e.phase == Phase::ended && *start) {
            // Only sideways travel counts, and the limit is exclusive: from 100 to 115 is a
            // choice, from 100 to 120 is a swipe. An end without a noted beginning does nothing.
            if (std::abs(e.position.x - **start) < kTravel) choose(thumbnail);
            start->reset();
        }
        return false;  // the slider beneath sees the swipe too
    });
    return group;
}

void ShadowMenu::choose(const Thumbnail& thumbnail)
{
    services_.sound_controls.play_effect("button");
    // Integer division turns the list number into a page counted from 1: thumbnail 4 gives 1,
    // thumbnail 5 gives 2.
    last_page() = (thumbnail.orderIndex - 1) / kPerPage + 1;
    services_.analytics.logEvent("scene_enter",
                                 "Shadow Slide Selected " + std::to_string(thumbnail.orderIndex));
    services_.director.animateBottomTo("Scenes.Shadow.shadow", SceneParams{.slide_index = thumbnail.index});
}

void ShadowMenu::go_back()
{
    services_.director.animateBottomTo(services_.director.home);
}

void ShadowMenu::leaving()
{
    for (const Thumbnail& t : thumbnails_) {
        if (t.alive.alive()) t.group->clear_touch_listeners();
    }
    // The slider has no watch of its own, so the first thumbnail, which sits inside its pages,
    // stands in for it.
    if (slider_ && !thumbnails_.empty() && thumbnails_.front().alive.alive()) slider_->clean();
}

void ShadowMenu::destroy()
{
    for (const Thumbnail& t : thumbnails_) {
        if (t.alive.alive()) t.group->remove();
    }
    // Dropping the entries and the slider pointer leaves nothing for a later leaving() or
    // destroy() to act on.
    thumbnails_.clear();
    slider_ = nullptr;
}

}  // namespace zr
