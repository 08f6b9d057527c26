/*
 * Builds a corner settings button, a modal window of six switches and a fan of grid sizes, which
 * tell their host what happened through signals. A flipped switch goes through apply, which writes
 * the config field and then the preference store, the audio controls or both. The size menu is
 * guarded by two flags: open_ tells whether the fan is out, and busy_ refuses touches while it
 * opens, closes or shows a new choice. The window and the fan each push one back-key entry, and
 * back_pushed_ says whether it still has to be popped when they close by other means.
 */
#include "Spare/Jigsaw/old_settings_menus.hpp"

#include "Classes/Text.hpp"
#include "platform/data/preferences.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"
#include "platform/widgets/switch.hpp"

#include <cmath>
#include <numbers>

namespace zr::jigsaw {
namespace {

constexpr const char* kClick = "buttons-click";
constexpr float kPanelWidth = 247.5f, kPanelHeight = 196.5f;
constexpr float kClose = 76.0f / 3;

// Any action not named here falls through to hint, so a new switch needs its own line or it would
// flip the hint setting.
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
    // The gear hangs from its bottom-right corner, so the group's position, 8 units in from the
    // screen's edges, is where that corner lands.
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
    // Static, because callers hold references into these lists. The last number is the switch's
    // left edge before it is shrunk, larger in the second column to clear the longer labels.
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
    // Without this a touch between the switches would fall through to the backdrop and close the
    // window.
    bg.on_touch([](const TouchEvent&) { return true; });
    auto& close =
        panel.add<Picture>(services_.pictures.picture("Assets/jigsaw/Common/pl_close.png"), kClose, kClose);
    close.name = "close";
    close.set_anchor(1, 0);
    // The right edge lies 12 units past the panel's 247.5 and the top 12 above it, so the button
    // overhangs the corner equally both ways.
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
            // The row is measured after get_node has filled it. Counting starts at 1, so rows 20
            // units high would sit at 25, 50, 75 and 100.
            row.set_position(5, static_cast<float>(k++) * (row.height() + 5));
        }
    }
    close.to_front();
    // Moved by the panel's measured size, the close button's overhang included; a group's size reads the
    // same once it is scaled.
    panel.set_position((l.W - panel.width()) / 2, (l.H - panel.height()) / 2);
    if (l.aspect == "wi") {
        panel.set_scale(1.25f);
        panel.set_x((l.W - panel.width()) / 2 - 21);
    }

    // The destructor does not pop the entry, so the handler asks the watch before it touches a
    // window that may be gone.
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
    // Music and sound take their state from where they are really kept, not from the config field.
    // Music counts as on unless the setting is exactly "off".
    if (option.action == "music") state = services_.settings.music != std::optional<std::string>("off");
    if (option.action == "sound") state = services_.sound_controls.effects_on();
    Switch& toggle =
        row.add<Switch>(services_.pictures.picture("Assets/jigsaw/Common/switch-on.png"),
                        services_.pictures.picture("Assets/jigsaw/Common/switch-off.png"), state);
    // Placed with its top-left corner at (left, -10) at full size, then halved about its centre and moved
    // 20 units left.
    toggle.set_position(option.left + toggle.width() / 2 - 20, -10 + toggle.height() / 2);
    // With left 45 and a switch 60 wide, the centre is at 55 and the halved switch spans 40 to 70.
    toggle.set_scale(0.5f);
    toggle.changed.connect(toggle, [this, action = option.action](bool on) { apply(action, on); });
    switches_.emplace_back(option.action, &toggle);
    return row;
}

// An unknown action gives the first switch, which is music as the first column is built first. The
// constructor has filled the list by then, so front() is valid.
Switch& OldSettingsWindow::switch_for(const std::string& action) const
{
    for (const auto& [name, toggle] : switches_)
        if (name == action) return *toggle;
    return *switches_.front().second;
}

void OldSettingsWindow::apply(const std::string& action, bool on)
{
    // The click is asked for before the setting changes, so switching sound off still clicks.
    services_.sound_controls.play_effect(kClick);
    services_.settings.config.*field_of(action) = on;
    if (action == "music") {
        services_.settings.music = on ? "on" : "off";
        // Music is stored as the text "on" or "off", while the four jigsaw options below are
        // stored as booleans.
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
        // The action doubles as the preference key, so renaming one in column() would lose the
        // stored value as well as the match in field_of.
        services_.preference.set(action, Value(on));
    }
}

// After a back press the flag is already false and nothing is popped here; after the backdrop or
// close button it is still true.
void OldSettingsWindow::close()
{
    // The back-key entry this window pushed goes with it, so that one press never closes twice.
    if (back_pushed_) services_.backbutton.pop();
    back_pushed_ = false;
    // Comes last so that no member is used once the window has left its parent.
    remove();
}

