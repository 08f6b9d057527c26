/*
 * Builds the puzzle menu from the stored puzzle list and opens the chosen puzzle in the play
 * scene. Puzzles are numbered from 1, and that number decides page, column and row and travels to
 * the play scene, which sends it back so that the menu reopens on the same page. Each item shares
 * its touches with the slider beneath, so travel decides between opening and paging. Pointers to
 * items are kept beside watches, because the nodes can go before the scene does. An entry flagged
 * as rewarded also plays a short reveal of the last puzzle.
 */
#include "Scenes/Puzzle/main_menu.hpp"

#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Puzzle/piece_table.hpp"
#include "Classes/Slider.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr {
namespace {

constexpr const char* kThumbnails = "Assets/Ziroza/Puzzles/MainMenu/mainmenu.png";
constexpr float kGap = 10;
constexpr float kGreyAlpha = 0.9f;
constexpr float kPageWidth = 670, kPageHeight = 250;
constexpr float kSettingsSize = 55;

// Both sides count from 1: puzzle 10 gives 9 / 10 + 1 = page 1, puzzle 11 gives 10 / 10 + 1 = page
// 2.
int page_of(int index)
{
    return (index - 1) / PuzzleMenu::kPerPage + 1;
}

}  // namespace

void PuzzleMenu::create(const std::any& params)
{
    view().add<Background>(services_, Background::Kind::menu);
    const std::vector<std::string> list = puzzle_list(services_.preference);
    SliderOptions options{.slideTime = 500ms,
                          .sensitivity = 40,
                          .pagination_padding = 10,
                          .pagination_top_padding = 30,
                          .slideTopPadding = 40};
    for (std::size_t k = 1; k <= list.size(); ++k) {
        if ((k - 1) % kPerPage == 0) {
            options.images.push_back(std::make_unique<Group>());
            // An unseen rectangle of fixed size, so that a page with only a few puzzles still
            // spans 670 by 250.
            auto& extent = options.images.back()->add<RectShape>(kPageWidth, kPageHeight);
            extent.set_anchor(0, 0);
            extent.set_position(0, -20);
            extent.set_alpha(0);
        }
        const std::string& id = list[k - 1];
        add_item(*options.images.back(), id, static_cast<int>(k), is_solved(services_.preference, id));
    }
    slider_ = &view().add<Slider>(services_, std::move(options));
    slider_alive_ = slider_->watch();
    const SceneParams* p = scene_params(params);
    // Duration 0 puts the menu on the page at once, with no visible slide.
    if (p && p->bobject_index) slider_->jumpToSlide(page_of(*p->bobject_index), 0ms);
    // Comes after the jump above, so the reveal decides the page when both are asked for.
    if (p && p->isFromRewarded.value_or(false)) reveal_last();

    construct_back_button(services_, view(), services_.director.home, "button-home");
    auto& gear = view().add<Picture>(services_.pictures.picture("Assets/Interface/settings.png"),
                                     kSettingsSize, kSettingsSize);
    gear.name = "settings";
    gear.set_anchor(0, 0);
    gear.set_position(75, services_.layout.H - kSettingsSize - 5);
    gear.on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) services_.director.animateBottomTo(kPuzzleSettings);
        return true;
    });
}

