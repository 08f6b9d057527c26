#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <string>
#include <vector>

namespace zr {

class Switch;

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

}  // namespace jigsaw
}  // namespace zr
