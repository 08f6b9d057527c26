#pragma once

#include "Scenes/activity_scene.hpp"

#include <optional>
#include <vector>

namespace zr {

class Slider;

// The shadow game's menu: the ten slides as framed thumbnails, four to a page, solved ones checked.
class ShadowMenu : public ActivityScene {
public:
    explicit ShadowMenu(Services& services) : ActivityScene(services) {}

    void create(const std::any& params) override;
    void destroy() override;

    // One thumbnail: its slide and where it sits in the list.
    struct Thumbnail {
        Group* group;
        int index;
        int orderIndex;
        Node* check;
        Watch alive;  // the view may go before the scene does
    };
    const std::vector<Thumbnail>& thumbnails() const { return thumbnails_; }
    Slider* slider() const { return slider_; }

    static constexpr int kPerPage = 4;
    static constexpr float kTravel = 20;  // sideways travel that still counts as a choice

    // The page of the thumbnail chosen last in this run, where the menu reopens.
    static std::optional<int>& last_page();

private:
    void go_back() override;
    void leaving() override;
    Group& add_thumbnail(Group& page, int index, int order_index, int place, bool solved);
    void choose(const Thumbnail& thumbnail);

    std::vector<Thumbnail> thumbnails_;
    Slider* slider_ = nullptr;
};

}  // namespace zr
