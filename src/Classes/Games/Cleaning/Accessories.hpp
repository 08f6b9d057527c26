#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::cleaning {

// One thing to wear, waiting on the panel until the child drags it onto its outline.
class Accessory : public Picture {
public:
    using Picture::Picture;

    std::string frame_name;
    Vec2 waiting{};  // its place on the panel
    Picture* outline = nullptr;
    bool inPlace = false;
    bool hasBegan = false;
};

// The last stage: three things to wear, offered one at a time on a panel in the bottom-left corner. Each
// snaps onto its dark outline when its middle comes within reach of the outline's; one dropped elsewhere
// goes back. A second after the third is on, `onAccessoriesEnd`.
class Accessories : public Group {
public:
    explicit Accessories(Services& services);

    Signal<> onAccessoriesEnd;

    // The piece on offer now, if any: for a player that wants to reach it.
    Accessory* offered() const;
    const std::array<Accessory*, 3>& pieces() const { return pieces_; }
    Picture& panel() const { return *panel_; }

private:
    void offer(Ms delay);
    void show_panel();
    void hide_panel();
    bool touch(Accessory& piece, const TouchEvent& e);
    void snap(Accessory& piece);

    Services& services_;
    std::array<Accessory*, 3> pieces_{};
    Picture* panel_ = nullptr;
    Vec2 panel_home_{}, panel_away_{};
    int cursor_ = 0;
    bool ended_ = false;
};

}  // namespace zr::cleaning
