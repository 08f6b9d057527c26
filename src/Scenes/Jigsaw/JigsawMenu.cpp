/*
 * Builds the paged picture menu and the short re-entry scene that leads from a finished board to
 * the next. The menu reads the solved map once while it is created, fills pages of four thumbnails
 * and hands those pages to the slider. A tap sends a picture's index, counted from 1, together
 * with its entry to the board scene. The re-entry scene forwards the same pair, or the first
 * picture when either half is absent. Touches on all thumbnails share one remembered start
 * position, which tells a tap from a swipe.
 */
#include "Scenes/Jigsaw/JigsawMenu.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Slider.hpp"
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::jigsaw {

namespace {

constexpr std::size_t kPerPage = 4;
constexpr float kFrameWidth = 175.23f, kFrameHeight = 131.57f;
constexpr float kTapTravel = 20;  // sideways travel at or above which a touch pages instead of opening
// Left and top of the four slots, filled row by row: slot 1 is at (192, 0), slot 2 at (0, 140).
constexpr float kSlotX[] = {0, 192, 0, 192}, kSlotY[] = {0, 0, 140, 140};

}  // namespace

JigsawMenu::JigsawMenu(Services& services) : ActivityScene(services) {}

void JigsawMenu::create(const std::any& params)
{
    view().add<Background>(services_, Background::Kind::plain);
    const Value::Map solved = services_.preference.get("SolvedJigsawPuzzles").as_map().value_or(Value::Map{});
    SliderOptions options{.slideTime = 500ms,
                          .sensitivity = 40,
                          .pagination_padding = 10,
                          .pagination_top_padding = 20,
                          .slideTopPadding = -20};
    const auto& list = themeConf().jigsaw;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Indices 0, 4, 8 and so on open a new page, so the thumbnail added next has a page to go
        // to.
        if (i % kPerPage == 0) options.images.push_back(std::make_unique<Group>());
        add_thumb(*options.images.back(), i, solved);
    }
    // The slider takes over the pages. The groups themselves stay where they are in memory, so the
    // pointers kept in thumbs_ remain valid.
    slider_ = &view().add<Slider>(services_, std::move(options));
    slider_->set_position(0, -20);
    const SceneParams* p = scene_params(params);
    if (p && p->selected_object_index) {
        slider_->jumpToSlide(
            static_cast<int>(std::ceil(*p->selected_object_index / static_cast<double>(kPerPage))), 0ms);
    }
    construct_back_button(services_, view(), services_.director.home, "button-home");

    settings_button_ =
        &view().add<Picture>(services_.pictures.picture("Assets/Interface/settings.png"), 55, 55);
    settings_button_->set_anchor(0, 0);
    settings_button_->set_position(75, services_.layout.H - 55 - 5);
    settings_button_->on_touch([this](const TouchEvent& e) {
        // While the settings are open settings_ is set, so another tap does not stack a second
        // panel.
        if (e.phase == zr::Phase::ended && !settings_) open_settings();
        return true;
    });
}