OldGridSize read_selected_size(const Preferences& prefs)
{
    const Value stored = prefs.get("selected_size");
    std::optional<std::string> label = stored.as_text();
    // Only the label of a stored record counts; the numbers come from the list. A record labelled
    // 4x3 with any other allowance still gives 27.5.
    if (const auto record = stored.as_map(); record && !label) {
        if (const auto it = record->find("label"); it != record->end()) label = it->second.as_text();
    }
    const OldGridSize* row = label ? spare::size_labelled(*label) : nullptr;
    return row ? *row : spare::size_conf.front();
}

namespace {

constexpr Colour kLabelBrown{43 / 255.0f, 31 / 255.0f, 20 / 255.0f, 1};
constexpr float kFanRadius = 150;

std::string label_picture(const std::string& label)
{
    return "Assets/Images/Common/" + label + ".png";
}

}  // namespace

OldSizeMenu::OldSizeMenu(Services& services, float x, float y)
    : services_(services), x_(x), y_(y), selected_(read_selected_size(services.preference))
{
    button_ = &add<Group>();
    button_->name = "size";
    button_->set_position(x, y);
    auto& base =
        button_->add<Picture>(services_.pictures.picture("Assets/Images/Common/button-size.png"), 97, 74);
    base.set_anchor(0.5f, 0.5f);
    base.set_position(0, 0);
    update_label();
    // The button toggles the fan, but a release during an animation is swallowed, so two quick
    // presses cannot open it twice.
    button_->on_touch([this](const TouchEvent& e) {
        if (e.phase != Phase::ended || busy_) return true;
        if (open_) {
            close(true);
            return true;
        }
        services_.sound_controls.play_effect(kClick);
        open_fan();
        return true;
    });
}

// When the parent is torn down first, fan_ may point at a node already gone, so the watch is asked
// before the pointer is used.
OldSizeMenu::~OldSizeMenu()
{
    // The fan stands beside the menu, not in it: it goes with the menu unless its parent took it already.
    if (fan_ && fan_alive_.alive()) fan_->remove();
}

void OldSizeMenu::update_label()
{
    // Null on the first call, from the constructor; later the old picture must go or the labels
    // would pile up.
    if (label_) label_->remove();
    label_ = &button_->add<Picture>(services_.pictures.picture(label_picture(selected_.label)), 31, 13);
    label_->set_anchor(0.5f, 0.5f);
    label_->set_position(0, 0);
    label_->set_scale(1.3f);
    label_->set_tint(kLabelBrown);
}

// The dim goes inside the menu but the fan goes beside it, so the menu must already have a parent.
void OldSizeMenu::open_fan()
{
    busy_ = true;
    open_ = true;
    const Layout& l = services_.layout;
    auto& tweens = services_.engine.tweens;
    dim_ = &add<RectShape>(l.W, l.H);
    dim_->set_anchor(0, 0);
    dim_->set_position(0, 0);
    dim_->set_fill_colour({0, 0, 0, 1});
    dim_->set_alpha(0);
    dim_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended && !busy_) close(true);
        return true;
    });
    tweens.to(*dim_, {.alpha = 0.75f}, {.time = 1000ms, .ease = Ease::out_expo});
    // The dim was added over the button, which has to stay on top to be pressed again for closing.
    button_->to_front();

    fan_ = &parent()->add<Group>();
    fan_->name = "fan";
    fan_alive_ = fan_->watch();
    // These are the button's coordinates within the menu, so fan and button line up as long as the
    // menu itself sits at its parent's origin.
    fan_->set_position(x_, y_);
    circle_ =
        &fan_->add<Picture>(services_.pictures.picture("Assets/Images/Common/circle-big.png"), 200, 200);
    circle_->set_anchor(0.5f, 0.5f);
    circle_->set_alpha(0.5f);
    circle_->set_scale(0);
    tweens.to(*circle_, {.x_scale = 1.0f, .y_scale = 1.0f}, {.time = 700ms, .ease = Ease::out_expo});

    const auto& conf = spare::size_conf;
    const auto n = static_cast<float>(conf.size());
    // items_ runs parallel to size_conf: choose and paint use one index for both.
    items_.clear();
    for (std::size_t i = 0; i < conf.size(); ++i) {
        const float k = static_cast<float>(i + 1);
        Group& item = fan_->add<Group>();
        item.name = conf[i].label;
        auto& disc = item.add<Picture>(services_.pictures.picture("Assets/Images/Common/circle.png"), 50, 50);
        disc.set_anchor(0.5f, 0.5f);
        auto& text =
            item.add<Picture>(services_.pictures.picture(label_picture(conf[i].label)), 24.8f, 10.4f);
        text.set_anchor(0.5f, 0.5f);
        items_.push_back(&item);
        // Must follow push_back, since paint looks the item up in items_, and needs the disc and
        // text added in that order.
        paint(i, conf[i].label == selected_.label);
        item.set_alpha(0);
        // The first item stands at about -133 degrees and five sizes give steps of 22.5, so the
        // fan covers 90 degrees above the button, from about (-102, -110) to (110, -102).
        const float angle = -1.45f - 50 * std::numbers::pi_v<float> / 180 +
                            (k - 1) * 2.5f * std::numbers::pi_v<float> / (4 * n);
        // Items take 500 to 900 ms after a 300 ms delay. The last lands at 1200 ms, and only then
        // does the menu accept touches again.
        const bool last = i + 1 == conf.size();
        tweens.to(item, {.x = kFanRadius * std::cos(angle), .y = kFanRadius * std::sin(angle), .alpha = 1.0f},
                  {.time = Ms(400 + 100 * (i + 1)),
                   .delay = 300ms,
                   .ease = Ease::out_expo,
                   .on_complete = last ? std::function<void()>([this] { busy_ = false; }) : nullptr});
        item.on_touch([this, i](const TouchEvent& e) {
            if (e.phase == Phase::ended && !busy_) choose(i);
            return true;
        });
    }
    fan_->to_front();
    const Watch alive = watch();
    services_.backbutton.push([this, alive] {
        if (!alive.alive()) return;
        back_pushed_ = false;  // the back-key service takes this entry off itself
        // A back press may come while the fan is still opening. Its tweens are stopped and busy_
        // is cleared by hand, because close() returns at once while the menu is busy.
        services_.engine.tweens.cancel_all();
        busy_ = false;
        close(false);
    });
    back_pushed_ = true;
}