MenuItem& PuzzleMenu::add_item(Group& page, const std::string& id, int index, bool solved)
{
    MenuItem& item = page.add<MenuItem>();
    item.name = "puzzle-" + id;
    item.puzzle = id;
    item.index = index;
    // The square makes the whole cell touchable, not just the thumbnail's shape. At alpha 0 it is
    // never seen, so hit testing is switched on explicitly.
    auto& square = item.add<RectShape>(kCell, kCell);
    square.set_anchor(0.5f, 0.5f);
    square.set_position(0, 0);
    square.set_alpha(0);
    square.set_hit_testable(true);
    const SheetRef sheet = services_.pictures.sheet(kThumbnails);
    const auto thumbnail = [&]() -> Picture& {
        Picture& p = item.add<Picture>(sheet, id);
        p.set_anchor(0.5f, 1);
        // The item's origin is the middle of its cell, so kCell / 2 = 59 is the lower edge, and
        // pictures of different heights stand on one line.
        p.set_position(0, kCell / 2);
        return p;
    };
    thumbnail();
    // An unsolved puzzle gets a second, grey copy over the coloured one. At alpha 0.9 a faint tint
    // of the colours beneath comes through.
    if (!solved) {
        Picture& grey = thumbnail();
        grey.set_effect(gfx::Grayscale{});
        grey.set_alpha(kGreyAlpha);
    }
    const float w = std::max(kCell, item.width()), h = kCell;
    // Five columns and two rows to a page, with % 2 starting the rows again on each page. Puzzle 7
    // has c = 6 % 5 = 1 and r = 6 / 5 % 2 = 1, so at width 118 it sits at x = 128 + 59 = 187, y =
    // 128. Puzzle 11 is back at column 0, row 0.
    const int c = (index - 1) % 5, r = ((index - 1) / 5) % 2;
    item.set_position(static_cast<float>(c) * (w + kGap) + w / 2, static_cast<float>(r) * (h + kGap));
    item.on_touch([this, &item](const TouchEvent& e) {
        if (e.phase != Phase::ended || !item.taking_touches) return false;
        // Travel must stay under 5 on both axes: a move of (4, 4) opens the puzzle, (4, 5) does
        // not.
        if (std::abs(e.position.x - e.start.x) < kTapTravel &&
            std::abs(e.position.y - e.start.y) < kTapTravel) {
            services_.sound_controls.play_effect("button");
            services_.analytics.logEvent("puzzle_selection", item.puzzle);
            services_.director.animateBottomTo(kPuzzlePlay, SceneParams{.selected_object = item.puzzle,
                                                                        .selected_object_index = item.index});
        }
        return false;  // the slider beneath sees the touch too, and pages on a swipe
    });
    items_.push_back(&item);
    // Pushed together with items_, since leaving() and destroy() look up both by the same
    // position.
    item_alive_.push_back(item.watch());
    return item;
}

// Shows the page before the last, then slides on to the last one and lets its last puzzle pop up.
// With fewer than two pages there is nothing to slide from, so the menu goes straight to the page.
void PuzzleMenu::reveal_last()
{
    const int pages = slider_->pages();
    if (pages < 2 || items_.empty()) {
        slider_->jumpToSlide(pages, 0ms);
    } else {
        slider_->jumpToSlide(pages - 1);
    }
    MenuItem& last = *items_.back();
    auto& tweens = services_.engine.tweens;
    tweens.wait(last, 750ms, [this, &last, pages] {
        slider_->jumpToSlide(pages);
        last.set_alpha(0);
        // The item's own scale is kept so that the pop ends where it began. Hidden at 750 ms, it
        // grows to 1.5 times that scale from 1250 to 1950 and settles back by 2250.
        const float s = last.x_scale();
        services_.engine.tweens.to(
            last, {.x_scale = 1.5f * s, .y_scale = 1.5f * s, .alpha = 1.0f},
            {.time = 700ms, .delay = 500ms, .ease = Ease::out_back, .on_complete = [this, &last, s] {
                 services_.engine.tweens.to(last, {.x_scale = s, .y_scale = s},
                                            {.time = 300ms, .ease = Ease::out_expo});
             }});
    });
}

// Items stop answering before the slider is cleaned, so a late touch cannot open a puzzle during
// the transition.
void PuzzleMenu::leaving()
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (item_alive_[i].alive()) items_[i]->taking_touches = false;
    if (slider_ && slider_alive_.alive()) slider_->clean();
}

void PuzzleMenu::destroy()
{
    // The view may already be gone when the app shuts down: only items still alive are removed.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (item_alive_[i].alive()) items_[i]->remove();
    // Both lists are emptied together, so no dead pointers stay behind and their positions still
    // match.
    items_.clear();
    item_alive_.clear();
}

void PuzzleMenu::go_back()
{
    services_.director.animateBottomTo(services_.director.home);
}

}  // namespace zr
