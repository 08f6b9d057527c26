/*
 * Builds the full-screen apps page and the small badge, both fed by the same six-entry list. The
 * constructor puts the moving parts in their starting places and records where they come to rest.
 * show() then plays a chain in which the end of the background wipe starts the rest, and hide()
 * plays a chain of its own that ends in onHide. A tap runs from tapped(), through the gate if it
 * has not been answered yet, to open_store() and show_loader(). Tiles and list entries share one
 * index, and a shade's visibility doubles as the tile's busy flag.
 */
#include "Spare/Pages/more_apps_page.hpp"

#include "Spare/Pages/more_apps_slider.hpp"
#include "Spare/Shell/common/Classes/Parental.hpp"
#include "platform/gfx/effect.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::spare {
namespace {

const std::string kFolder = "common/Images/V2/MoreApps/";
const std::string kIcons = "common/Images/V2/icons/";
constexpr std::size_t kListed = 6;
constexpr Colour kBackground{0x26 / 255.f, 0x60 / 255.f, 0xaa / 255.f, 1};
constexpr float kIcon = 132, kIconRadius = 10;
constexpr Vec2 kFrame{144, 145};
constexpr float kColumnGap = 50, kRowDrop = 170;
constexpr std::size_t kColumns = 3, kPerGroup = 6;
constexpr float kTapSlop = 10;
constexpr Ms kBusy = 2000ms;
constexpr Ms kTurn = 2000ms;
constexpr float kIconsDrop = 30;
constexpr float kFiguresBelow = 100, kFiguresSunk = 200;
constexpr float kPhoneRoom = 20;
constexpr Ms kWipe = 500ms;

// The wipe runs from all hidden to all shown as the page comes in, and back as it goes.
gfx::LinearWipe wipe(float progress)
{
    return {.direction = {-1, -1}, .progress = progress, .smoothness = 1};
}

}  // namespace

// The result is a view into kPromotedApps, not a copy. That list must hold at least kListed
// entries, because asking first() for more than there are is undefined behaviour.
std::span<const PromotedApp> more_apps_config()
{
    return std::span(kPromotedApps).first(kListed);
}

MoreAppsBadge::MoreAppsBadge(Services& services)
{
    name = "more-apps-badge";
    const float s = services.layout.globalScale;
    const auto apps = more_apps_config();
    // The draw counts from 1, so it is brought down by one: with six apps a draw of 1 gives index
    // 0 and 6 gives index 5. app_ points at the entry in kPromotedApps and so stays good after the
    // local span is gone.
    app_ =
        &apps[static_cast<std::size_t>(services.engine.random.between(1, static_cast<int>(apps.size())) - 1)];
    auto& icon = add<Circle>(26);
    icon.set_anchor(0, 0);
    icon.set_position(3.6f, 3);
    icon.set_fill({.picture = services.pictures.picture(kIcons + std::string(app_->art) + ".png")});
    auto& badge =
        add<Picture>(services.pictures.picture("common/Images/V2/more-apps.png"), 107 * s, 45.5f * s);
    badge.set_anchor(0, 0);
    badge.to_front();
}

MoreAppsPage::MoreAppsPage(Services& services) : services_(services)
{
    name = "more-apps-page";
    const Layout& layout = services.layout;
    background_ = &add<RectShape>(layout.W, layout.H);
    background_->name = "more-apps-background";
    background_->set_anchor(0, 0);
    background_->set_fill_colour(kBackground);
    // The background takes touches and taps itself, and its handlers return true, so they are not
    // passed on to whatever lies under the page.
    background_->set_hit_testable(true);
    background_->on_touch([](const TouchEvent&) { return true; });
    background_->on_tap([](const TapEvent&) { return true; });

    build_decorations();
    build_figures();
    build_icons();

    const float s = layout.globalScale;
    back_ = &add<Picture>(services.pictures.picture(kFolder + "btn-back.png"), 42.5f * s, 42.5f * s);
    back_->name = "more-apps-page-back";
    back_->set_anchor(0, 0);
    back_->set_position(10 + (is_phone(services) ? kPhoneRoom : 0), 10);
    back_->set_alpha(0);
    back_->on_touch([this](const TouchEvent& e) {
        // closed_ is set before the signal goes out and is not reset, so a second release, even
        // one during the emit, reports nothing more.
        if (e.phase == Phase::ended && !closed_) {
            closed_ = true;
            onClose.emit();
        }
        return true;
    });
}

