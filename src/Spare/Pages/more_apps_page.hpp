#pragma once

#include "Assets/product.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"

#include <array>
#include <span>
#include <vector>

namespace zr::spare {

// The apps the shared pages list: the first six of the maker's other apps.
std::span<const PromotedApp> more_apps_config();

// A small more-apps badge showing the icon of one app of the list, chosen at random.
class MoreAppsBadge : public Group {
public:
    explicit MoreAppsBadge(Services& services);
    const PromotedApp& app() const { return *app_; }

private:
    const PromotedApp* app_ = nullptr;
};

// A full-screen page of the maker's apps: splashes slide in from the sides, three figures rise from the
// bottom, and a grid of icons fades in. The first icon tap asks the keypad gate; once answered, taps open
// the store at once. `onClose` reports the back button; `hide` runs the entrance back and then reports
// `onHide`. The opener removes the page.
class MoreAppsPage : public Group {
public:
    explicit MoreAppsPage(Services& services);

    void show();
    void hide();

    Signal<> onClose;
    Signal<> onHide;

    struct Tile {
        Group* group;
        RoundedRect* shade;  // visible while the tile is busy
        Picture* spinner;
    };
    const std::vector<Tile>& tiles() const { return tiles_; }
    bool gate_passed() const { return gate_passed_; }
    Group* gate() const { return gate_; }
    Picture& back_button() const { return *back_; }
    Group& icons() const { return *icons_; }
    RectShape& background() const { return *background_; }

private:
    struct Slide {
        Node* node;
        float rest, start;
    };

    void build_decorations();
    void build_figures();
    void build_icons();
    void tapped(std::size_t tile);
    void open_store(std::size_t tile);
    void show_loader(std::size_t tile);
    void raise_figures();
    void slide_sides(bool in, Ms delay, std::function<void()> then);

    Services& services_;
    RectShape* background_ = nullptr;
    std::array<Slide, 4> sides_{};       // top strip, top corner, bottom strip, bottom corner
    std::array<Picture*, 3> figures_{};  // fig1, fig2, fig3
    std::array<float, 3> figure_rest_{};
    Group* icons_ = nullptr;
    float icons_rest_y_ = 0;
    Picture* back_ = nullptr;
    std::vector<Tile> tiles_;
    Group* gate_ = nullptr;
    bool gate_passed_ = false;
    bool closed_ = false;
};

}  // namespace zr::spare
