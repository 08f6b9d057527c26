#pragma once

#include "Classes/services.hpp"
#include "Spare/Pages/more_apps_slider.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/container.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::spare {

// A grown-ups' panel of three pages (about us, like or review, contact) in a clipped slider, switched by
// three tabs or by swiping. It reports `onClose` once; the opener removes it.
class InfoPage : public Group {
public:
    explicit InfoPage(Services& services);

    Signal<> onClose;

    MoreAppsSlider& slider() const { return *slider_; }
    Group& panel() const { return *panel_; }
    Group& tab(int i) const { return *tabs_.at(static_cast<std::size_t>(i - 1)).group; }
    int tab_on() const { return tab_on_; }
    Picture& close_button() const { return *close_; }
    // The link buttons: like or review, mail, social page.
    std::array<Picture*, 3> links() const { return links_; }
    Vec2 rest() const { return rest_; }

private:
    struct Tab {
        Group* group;
        Picture* on;
        Picture* off;
    };

    std::unique_ptr<Group> about_page();
    std::unique_ptr<Group> like_page();
    std::unique_ptr<Group> contact_page();
    Picture& link(Group& page, const std::string& name, Vec2 size, Vec2 at, std::function<void()> open);
    void build_tabs();
    void light(int tab);

    Services& services_;
    Group* panel_ = nullptr;
    Picture* close_ = nullptr;
    MoreAppsSlider* slider_ = nullptr;
    std::vector<Tab> tabs_;
    std::array<Picture*, 3> links_{};
    Vec2 rest_{};
    int tab_on_ = 0;
    bool closed_ = false;
};

}  // namespace zr::spare
