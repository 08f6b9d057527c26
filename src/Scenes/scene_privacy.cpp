#include "Scenes/scene_privacy.hpp"

#include "platform/data/log.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <fstream>
#include <sstream>

namespace zr {
namespace {

constexpr float kVeil = 0.85f;
constexpr Vec2 kPageAt{10, 20};
constexpr float kPageNarrower = 70, kPageShorter = 40;
constexpr Vec2 kCloseSize{40, 39};
constexpr float kCloseFromRight = 25, kCloseY = 25;

}  // namespace

std::string PrivacyScene::page() const
{
    const auto file = services_.resources.find(kPrivacyPage);
    if (!file) {
        services_.failures.report_missing(kPrivacyPage);
        return {};
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void PrivacyScene::create(const std::any&)
{
    const Layout& layout = services_.layout;
    Group& view = this->view();
    RectShape& veil = view.add<RectShape>(layout.W, layout.H);
    veil.set_anchor(0, 0);
    veil.set_fill_colour({0, 0, 0, 1});
    veil.set_alpha(kVeil);
    veil.on_touch([](const TouchEvent&) { return true; });
    veil.on_tap([](const TapEvent&) { return true; });

    web_ = &view.add<web::WebView>(services_.text, layout.W - kPageNarrower, layout.H - kPageShorter, page());
    web_->set_anchor(0, 0);
    web_->set_position(kPageAt.x, kPageAt.y);
    web_->on_link = [this](const std::string& url) { services_.links.open(url); };

    close_ =
        &view.add<Picture>(services_.pictures.picture("common/Images/close.png"), kCloseSize.x, kCloseSize.y);
    close_->name = "close";
    close_->set_anchor(0.5f, 0.5f);
    close_->set_position(layout.W - kCloseFromRight, kCloseY);
    close_->on_touch([this](const TouchEvent&) {
        // The first phase closes the page; the rest of that touch finds it gone.
        if (closing_) return true;
        close();
        services_.backbutton.pop();
        return true;
    });

    services_.backbutton.push([this, alive = watch()] {
        if (alive.alive()) close();
    });
}

void PrivacyScene::close()
{
    closing_ = true;
    if (web_) web_->remove();
    web_ = nullptr;
    // Hiding discards this scene's view; it is freed after the step, so nothing here runs on freed memory.
    // Opened as a screen of its own, there is nothing under it to uncover: it leads home instead.
    if (services_.engine.scenes.overlay() == kPrivacyScene) {
        services_.engine.scenes.hide_overlay();
    } else {
        services_.director.animateBottomTo(services_.director.home);
    }
}

void PrivacyScene::enter(const std::any&)
{
    services_.engine.scenes.discard_hidden();
}

}  // namespace zr
