#pragma once

#include "Classes/services.hpp"
#include "Spare/Pages/slide_view.hpp"
#include "platform/display/shape.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <array>

namespace zr::spare {

inline constexpr const char* kInfoScene = "common.scene-info";

// The earlier parents' scene: four pages (other apps, review, about, contact) in the carousel, chosen by a
// row of four tabs and two small arrows; the home button and the back key slide left to the main menu.
class InfoScene : public Scene {
public:
    explicit InfoScene(Services& services) : services_(services) {}

    void create(const std::any& params) override;
    void enter(const std::any& params) override;
    void exit() override;
    void destroy() override;

    static constexpr int kPages = 4;

    SlideView* carousel() const { return carousel_; }
    int current() const { return current_; }
    int tab_on() const { return tab_on_; }
    Group& tab(int i) const { return *tabs_.at(static_cast<std::size_t>(i - 1)).group; }
    Picture& prev_arrow() const { return *prev_; }
    Picture& next_arrow() const { return *next_; }
    Picture& home_button() const { return *home_; }
    ScrollView& app_list() const { return *list_; }
    RoundedRect& scroll_mark() const { return *mark_; }
    // The link areas, in page order after the banners: review, about's mail, contact's mail and social page.
    std::array<Node*, 4> link_areas() const { return links_; }

private:
    struct Tab {
        Group* group;
        Picture* backing;
        Picture* face;
    };

    std::unique_ptr<Group> page_base() const;
    std::unique_ptr<Group> apps_page();
    std::unique_ptr<Group> review_page();
    std::unique_ptr<Group> about_page();
    std::unique_ptr<Group> contact_page();
    Node& link_area(Group& page, Vec2 size, float alpha, std::function<void()> open);
    void build_tabs(Group& view);
    void switch_on(int tab);
    void ask(int page);
    void leave();
    void write_to_us();
    void open_social();

    Services& services_;
    SlideView* carousel_ = nullptr;
    std::vector<Tab> tabs_;
    Picture* prev_ = nullptr;
    Picture* next_ = nullptr;
    Picture* home_ = nullptr;
    ScrollView* list_ = nullptr;
    RoundedRect* mark_ = nullptr;
    std::array<Node*, 4> links_{};
    std::uint64_t mark_follower_ = 0;
    int current_ = 1;
    int tab_on_ = 0;
    bool leaving_ = false;
};

}  // namespace zr::spare