void MoreAppsPage::build_decorations()
{
    const Layout& layout = services_.layout;
    const float s = layout.globalScale, W = layout.W;
    auto picture = [&](Group& parent, const char* file, float w, float h) -> Picture& {
        return parent.add<Picture>(services_.pictures.picture(kFolder + file), w, h);
    };
    Group& top = add<Group>();
    Picture& top_strip = picture(top, "splat.png", W, 19.5f * s);
    Picture& top_corner = picture(top, "spat-top.png", 230 * s, 99.5f * s);
    top_strip.set_anchor(0, 0);
    top_corner.set_anchor(0, 0);
    Group& bottom = add<Group>();
    // The group's origin is the bottom edge of the screen. The strip and the corner are anchored
    // at their lower side, so they stand up from there.
    bottom.set_y(layout.H);
    Picture& bottom_strip = picture(bottom, "splat.png", W, 19.5f * s);
    bottom_strip.set_anchor(0, 1);
    Picture& bottom_corner = picture(bottom, "spat-bottom.png", 230 * s, 99.5f * s);
    bottom_corner.set_anchor(1, 1);
    bottom_corner.set_position(W, 14 * s);
    // Each entry is a node, its resting x and its starting x. The top pair waits to the left and
    // the bottom pair to the right. slide_sides() picks times and delays by position in this
    // array, so the order must stay as it is.
    sides_ = {Slide{&top_strip, 0, -W}, Slide{&top_corner, 0, -W / 2}, Slide{&bottom_strip, 0, 2 * W},
              Slide{&bottom_corner, W, 1.5f * W}};
    for (const Slide& side : sides_) side.node->set_x(side.start);
}

void MoreAppsPage::build_figures()
{
    const float s = services_.layout.globalScale;
    Group& group = add<Group>();
    group.name = "more-apps-figures";
    group.set_position(50, services_.layout.H);
    auto figure = [&](const char* file, float w, float h) -> Picture& {
        auto& p = group.add<Picture>(services_.pictures.picture(kFolder + file), w, h);
        // The anchor is at the feet, so y is measured from the bottom edge of the screen, where
        // the group sits.
        p.set_anchor(0.5f, 1);
        return p;
    };
    Picture& fig1 = figure("fig1.png", 68 * s, 72.5f * s);
    fig1.set_position(0, -10);
    Picture& fig2 = figure("fig2.png", 86 * s, 91.5f * s);
    // Each figure starts at 0.6 of its neighbour's width, so they overlap. With a scale of 1, fig2
    // stands at 0.6 * 68 = 40.8 and fig3 at 40.8 + 0.6 * 86 = 92.4.
    fig2.set_position(0.6f * fig1.width(), 6);
    Picture& fig3 = figure("fig3.png", 63.5f * s, 63.5f * s);
    fig3.set_position(fig2.x() + 0.6f * fig2.width(), -10);
    fig3.to_back();
    figures_ = {&fig1, &fig2, &fig3};
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        // The resting height has to be read before the figure is moved down, as raise_figures()
        // has no other source for it. Sinking by 100 may not hide a figure taller than that, so it
        // is made invisible as well.
        figure_rest_[i] = figures_[i]->y();
        figures_[i]->set_visible(false);
        figures_[i]->set_y(kFiguresBelow);
    }
}

