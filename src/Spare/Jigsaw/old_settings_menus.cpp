#include "Spare/Jigsaw/old_settings_menus.hpp"

#include "Classes/Text.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"
#include "platform/widgets/switch.hpp"

namespace zr::jigsaw {
namespace {

constexpr const char* kClick = "buttons-click";
constexpr float kPanelWidth = 247.5f, kPanelHeight = 196.5f;
constexpr float kClose = 76.0f / 3;
constexpr float kRowHeight = 24;  // a row's label and its halved switch

bool Config::*field_of(const std::string& action)
{
    if (action == "music") return &Config::music;
    if (action == "sound") return &Config::sound;
    if (action == "overlay") return &Config::overlay;
    if (action == "border") return &Config::border;
    if (action == "autosnap") return &Config::autosnap;
    return &Config::hint;
}

}  // namespace

OldSettingsMenu::OldSettingsMenu(Services& services)
{
    auto& button = add<Group>();
    button.name = "settings";
    auto& gear =
        button.add<Picture>(services.pictures.picture("Assets/jigsaw/Common/buttons/settings.png"), 38, 38);
    gear.set_anchor(1, 1);
    gear.set_position(0, 0);
    button.set_position(services.layout.W - 8, services.layout.H - 8);
    button.on_touch([this, &services](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            services.sound_controls.play_effect(kClick);
            onSettingSelected.emit("settings");
        }
        return true;
    });
    button_ = &button;
}

const std::vector<OldSettingsWindow::Option>& OldSettingsWindow::column(int which)
{
    static const std::vector<Option> first{{"Music:", "music", 45}, {"Sound:", "sound", 45}};
    static const std::vector<Option> second{{"Background:", "overlay", 70},
                                            {"Border:", "border", 70},
                                            {"Autosnap:", "autosnap", 70},
                                            {"Hint:", "hint", 70}};
    return which == 1 ? first : second;
}

OldSettingsWindow::OldSettingsWindow(Services& services) : services_(services)
{
    const Layout& l = services_.layout;
    auto& backdrop = add<RectShape>(l.W, l.H);
    backdrop.name = "overlay";
    backdrop.set_anchor(0, 0);
    backdrop.set_position(0, 0);
    backdrop.set_fill_colour({0, 0, 0, 1});
    backdrop.set_alpha(0.75f);
    backdrop.on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) onClose.emit();
        return true;
    });
    overlay_ = &backdrop;

    Group& panel = add<Group>();
    auto& bg = panel.add<Picture>(services_.pictures.picture("Assets/jigsaw/Common/settings_bg.png"),
                                  kPanelWidth, kPanelHeight);
    bg.set_anchor(0, 0);
    bg.set_position(0, 0);
    bg.set_alpha(0.9f);
    bg.on_touch([](const TouchEvent&) { return true; });
    auto& close =
        panel.add<Picture>(services_.pictures.picture("Assets/jigsaw/Common/pl_close.png"), kClose, kClose);
    close.name = "close";
    close.set_anchor(1, 0);
    close.set_position(259.5f, -12);
    close.on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            services_.sound_controls.play_effect(kClick);
            onClose.emit();
        }
        return true;
    });
    close_btn_ = &close;

    for (int c = 1; c <= 2; ++c) {
        Group& col = panel.add<Group>();
        col.set_position(c == 1 ? 20.0f : 120.0f, 40);
        int k = 1;
        for (const Option& option : column(c)) {
            Group& row = get_node(col, option);
            row.set_position(5, static_cast<float>(k++) * (kRowHeight + 5) - kRowHeight);
        }
    }
    close.to_front();
    panel.set_position((l.W - kPanelWidth) / 2, (l.H - kPanelHeight) / 2);
    if (l.aspect == "wi") {
        panel.set_scale(1.25f);
        panel.set_x((l.W - kPanelWidth * 1.25f) / 2 - 21);
    }

    const Watch alive = watch();
    services_.backbutton.push([this, alive] {
        if (!alive.alive()) return;
        back_pushed_ = false;  // the back-key service takes this entry off itself, after this call
        onClose.emit();
    });
    back_pushed_ = true;
}

OldSettingsWindow::~OldSettingsWindow() = default;

Group& OldSettingsWindow::get_node(Group& parent, const Option& option)
{
    Group& row = parent.add<Group>();
    row.name = option.action;
    renderWithStyle(services_, row, option.label, {.size = 8, .color = "ffffff", .shadow = false});
    bool state = services_.settings.config.*field_of(option.action);
    if (option.action == "music") state = services_.settings.music != std::optional<std::string>("off");
    if (option.action == "sound") state = services_.sound_controls.effects_on();
    Switch& toggle =
        row.add<Switch>(services_.pictures.picture("Assets/jigsaw/Common/switch-on.png"),
                        services_.pictures.picture("Assets/jigsaw/Common/switch-off.png"), state);
    toggle.set_scale(0.5f);
    // Placed with its top-left corner at (left, -10) at full size, then halved about its centre and moved
    // 20 units left; its centre then sits level with the label.
    toggle.set_position(option.left + 42 - 20, 5);
    toggle.changed.connect(toggle, [this, action = option.action](bool on) { apply(action, on); });
    switches_.emplace_back(option.action, &toggle);
    return row;
}

Switch& OldSettingsWindow::switch_for(const std::string& action) const
{
    for (const auto& [name, toggle] : switches_)
        if (name == action) return *toggle;
    return *switches_.front().second;
}

void OldSettingsWindow::apply(const std::string& action, bool on)
{
    services_.sound_controls.play_effect(kClick);
    services_.settings.config.*field_of(action) = on;
    if (action == "music") {
        services_.settings.music = on ? "on" : "off";
        services_.preference.set("music", Value(on ? "on" : "off"));
        if (on)
            services_.sound_controls.play_music();
        else
            services_.sound_controls.stop_music();
    } else if (action == "sound") {
        if (on)
            services_.sound_controls.enable_sounds();
        else
            services_.sound_controls.disable_sounds();
    } else {
        services_.preference.set(action, Value(on));
    }
}

void OldSettingsWindow::close()
{
    // The back-key entry this window pushed goes with it, so that one press never closes twice.
    if (back_pushed_) services_.backbutton.pop();
    back_pushed_ = false;
    remove();
}

}  // namespace zr::jigsaw
