/*
 * Builds a screen of app banners, one page for each entry of kPromotedApps, and hands the pages to
 * a SlideView that does the paging. A banner listener tells a tap from a drag by its sideways
 * travel and opens the link on a tap, while the touch itself goes on to the carousel. The back
 * button and the handler that enter pushes both end in go_back, which leaving_ lets through once
 * per visit. The press listener and the button maker at namespace level keep no state in the
 * scene.
 */
#include "Spare/Pages/scene_more_apps.hpp"

#include "Assets/product.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::spare {
namespace {

const std::string kBanners = "common/Images/scene-info/appdata/";
constexpr Colour kBackdrop{232 / 255.f, 125 / 255.f, 75 / 255.f, 1};
constexpr Vec2 kBanner{614.4f, 300};
constexpr Vec2 kLogo{123, 51};
constexpr float kLogoTop = 20;
constexpr float kNavRoom = 70;  // under the carousel
constexpr float kBack = 45;
constexpr float kTapSlop = 10;
constexpr float kPressSlop = 15;
constexpr Colour kPressTint{0.5f, 1, 1, 1};

}  // namespace

// The listener keeps references to services and button, so both must live as long as it does; act
// is moved in and belongs to it.
std::function<bool(const TouchEvent&)> tinted_press(Services& services, Picture& button,
                                                    std::array<float, 4> inset, std::function<void()> act)
{
    return [&services, &button, inset, act = std::move(act)](const TouchEvent& e) {
        switch (e.phase) {
        case Phase::began:
            button.set_tint(kPressTint);
            // With the focus held, the moves and the release still come here after the finger
            // slides off, so the tint is cleared wherever the touch ends.
            services.engine.touch.set_focus(button);
            break;
        case Phase::moved: {
            // The box is read afresh on each move. With the back button's inset of {5, 2, 5, 5}, a
            // box of 45 by 45 leaves 35 by 38 that keeps the tint.
            const Rect b = button.screen_bounds();
            const Rect inner{b.x + inset[0], b.y + inset[1], b.w - inset[0] - inset[2],
                             b.h - inset[1] - inset[3]};
            button.set_tint(inner.contains(e.position) ? kPressTint : Colour{1, 1, 1, 1});
            break;
        }
        case Phase::ended:
        case Phase::cancelled:
            button.set_tint(1, 1, 1);
            services.engine.touch.release_focus();
            // Only sideways travel decides, not the tint: a release 14 across and far below still
            // acts, one 15 across does not.
            if (std::abs(e.position.x - e.start.x) < kPressSlop) act();
            break;
        }
        return true;
    };
}

void MoreAppsScene::create(const std::any&)
{
    const Layout& layout = services_.layout;
    Group& view = this->view();
    auto& backdrop = view.add<RectShape>(layout.W, layout.H + 100);
    backdrop.set_anchor(0, 0);
    backdrop.set_fill_colour(kBackdrop);

    auto& logo =
        view.add<Picture>(services_.pictures.picture("common/Images/parents/logo.png"), kLogo.x, kLogo.y);
    logo.set_anchor(0.5f, 0);
    logo.set_position(layout.W / 2, kLogoTop);

    std::vector<std::unique_ptr<Group>> pages;
    for (const PromotedApp& app : kPromotedApps) {
        auto page = std::make_unique<Group>();
        // The clear backing makes the page as wide as the layout. SlideView centres a slide by its
        // width, so a full-width page rests at x = 0 and the banner's own offset alone centres the
        // banner.
        auto& backing = page->add<RectShape>(layout.W, layout.H);
        backing.set_anchor(0, 0);
        backing.set_alpha(0);
        auto& banner = page->add<Picture>(
            services_.pictures.picture(kBanners + std::string(app.art) + ".png"), kBanner.x, kBanner.y);
        banner.name = "banner-" + std::string(app.art);
        banner.set_anchor(0, 0);
        banner.set_position((layout.W - kBanner.x) / 2, (layout.H - kBanner.y) / 2);
        // The banner lets every touch on to the carousel, so a drag that starts on it still pages.
        banner.on_touch([this, package = std::string(app.package)](const TouchEvent& e) {
            // One value serves every banner: it is set by a press, cleared by the end of the
            // touch, and empty when a release arrives with no press before it, so that release
            // opens nothing.
            if (e.phase == Phase::began) banner_press_x_ = e.position.x;
            // Travel of 9 opens the link and 10 does not. The carousel pages only beyond 40, so
            // one touch does not do both.
            if (e.phase == Phase::ended && banner_press_x_ &&
                std::abs(*banner_press_x_ - e.position.x) < kTapSlop) {
                services_.analytics.logEvent("scene_enter", "App Link Open " + package);
                services_.links.open(kProduct.details_of(package));
            }
            if (e.phase == Phase::ended || e.phase == Phase::cancelled) banner_press_x_.reset();
            return false;
        });
        banners_.push_back(&banner);
        pages.push_back(std::move(page));
    }

    auto& wrapper = view.add<Group>();
    auto& veil = wrapper.add<RectShape>(layout.W, layout.H);
    veil.set_anchor(0, 0);
    veil.set_alpha(0.01f);
    carousel_ = &wrapper.add<SlideView>(
        services_, std::move(pages), SlideViewOptions{.shownav = true, .showpage = true, .bottom = kNavRoom});

    back_ = &view.add<Picture>(services_.pictures.picture("common/Images/parents/btnback.png"), kBack, kBack);
    back_->name = "more-apps-back";
    back_->set_anchor(0, 0);
    back_->set_position(10, 10);
    back_->on_touch(tinted_press(services_, *back_, {5, 2, 5, 5}, [this] {
        services_.sound_controls.play_effect("button");
        // Takes off the handler pushed in enter, since this way out does not come through the back
        // key.
        services_.backbutton.pop();
        go_back();
    }));
    back_->to_front();
}

void MoreAppsScene::enter(const std::any&)
{
    leaving_ = false;
    services_.engine.scenes.discard_hidden();
    // The handler may be called after the scene is gone, so it checks the watch before it touches
    // the scene.
    services_.backbutton.push([this, alive = watch()] {
        if (alive.alive()) go_back();
    });
    services_.analytics.logEvent("scene_enter", "More Apps Show");
    services_.ads.hide();
}

void MoreAppsScene::go_back()
{
    // One release or one back press leaves once.
    if (leaving_) return;
    leaving_ = true;
    Director& director = services_.director;
    // When the previous scene is recorded as this one, going back there would lead nowhere, so
    // home is taken instead.
    const std::string target =
        director.previousScene == kMoreAppsScene ? director.home : director.previousScene;
    director.animateBottomTo(target);
}

SheetButton& construct_more_apps_button(Services& services, Node& parent, const std::string& scene,
                                        std::optional<SceneParams> params)
{
    SheetButton& button = constructFromSheet(
        services, {.off = "button-more-apps", .on = "button-more-apps", .parent = &parent, .sc = 1.0f});
    button.name = "more-apps-button";
    button.set_position((services.layout.W - button.width()) / 2, services.layout.H - button.height() - 10);
    // Scene and params are copied in because the listener outlives this call; services is held by
    // reference.
    button.set_touch([&services, scene, params](const TouchEvent& e) {
        if (e.phase == Phase::ended) services.director.animateTopTo(scene, params);
        return false;
    });
    return button;
}

}  // namespace zr::spare
