/*
 * Shows one of four panels at a time over a plain page, with a tab bar to change panel, a back
 * button and a privacy link. The four panels are built once, and current_ says which is open;
 * show_panel keeps visibility and tap areas in step with it. Taps on a panel's invisible areas end
 * in act, which logs them and opens mail or a page. Tabs and back button share touch_start_x_,
 * written at the press and compared at the release.
 */
#include "Scenes/scene_parents.hpp"

#include "Scenes/scene_privacy.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

constexpr Colour kPage{38 / 255.0f, 96 / 255.0f, 170 / 255.0f, 1};
constexpr Colour kPressed{0.5f, 1, 1, 1};
constexpr Colour kUntinted{1, 1, 1, 1};
const std::string kFolder = "common/Images/parents/";

constexpr Vec2 kHeaderSize{184.5f, 76.5f};
constexpr float kHeaderY = 20;
constexpr Vec2 kBarSize{219, 45};
constexpr float kBarAboveBottom = 20;
constexpr float kTabSize = 33, kTabFirstX = 25, kTabPitch = 56, kTabY = 22;
constexpr float kBackSize = 45, kBackAt = 10;
constexpr float kPrivacySize = 30, kPrivacyFromRight = 20;
constexpr float kTapSideways = 15;    // a release further to the side than this was a swipe
constexpr float kWideRatio = 1.8f;    // above it the panels take the wider margins
constexpr float kSquareLift = 20;     // on squarer screens panels sit this far below the middle
constexpr float kPanelAboveBar = 10;  // screens wider than 2:1 would grow a panel down under the tab bar

// Same order as panel_layouts: the tab at position i opens the panel at position i, and the names
// also form the picture file names.
constexpr std::array<const char*, 4> kTabNames{"info", "heart", "plus", "more"};

struct TapArea {
    float w, h, x, y;  // size, and centre from the picture's top centre
    ParentsAction action;
};

// A margin is the width left free on both sides together: 120 on a screen 640 wide leaves 520 for
// the panel. y_wide is the panel's top on screens that are not "sq"; there square_scale is not
// used.
struct PanelLayout {
    const char* picture;
    float w, h;
    float margin, wide_margin;
    float y_wide;
    float square_scale;  // a further scale on squarer screens
    std::vector<TapArea> areas;
};

const std::array<PanelLayout, 4>& panel_layouts()
{
    // Built on the first call and kept from then on, so the returned reference and the areas in it
    // stay valid.
    static const std::array<PanelLayout, 4> layouts{{
        {"kids.png", 528, 239, 120, 270, 100, 1, {{140, 30, 45, 190, ParentsAction::contact_mail}}},
        {"review.png", 458, 179, 350, 450, 140, 1.25f, {{200, 179, -140, 85, ParentsAction::rate_app}}},
        {"store.png", 538, 199, 140, 310, 120, 1, {{290, 50, 125, 174, ParentsAction::more_apps}}},
        {"connect.png",
         488,
         175,
         180,
         300,
         120,
         1,
         {{135, 120, -135, 120, ParentsAction::contact_mail},
          {135, 120, 125, 50, ParentsAction::social_page}}},
    }};
    return layouts;
}

// Cuts a separate amount off each side: {10, 10, 45, 45} less 5, 2, 5, 5 gives {15, 12, 35, 38}.
// Amounts larger than the rectangle would give a negative size, as nothing is clamped.
Rect shrunk(Rect r, float left, float top, float right, float bottom)
{
    return {r.x + left, r.y + top, r.w - left - right, r.h - top - bottom};
}

}  // namespace

void ParentsScene::create(const std::any&)
{
    const Layout& layout = services_.layout;
    Group& view = this->view();
    RectShape& page = view.add<RectShape>(layout.W, layout.H + 100);
    page.set_anchor(0, 0);
    page.set_fill_colour(kPage);

    Picture& header =
        view.add<Picture>(services_.pictures.picture(kFolder + "logo.png"), kHeaderSize.x, kHeaderSize.y);
    header.set_anchor(0.5f, 0);
    header.set_position(layout.W / 2, kHeaderY);

    // The order counts: show_panel touches all four panels, so they must exist first, and
    // build_tabs reads the current_ that show_panel sets.
    for (int i = 1; i <= 4; ++i) build_panel(i);
    show_panel(1);
    build_tabs();
    build_privacy_link(header);
    build_back_button();
}