void MoreAppsPage::build_icons()
{
    const Layout& layout = services_.layout;
    const float s = layout.globalScale;
    const auto apps = more_apps_config();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        // Past six a new group starts; the grid's place counts from the start of the list.
        if (i % kPerGroup == 0) {
            icons_ = &add<Group>();
            icons_->name = "more-apps-icons";
        }
        Group& tile = icons_->add<Group>();
        tile.name = "more-apps-tile-" + std::string(apps[i].art);
        auto& icon = tile.add<RoundedRect>(kIcon, kIcon, kIconRadius);
        // The icon and its shade have the same size and offset, so the shade dims exactly the
        // icon. The frame is added after both and the spinner last.
        icon.set_position(0, -5);
        icon.set_fill({.picture = services_.pictures.picture(kIcons + std::string(apps[i].art) + ".png")});
        auto& shade = tile.add<RoundedRect>(kIcon, kIcon, kIconRadius);
        shade.set_position(0, -5);
        shade.set_fill_colour({0, 0, 0, 1});
        shade.set_alpha(0.5f);
        shade.set_visible(false);
        tile.add<Picture>(services_.pictures.picture(kFolder + "icon-frame.png"), kFrame.x, kFrame.y);
        auto& spinner = tile.add<Picture>(services_.pictures.picture("common/Images/V2/loading-white.png"),
                                          38.75f * s, 39.75f * s);
        spinner.set_scale(0.1f);
        spinner.set_visible(false);
        const float column = static_cast<float>(i % kColumns);
        // The frame is centred on the tile, so half its width brings the left edge of the first
        // column to 0. Index 4 is column 1 of the second row: x = 194 + 72 = 266, and y is 170
        // below the first row. The drop is added once, which serves two rows.
        tile.set_position((kFrame.x + kColumnGap) * column + kFrame.x / 2,
                          tile.height() / 2 + (i >= kColumns ? kRowDrop : 0));
        tile.on_touch([this, i](const TouchEvent& e) {
            // Only sideways travel counts: a release 9 units across from the start is a tap, one
            // 10 units across is not.
            if (e.phase == Phase::ended && std::abs(e.position.x - e.start.x) < kTapSlop) tapped(i);
            return true;
        });
        // Pushed in list order, so tiles_[i] belongs to entry i. tapped() and open_store() rely on
        // this.
        tiles_.push_back({&tile, &shade, &spinner});
    }
    if (!icons_) return;
    // The bounds need not begin at the group's origin, so b.x and b.y are taken off again. Three
    // frames of 144 with two gaps of 50 span 532; on a screen 1024 wide, with b.x at 0, the group
    // goes to x 246.
    const Rect b = icons_->local_bounds();
    icons_rest_y_ = (layout.H - b.h) / 2 - b.y;
    icons_->set_position((layout.W - b.w) / 2 - b.x, icons_rest_y_ + kIconsDrop);
    icons_->set_alpha(0);
}

// Decides what a tap does, in this order: a busy tile ignores it, an answered gate lets it through
// to the store, and otherwise a gate is put up.
void MoreAppsPage::tapped(std::size_t tile)
{
    if (tiles_[tile].shade->visible()) return;  // busy
    if (gate_passed_) {
        open_store(tile);
        return;
    }
    // A gate that is already up is not stacked with a second one, and a page without a parent has
    // nowhere to put it.
    if (gate_ || !parent()) return;
    // The gate goes in the page's parent; if the page goes first, an answer only takes the gate away.
    auto& gate = parent()->add<Parental>(services_);
    gate_ = &gate;
    gate.onCorrect.connect(gate, [this, &gate, tile, page = watch()] {
        gate.remove();
        if (!page.alive()) return;
        gate_ = nullptr;
        // Nothing resets this flag, so one right answer serves all tiles for as long as this page
        // object lives, while a new page asks again. The tap that raised the gate is then carried
        // out for the tile it was made on.
        gate_passed_ = true;
        open_store(tile);
    });
    gate.onClose.connect(gate, [this, &gate, page = watch()] {
        gate.remove();
        // Closing without an answer leaves gate_passed_ false, so the next tap puts up a fresh
        // gate.
        if (page.alive()) gate_ = nullptr;
    });
}

// The loader is shown whatever the link call returns, and it runs for a fixed time rather than
// until the store appears.
void MoreAppsPage::open_store(std::size_t tile)
{
    services_.links.open(kProduct.window_of(more_apps_config()[tile].store_id));
    show_loader(tile);
}

void MoreAppsPage::show_loader(std::size_t at)
{
    const Tile& tile = tiles_[at];
    Tweens& tweens = services_.engine.tweens;
    tile.shade->set_visible(true);
    Picture& spinner = *tile.spinner;
    spinner.set_visible(true);
    spinner.set_scale(0.1f);
    // The previous run was stopped part way through a turn. Without the reset, a spinner left at
    // 315 degrees would have only 45 to go to reach the target of 360.
    spinner.set_rotation(0);
    tweens.cancel(spinner);
    tweens.to(spinner, {.x_scale = 1.0f, .y_scale = 1.0f},
              {.time = 250ms, .ease = Ease::out_sine, .on_complete = [this, &spinner] {
                   // Turning starts once the spinner has grown, about 250 ms in, and one turn
                   // takes 2000 ms. The timer below cancels it 2000 ms after the tap, before the
                   // first turn is complete.
                   services_.engine.tweens.to(spinner, {.rotation = 360.0f},
                                              {.time = kTurn, .iterations = 0});
               }});
    // The timer and the turning belong to the tile's parts and end with them.
    services_.engine.timers.after(*tile.group, kBusy, [this, &tile = tiles_[at]](const TimerTick&) {
        // The captured tile is a reference into tiles_, which is filled only during construction.
        // Adding tiles later could move the vector's storage and leave the reference dangling.
        // Hiding the shade also makes the tile answer taps again.
        services_.engine.tweens.cancel(*tile.spinner);
        tile.shade->set_visible(false);
        tile.spinner->set_visible(false);
    });
}

