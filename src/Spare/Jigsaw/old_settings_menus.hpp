#pragma once

#include "Classes/services.hpp"
#include "Spare/Jigsaw/old_sizes.hpp"
#include "platform/core/signal.hpp"

#include <string>
#include <vector>

namespace zr {

class Switch;
class RectShape;
class Picture;
class Preferences;

namespace jigsaw {

// A corner button that asks its host to open the settings.
class OldSettingsMenu : public Group {
public:
    explicit OldSettingsMenu(Services& services);

    Signal<std::string> onSettingSelected;  // the action: "settings"
    Node& settingsMenuButton() const { return *button_; }

private:
    Node* button_ = nullptr;
};

// A modal panel of six switches (music, sound and the jigsaw's four options) that apply and store each
// setting at once. It says when it wants to close (its backdrop, its close button or the back key); the
// host closes it, and the back-key entry it pushed goes with it.
class OldSettingsWindow : public Group {
public:
    struct Option {
        std::string label, action;
        float left = 0;
    };
    static const std::vector<Option>& column(int which);

    explicit OldSettingsWindow(Services& services);
    ~OldSettingsWindow() override;

    void close();
    Signal<> onClose;

    Node& overlay() const { return *overlay_; }
    Node& close_btn() const { return *close_btn_; }
    Switch& switch_for(const std::string& action) const;

private:
    Group& get_node(Group& parent, const Option& option);
    void apply(const std::string& action, bool on);

    Services& services_;
    Node* overlay_ = nullptr;
    Node* close_btn_ = nullptr;
    std::vector<std::pair<std::string, Switch*>> switches_;
    bool back_pushed_ = false;
};

using spare::OldGridSize;
// The stored size: a whole record as the size menu saves it, or a label as the live settings save it.
// Anything that is neither, or names no size of the list, gives the first.
OldGridSize read_selected_size(const Preferences& prefs);

// A size button that opens a fan of the grid sizes around itself and stores the chosen one.
class OldSizeMenu : public Group {
public:
    OldSizeMenu(Services& services, float x, float y);
    ~OldSizeMenu() override;

    // Rebuilds the button's label from the current size.
    void update_label();
    Signal<> onSizeSelected;

    bool open() const { return open_; }
    bool busy() const { return busy_; }
    Node& button() const { return *button_; }
    const std::vector<Group*>& items() const { return items_; }
    const OldGridSize& selected() const { return selected_; }

private:
    void open_fan();
    void close(bool by_touch);
    void choose(std::size_t k);
    void paint(std::size_t k, bool current);

    Services& services_;
    float x_, y_;
    OldGridSize selected_;
    Group* button_ = nullptr;
    Picture* label_ = nullptr;
    RectShape* dim_ = nullptr;
    Group* fan_ = nullptr;
    Watch fan_alive_;
    Picture* circle_ = nullptr;
    std::vector<Group*> items_;
    bool open_ = false, busy_ = false;
    bool back_pushed_ = false;
};

}  // namespace jigsaw
}  // namespace zr
