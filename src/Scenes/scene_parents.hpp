#pragma once

#include "Assets/product.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/scene/scene.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zr {

// What a drawn button of a parents' panel does.
enum class ParentsAction { contact_mail, rate_app, more_apps, social_page };

// One of the four panels: a picture with see-through tap areas over the buttons drawn in it.
struct ParentsPanel {
    Group* group = nullptr;    // full screen; only the current panel is shown
    Group* content = nullptr;  // the picture and its tap areas, scaled to the screen
    std::vector<RectShape*> areas;
};

// A tab of the bar: its off and on pictures, swapped as it is chosen.
struct ParentsTab {
    Group* group = nullptr;
    Picture* off = nullptr;
    Picture* on = nullptr;
};

// The parents' screen: contact, rating, the maker's other apps and its social page, one panel at a time
// behind four tabs, and the link to the privacy page.
class ParentsScene : public Scene {
public:
    explicit ParentsScene(Services& services, const Product& product = kProduct)
        : services_(services), product_(product)
    {
    }

    void create(const std::any& params) override;
    void enter(const std::any& params) override;

    int current_panel() const { return current_; }

private:
    void build_panel(int index);
    void build_tabs();
    void build_back_button();
    void build_privacy_link(const Picture& header);
    bool on_tab_touch(int index, const TouchEvent& e);
    bool on_back_touch(const TouchEvent& e);
    void show_panel(int index);
    void act(ParentsAction action);

    Services& services_;
    const Product& product_;
    std::array<ParentsPanel, 4> panels_{};
    std::array<ParentsTab, 4> tabs_{};
    Picture* back_ = nullptr;
    int current_ = 1;
    float touch_start_x_ = 0;
    bool privacy_pressed_ = false;
};

}  // namespace zr