void MoreAppsPage::slide_sides(bool in, Ms delay, std::function<void()> then)
{
    Tweens& tweens = services_.engine.tweens;
    // Times follow the order of sides_: strips take 800 ms, corners 500 ms.
    constexpr std::array<Ms, 4> kTimes{800ms, 500ms, 800ms, 500ms};
    for (std::size_t i = 0; i < sides_.size(); ++i) {
        const Slide& side = sides_[i];
        // Coming in, the bottom pair follows 200 ms later; going out, the top pair does.
        const bool later = in ? i >= 2 : i < 2;
        TweenOptions options{
            .time = kTimes[i], .delay = delay + (later ? 200ms : 0ms), .ease = Ease::out_expo};
        // The follow-up hangs on the bottom corner, which is not the last to arrive. Coming in it
        // fires after 200 + 500 = 700 ms while the bottom strip runs until 1000; going out it
        // fires after 500 ms while the top strip runs until 1000.
        if (i == 3) options.on_complete = then;
        tweens.to(*side.node, {.x = in ? side.rest : side.start}, std::move(options));
    }
}

// Nothing else moves until the 500 ms wipe is over. Counted from the call, the sides start at 500
// ms, the figures at about 1200, the back button fades in from 1500 and the icons from 1700. The
// list must not be empty, since icons_ is dereferenced.
void MoreAppsPage::show()
{
    Tweens& tweens = services_.engine.tweens;
    background_->set_effect(wipe(1));
    tweens.to(*background_, {.more = {{Picture::kEffectFirst, 0.0f}}},
              {.time = kWipe, .on_complete = [this] {
                   Tweens& t = services_.engine.tweens;
                   slide_sides(true, 0ms, [this] { raise_figures(); });
                   t.to(*back_, {.alpha = 1.0f}, {.time = 500ms, .delay = 1000ms, .ease = Ease::out_expo});
                   t.to(*icons_, {.y = icons_rest_y_, .alpha = 1.0f},
                        {.time = 500ms, .delay = 1200ms, .ease = Ease::out_expo});
               }});
}

void MoreAppsPage::raise_figures()
{
    constexpr std::array<Ms, 3> kDelays{300ms, 0ms, 600ms};  // fig2 leads
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        figures_[i]->set_visible(true);
        services_.engine.tweens.to(*figures_[i], {.y = figure_rest_[i]},
                                   {.time = 700ms, .delay = kDelays[i], .ease = Ease::out_back});
    }
}

// Runs icons, then sides, then the wipe, each 500 ms and each started by the one before, so onHide
// comes after about 1500 ms. The figures go alongside and are down after 900 ms at the latest. The
// final wipe animates the effect that show() put on the background, so show() has to come first.
void MoreAppsPage::hide()
{
    Tweens& tweens = services_.engine.tweens;
    // The button stays in place while it fades, so its handler goes first and a late release
    // cannot report onClose during the exit.
    back_->clear_touch_listeners();
    tweens.to(*back_, {.alpha = 0.0f}, {.time = 500ms, .ease = Ease::out_expo});
    constexpr std::array<Ms, 3> kDelays{200ms, 0ms, 400ms};
    for (std::size_t i = 0; i < figures_.size(); ++i)
        tweens.to(*figures_[i], {.y = kFiguresSunk},
                  {.time = 500ms, .delay = kDelays[i], .ease = Ease::in_back});
    tweens.to(*icons_, {.y = icons_rest_y_ + kIconsDrop, .alpha = 0.0f},
              {.time = 500ms, .ease = Ease::out_expo, .on_complete = [this] {
                   slide_sides(false, 0ms, [this] {
                       services_.engine.tweens.to(*background_, {.more = {{Picture::kEffectFirst, 1.0f}}},
                                                  {.time = kWipe, .on_complete = [this] { onHide.emit(); }});
                   });
               }});
}

}  // namespace zr::spare
