#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <string>
#include <vector>

namespace zr::jigsaw {

// The jigsaw's settings, over the menu: the grid size and the board's four switches, each saved at once.
// Its shade takes every touch, so the menu beneath rests while it is open.
class Settings : public Group {
public:
    explicit Settings(Services& services);

    // The close button was tapped.
    Signal<> onClose;

    // Highlights the size option with that label.
    void setSelections(const std::string& label);
    const std::string& selected() const { return selected_; }

    // Where a size option or a switch's box lies on screen, for whoever plays by touch.
    Vec2 size_point(const std::string& label) const;
    Vec2 switch_point(int row) const;
    Vec2 close_point() const;
    bool switch_on(int row) const;

private:
    struct SizeOption {
        std::string value;
        Group* group;
        Picture* highlight;
    };
    struct SwitchRow {
        bool Config::*field;
        std::string key;
        Group* box;
        Picture* on;
        Picture* off;
    };
    void build_sizes(Group& panel);
    void build_switches(Group& panel);
    void choose(const std::string& label);
    void toggle(SwitchRow& row);

    Services& services_;
    std::vector<SizeOption> sizes_;
    std::vector<SwitchRow> switches_;
    std::string selected_;
    Picture* close_ = nullptr;
};

}  // namespace zr::jigsaw