// Fills one panel, counted from 1, and scales its content to fit between the side margins and
// above the tab bar.
void ParentsScene::build_panel(int index)
{
    const Layout& layout = services_.layout;
    const PanelLayout& panel_layout = panel_layouts()[static_cast<std::size_t>(index - 1)];
    ParentsPanel& panel = panels_[static_cast<std::size_t>(index - 1)];
    panel.group = &view().add<Group>();
    panel.group->name = "panel-" + std::to_string(index);
    // This sheet belongs to the group and not to content, so it is neither scaled nor counted when
    // content is measured below.
    RectShape& screen = panel.group->add<RectShape>(layout.W, layout.H);
    screen.set_anchor(0, 0);
    screen.set_alpha(0);
    panel.content = &panel.group->add<Group>();
    Picture& picture = panel.content->add<Picture>(services_.pictures.picture(kFolder + panel_layout.picture),
                                                   panel_layout.w, panel_layout.h);
    // Puts content's origin at the picture's top centre, the point from which the tap areas'
    // offsets are measured.
    picture.set_anchor(0.5f, 0);
    for (const TapArea& area : panel_layout.areas) {
        RectShape& rect = panel.content->add<RectShape>(area.w, area.h);
        rect.set_anchor(0.5f, 0.5f);
        rect.set_position(area.x, area.y);
        rect.set_alpha(0);
        rect.name = "tap-area";
        const ParentsAction action = area.action;
        rect.on_tap([this, index, action](const TapEvent&) {
            if (index != current_) return false;  // a hidden panel's areas take no taps
            act(action);
            return true;
        });
        // Kept so that show_panel can switch hit testing for each area.
        panel.areas.push_back(&rect);
    }

    const float margin = layout.aspectRatio > kWideRatio ? panel_layout.wide_margin : panel_layout.margin;
    const float height = panel.content->height();
    // The lowest place a panel's bottom may reach: at H 480 it is 480 - 45 - 20 - 10 = 405.
    const float lowest = layout.H - kBarSize.y - kBarAboveBottom - kPanelAboveBar;
    if (layout.aspect == "sq") {
        // Centred 20 below the middle, the panel's bottom lies at (H + height * s) / 2 + 20.
        const float s = std::min((layout.W - margin) / panel.content->width() * panel_layout.square_scale,
                                 (2 * (lowest - kSquareLift) - layout.H) / height);
        panel.content->set_scale(s);
        panel.content->set_position(layout.W / 2, (layout.H - height * s) / 2 + kSquareLift);
    } else {
        // Here the top is fixed and the bottom is limited. With W 1000, H 480, margin 270, top 100
        // and content of 528 by 239, the width would allow 1.38 but the height only 305 / 239 =
        // 1.276, which sets the bottom exactly at 405.
        const float s =
            std::min((layout.W - margin) / panel.content->width(), (lowest - panel_layout.y_wide) / height);
        panel.content->set_scale(s);
        panel.content->set_position(layout.W / 2, panel_layout.y_wide);
    }
}

void ParentsScene::show_panel(int index)
{
    for (int i = 1; i <= 4; ++i) {
        ParentsPanel& panel = panels_[static_cast<std::size_t>(i - 1)];
        panel.group->set_visible(i == index);
        // The panels lie over one another, so a hidden panel's areas must not catch taps meant for
        // the open one.
        for (RectShape* area : panel.areas) area->set_hit_testable(i == index);
    }
    current_ = index;
}

void ParentsScene::build_tabs()
{
    const Layout& layout = services_.layout;
    Group& bar = view().add<Group>();
    bar.name = "tab-bar";
    bar.set_position((layout.W - kBarSize.x) / 2, layout.H - kBarSize.y - kBarAboveBottom);
    Picture& back =
        bar.add<Picture>(services_.pictures.picture(kFolder + "slidebg.png"), kBarSize.x, kBarSize.y);
    back.set_anchor(0, 0);
    for (int i = 1; i <= 4; ++i) {
        ParentsTab& tab = tabs_[static_cast<std::size_t>(i - 1)];
        const std::string name = kTabNames[static_cast<std::size_t>(i - 1)];
        tab.group = &bar.add<Group>();
        tab.group->name = "tab-" + name;
        // Tab centres stand at 25, 81, 137 and 193 within the bar's width of 219.
        const float x = kTabFirstX + kTabPitch * static_cast<float>(i - 1);
        // Fills both picture fields in one pass; the field being filled decides the file, such as
        // heart.png for off and heart-on.png for on.
        for (Picture** picture : {&tab.off, &tab.on}) {
            const std::string file = kFolder + name + (picture == &tab.on ? "-on.png" : ".png");
            *picture = &tab.group->add<Picture>(services_.pictures.picture(file), kTabSize, kTabSize);
            (*picture)->set_anchor(0.5f, 0.5f);
            (*picture)->set_position(x, kTabY);
        }
        tab.on->set_visible(i == current_);
        tab.off->set_visible(i != current_);
        tab.group->on_touch([this, i](const TouchEvent& e) { return on_tab_touch(i, e); });
    }
}