// The current size is white on a black disc, the others brown on white. The casts rely on the disc
// being child 0 and the text child 1.
void OldSizeMenu::paint(std::size_t k, bool current)
{
    Group& item = *items_[k];
    auto* disc = static_cast<Picture*>(item.children()[0].get());
    auto* text = static_cast<Picture*>(item.children()[1].get());
    disc->set_tint(current ? Colour{0, 0, 0, 1} : Colour{1, 1, 1, 1});
    text->set_tint(current ? Colour{1, 1, 1, 1} : kLabelBrown);
}

void OldSizeMenu::choose(std::size_t k)
{
    services_.sound_controls.play_effect(kClick);
    busy_ = true;
    const auto& conf = spare::size_conf;
    // Runs before selected_ changes, since it finds the old choice by its label. Picking the
    // current size again unmarks it here and marks it again below.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (conf[i].label == selected_.label) paint(i, false);
    selected_ = conf[k];
    paint(k, true);
    services_.preference.set("selected_size", spare::stored_size(selected_));
    // The shared setting takes the menu's own record, allowance and tray scale included, so that a board
    // opened next cuts this grid as the list gives it.
    services_.settings.selected_size = spare::shared_size(selected_);
    update_label();
    // The new marking stays in view for 200 ms. Then busy_ has to drop before close(), and
    // listeners hear of the choice while the fan is still out.
    services_.engine.tweens.wait(*this, 200ms, [this] {
        busy_ = false;
        onSizeSelected.emit();
        close(true);
    });
}

void OldSizeMenu::close(bool by_touch)
{
    if (busy_ || !open_) return;
    // A close from the back key passes false, because the service removes that entry itself and a
    // pop here would take someone else's.
    if (by_touch && back_pushed_) services_.backbutton.pop();
    back_pushed_ = false;
    busy_ = true;
    auto& tweens = services_.engine.tweens;
    // The items fold back one after another, in 600 ms for the first up to 1400 ms for the fifth.
    for (std::size_t i = 0; i < items_.size(); ++i)
        tweens.to(*items_[i], {.x = 0.0f, .y = 0.0f, .alpha = 0.001f},
                  {.time = Ms(400 + 200 * (i + 1)), .ease = Ease::out_expo});
    tweens.to(*circle_, {.x_scale = 0.001f, .y_scale = 0.001f}, {.time = 500ms, .ease = Ease::out_expo});
    // This tween ends the closing, at 300 + 450 = 750 ms. The pointers are cleared with the nodes,
    // so the destructor finds no fan to remove and the next opening starts afresh.
    tweens.to(*dim_, {.alpha = 0.001f},
              {.time = 450ms, .delay = 300ms, .ease = Ease::out_expo, .on_complete = [this] {
                   dim_->remove();
                   fan_->remove();
                   dim_ = nullptr, fan_ = nullptr, circle_ = nullptr;
                   items_.clear();
                   open_ = busy_ = false;
               }});
}

}  // namespace zr::jigsaw
