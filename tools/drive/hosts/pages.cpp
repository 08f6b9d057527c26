// The shared pages and sliders on screens of their own: the older paged slider over four pictures (a
// button switches its peeking on and off), the more-apps page with the badge and the more-apps button
// beneath it, and the grown-ups' info panel behind a button.
#include "../hosts.hpp"

#include "Classes/Background.hpp"
#include "Classes/Text.hpp"
#include "Scenes/activity_scene.hpp"
#include "Spare/Pages/info_page.hpp"
#include "Spare/Pages/more_apps_page.hpp"
#include "Spare/Pages/old_slider.hpp"
#include "Spare/Pages/scene_more_apps.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

namespace zr::drive {
namespace {

// A lilac pill with white words that acts on a release over it; it returns the words.
StyledText& opener(Services& services, Group& parent, const std::string& name, const std::string& words,
                   Vec2 at, std::function<void()> open)
{
    // The radius is half the height, 31 of 62, which makes the ends full half circles.
    auto& button = parent.add<RoundedRect>(190, 62, 31);
    button.name = name;
    button.set_fill_colour({0.62f, 0.45f, 0.9f, 1});
    button.set_stroke({.colour = {1, 1, 1, 1}, .width = 4});
    button.set_position(at.x, at.y);
    auto& label =
        renderWithStyle(services, button, words, {.size = 26, .color = "ffffff", .anchor = Vec2{0.5f, 0.5f}});
    label.set_position(0, 0);
    button.on_touch([open = std::move(open)](const TouchEvent& e) {
        if (e.phase == Phase::ended) open();
        return true;
    });
    // Only the slider host keeps this, to rewrite its switch; the other hosts drop it.
    return label;
}

// The slider is never altered in place: the switch flips peek_ and build() makes a new slider with
// that value.
class OldSliderHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        view().add<Background>(services_, Background::Kind::menu);
        // A group of its own lets build() clear the slider without touching the backdrop or the
        // switch, and keeps each new slider beneath the switch, which is added later.
        layer_ = &view().add<Group>();
        build();
        const Layout& l = services_.layout;
        // The handler uses peek_label_, which is set only once opener() returns; that holds
        // because the handler waits for a touch. The starting words must match peek_, which begins
        // true.
        peek_label_ = &opener(services_, view(), "peek-switch", "Peek: on", {l.W - 110, 45}, [this] {
            peek_ = !peek_;
            build();
            peek_label_->setText(peek_ ? "Peek: on" : "Peek: off");
        });
    }

private:
    void build()
    {
        layer_->remove_children();
        spare::OldSliderOptions options{
            .slideTime = 500ms, .sensitivity = 40, .pagination_padding = 10, .showNext = peek_};
        // Yields 01.jpeg to 04.jpeg. The fixed leading zero suits single digits only.
        for (int i = 1; i <= 4; ++i) {
            auto page = std::make_unique<Group>();
            // The frame is the 320 by 240 picture plus 12 on each side, 344 by 264, so the picture
            // placed at (12, 12) gets an even white border.
            auto& frame = page->add<RoundedRect>(344, 264, 26);
            frame.set_anchor(0, 0);
            frame.set_fill_colour({1, 1, 1, 1});
            auto& picture = page->add<Picture>(
                services_.pictures.picture("Assets/Ziroza/Jigsaw/Thumbs/0" + std::to_string(i) + ".jpeg"),
                320, 240);
            picture.set_anchor(0, 0);
            picture.set_position(12, 12);
            // Ownership of the page passes to the options here, and with them to the slider below.
            options.images.push_back(std::move(page));
        }
        layer_->add<spare::OldSlider>(services_, std::move(options));
    }

    Group* layer_ = nullptr;
    StyledText* peek_label_ = nullptr;
    bool peek_ = true;
};

class MoreAppsHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        view().add<Background>(services_, Background::Kind::menu);
        auto& badge = view().add<spare::MoreAppsBadge>(services_);
        badge.set_position(20, 20);
        spare::construct_more_apps_button(services_, view(), spare::kMoreAppsScene);
        const Layout& l = services_.layout;
        opener(services_, view(), "open-more-apps-page", "More apps", {l.W / 2, l.H / 2}, [this] { open(); });
        // Opens the page on entry; it is added after the button and so lies over it.
        open();
    }

private:
    void open()
    {
        // page_ is non-null from opening until the page has finished hiding, so a press in that
        // time adds no second page.
        if (page_) return;
        page_ = &view().add<spare::MoreAppsPage>(services_);
        // Closing takes two steps: onClose only starts the hiding, and onHide then removes the
        // page and clears the pointer. Removing it at once would cut the hiding short.
        page_->onClose.connect(*page_, [this] { page_->hide(); });
        page_->onHide.connect(*page_, [this] {
            page_->remove();
            page_ = nullptr;
        });
        // Comes after both connections, so that no signal from the shown page goes unheard.
        page_->show();
    }

    spare::MoreAppsPage* page_ = nullptr;
};

class InfoPageHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        view().add<Background>(services_, Background::Kind::menu);
        const Layout& l = services_.layout;
        opener(services_, view(), "open-info-page", "For grown-ups", {l.W / 2, l.H / 2}, [this] { open(); });
        open();
    }

private:
    void open()
    {
        if (page_) return;
        page_ = &view().add<spare::InfoPage>(services_);
        // Unlike the more-apps page, this one has no hiding step: onClose removes it directly.
        // Clearing page_ is what lets the button open a new one.
        page_->onClose.connect(*page_, [this] {
            page_->remove();
            page_ = nullptr;
        });
    }

    spare::InfoPage* page_ = nullptr;
};

// Each name is a key in the hosts() table, so it must be unique: a second Host with the same name
// would replace the first one's factory.
const Host old_slider{"Drive.old-slider", [](Services& s) { return std::make_unique<OldSliderHost>(s); }};
const Host more_apps{"Drive.more-apps-page", [](Services& s) { return std::make_unique<MoreAppsHost>(s); }};
const Host info_page{"Drive.info-page", [](Services& s) { return std::make_unique<InfoPageHost>(s); }};

}  // namespace
}  // namespace zr::drive