// Tints the tab while the finger is on it and changes panel on a release that did not travel far
// sideways. A cancelled touch only clears the tint.
bool ParentsScene::on_tab_touch(int index, const TouchEvent& e)
{
    ParentsTab& tab = tabs_[static_cast<std::size_t>(index - 1)];
    switch (e.phase) {
    case Phase::began:
        touch_start_x_ = e.position.x;
        // Only the off picture is tinted, so a press on the tab already open shows no change.
        tab.off->set_tint(kPressed);
        // Focus is taken so that moves outside the tab still arrive here and can clear the tint.
        services_.engine.touch.set_focus(*tab.group);
        break;
    case Phase::moved: {
        const Rect area = shrunk(tab.group->screen_bounds(), 1, 1, 1, 1);
        tab.off->set_tint(area.contains(e.position) ? kPressed : kUntinted);
        break;
    }
    case Phase::ended:
    case Phase::cancelled:
        tab.off->set_tint(kUntinted);
        // Vertical travel is not looked at: a release 14 to the side changes panel, one 15 to the
        // side does not.
        if (e.phase == Phase::ended && std::abs(e.position.x - touch_start_x_) < kTapSideways) {
            services_.sound_controls.play_effect("swipe");
            // The old tab has to be found before show_panel overwrites current_. When the open tab
            // is tapped again, was and tab are the same, and showing the on picture last leaves it
            // lit.
            ParentsTab& was = tabs_[static_cast<std::size_t>(current_ - 1)];
            was.on->set_visible(false);
            was.off->set_visible(true);
            show_panel(index);
            tab.off->set_visible(false);
            tab.on->set_visible(true);
        }
        break;
    }
    return true;
}

void ParentsScene::build_back_button()
{
    back_ = &view().add<Picture>(services_.pictures.picture(kFolder + "btnback.png"), kBackSize, kBackSize);
    back_->name = "back";
    back_->set_anchor(0, 0);
    back_->set_position(kBackAt, kBackAt);
    back_->on_touch([this](const TouchEvent& e) { return on_back_touch(e); });
}

// Follows the same press, move and release pattern as on_tab_touch, but the sound plays at the
// press, even if the release then leads nowhere.
bool ParentsScene::on_back_touch(const TouchEvent& e)
{
    switch (e.phase) {
    case Phase::began:
        services_.sound_controls.play_effect("button");
        touch_start_x_ = e.position.x;
        back_->set_tint(kPressed);
        services_.engine.touch.set_focus(*back_);
        break;
    case Phase::moved: {
        const Rect area = shrunk(back_->screen_bounds(), 5, 2, 5, 5);
        back_->set_tint(area.contains(e.position) ? kPressed : kUntinted);
        break;
    }
    case Phase::ended:
    case Phase::cancelled:
        back_->set_tint(kUntinted);
        if (e.phase == Phase::ended && std::abs(e.position.x - touch_start_x_) < kTapSideways) {
            // Answers the push made in enter, before the scene is left by the button instead of
            // the back key.
            services_.backbutton.pop();
            services_.director.animateBottomTo(services_.director.home);
        }
        break;
    }
    return true;
}

void ParentsScene::build_privacy_link(const Picture& header)
{
    const Layout& layout = services_.layout;
    Text& link = view().add<Text>(
        services_.text, "Privacy policy",
        text::TextStyle{.font = "DoctorSoosBold.ttf", .size = kPrivacySize, .color = {1, 1, 1, 1}});
    link.name = "privacy-link";
    link.set_anchor(0, 0);
    // Right-aligned, and centred on the header's height: a header at 20 and 76.5 high with a link
    // 30.5 high puts the link's top at 43.
    link.set_position(layout.W - link.width() - kPrivacyFromRight,
                      header.y() + (header.height() - link.height()) / 2);
    link.on_touch([this](const TouchEvent& e) {
        // A press on the link is remembered until the page opens, so a later touch that ends on the link
        // opens it too.
        if (e.phase == Phase::began) privacy_pressed_ = true;
        if (e.phase == Phase::ended && privacy_pressed_) {
            privacy_pressed_ = false;
            // The page opens over this scene, which is not left through the director as it is for
            // home.
            services_.engine.scenes.show_overlay(kPrivacyScene, Change{.effect = Effect::none});
        }
        return true;
    });
}

void ParentsScene::act(ParentsAction action)
{
    // Each action is logged before its link is opened, whatever the opening then returns.
    auto log = [this](const std::string& item) { services_.analytics.logEvent("scene_enter", item); };
    Links& links = services_.links;
    switch (action) {
    case ParentsAction::contact_mail:
        log("Parents Mail Open");
        links.compose_mail(std::string(product_.contact_mail), "Hi!");
        break;
    case ParentsAction::rate_app:
        log("Parents Rate Open");
        links.open(product_.store_page());
        break;
    case ParentsAction::more_apps:
        log("Parents Store Page Open");
        links.open(std::string(product_.more_apps_url));
        break;
    case ParentsAction::social_page:
        log("Parents Facebook Page Open");
        // The app address is tried first; the web address is opened only when that returns false.
        if (!links.open(std::string(product_.social_app_url)))
            links.open(std::string(product_.social_web_url));
        break;
    }
}

void ParentsScene::enter(const std::any&)
{
    services_.engine.scenes.discard_hidden();
    // Unlike Landing's enter this does not reset the stack, so earlier handlers stay beneath this
    // one. The watch keeps a late call from using a scene that is gone.
    services_.backbutton.push([this, alive = watch()] {
        if (alive.alive()) services_.director.animateBottomTo(services_.director.home);
    });
    services_.analytics.logEvent("scene_enter", "Parents Show");
}

}  // namespace zr