// Builds one framed thumbnail at a 0-based position i, while the index it records and sends to the
// board is i + 1.
void JigsawMenu::add_thumb(Group& page, std::size_t i, const Value::Map& solved)
{
    const JigsawPicture& picture = themeConf().jigsaw[i];
    Group& thumb = page.add<Group>();
    thumb.set_scale(services_.layout.globalScale * 0.8f);
    Picture& frame = thumb.add<Picture>(services_.pictures.picture("Assets/Interface/slider-big-white.png"),
                                        kFrameWidth, kFrameHeight);
    frame.set_anchor(0, 0);
    Picture& art = thumb.add<Picture>(services_.pictures.picture(std::string("Assets/") + current_teheme +
                                                                 "/Jigsaw/Thumbs/" + picture.name + ".jpeg"),
                                      166.4f, 124.8f);
    art.set_anchor(0, 0);
    art.set_position(4, 4);
    // The picture is added after the frame and would cover it, so it is moved behind.
    art.to_back();
    // Without the clip picture the thumbnail is simply left unmasked.
    if (PictureRef clip = services_.pictures.picture("Assets/jigsaw/Common/thumb-clip.png")) {
        thumb.set_mask({.picture = clip,
                        .x = kFrameWidth / 2,
                        .y = kFrameHeight / 2,
                        .x_scale = 0.57f,
                        .y_scale = 0.57f});
    }
    const std::size_t slot = i % kPerPage;
    thumb.set_position(kSlotX[slot], kSlotY[slot]);
    Picture& check = thumb.add<Picture>(services_.pictures.picture("Assets/checkmark.png"), 30, 23.5f);
    check.set_anchor(0.5f, 0.5f);
    check.set_position(kFrameWidth * 0.8f, kFrameHeight * 0.75f);
    // The check mark is made for unsolved pictures too and only hidden, so the check pointer in
    // thumbs_ is set for every entry.
    check.set_visible(solved.contains(picture.name));

    const JigsawEntry entry{.name = picture.name, .x = picture.x, .y = picture.y};
    const int index = static_cast<int>(i) + 1;
    // A tap is judged by sideways travel alone: from x 100 to 115 opens the board, from 100 to 120
    // does not. A cancelled touch only clears the start, and an end with no start is ignored.
    // Returning false leaves the touch unclaimed, so that a swipe can still page.
    thumb.on_touch([this, entry, index](const TouchEvent& e) {
        if (e.phase == zr::Phase::began) start_x_ = e.position.x;
        if ((e.phase == zr::Phase::ended || e.phase == zr::Phase::cancelled) && start_x_) {
            if (e.phase == zr::Phase::ended && std::abs(e.position.x - *start_x_) < kTapTravel) {
                services_.sound_controls.play_effect("button");
                services_.analytics.logEvent("scene_enter", "Jigsaw " + entry.name + " Selected");
                services_.director.animateBottomTo(
                    kBoardScene, SceneParams{.selected_object_index = index, .selected_object_data = entry});
            }
            start_x_.reset();
        }
        return false;
    });
    thumbs_.push_back({&thumb, entry, index, &check});
}

void JigsawMenu::open_settings()
{
    settings_ = &view().add<Settings>(services_);
    settings_->onClose.connect(*settings_, [this] {
        settings_->remove();
        // Cleared so that the settings button can open a new panel.
        settings_ = nullptr;
    });
}

Vec2 JigsawMenu::settings_button() const
{
    // Half of the button's 55 by 55 size, that is its middle, converted from the button's own
    // coordinates.
    return settings_button_->to_content({27.5f, 27.5f});
}

// Drops the thumbnails' listeners first, so a second tap during the transition cannot start
// another board.
void JigsawMenu::leaving()
{
    for (Thumb& t : thumbs_) t.group->clear_touch_listeners();
    if (slider_) slider_->clean();
}

void JigsawReentry::create(const std::any&)
{
    view().add<Background>(services_, Background::Kind::plain);
}

void JigsawReentry::go_back()
{
    const Watch alive = watch();
    // The handler calls go_back(), which pushes a fresh copy of it, so the key stays caught press
    // after press. The watch stops that chain once the scene is gone.
    services_.backbutton.push([this, alive] {
        if (alive.alive()) go_back();
    });
}

void JigsawReentry::entered(const std::any& params)
{
    // The board is always a new one, even for the same picture.
    const SceneParams* p = scene_params(params);
    SceneParams next;
    // Index and entry must come together, since the board gets both. The fallback needs at least
    // one picture in the theme's list.
    if (p && p->selected_object_index && p->selected_object_data) {
        next.selected_object_index = p->selected_object_index;
        next.selected_object_data = p->selected_object_data;
    } else {
        const JigsawPicture& first = themeConf().jigsaw.front();
        next.selected_object_index = 1;
        next.selected_object_data = JigsawEntry{.name = first.name, .x = first.x, .y = first.y};
    }
    services_.director.animateFadeTo(kBoardScene, next);
}

}  // namespace zr::jigsaw
