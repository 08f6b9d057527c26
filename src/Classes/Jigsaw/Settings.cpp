/*
 * Builds a panel over a touch-blocking shade and writes each choice straight to two places, the
 * live services_.settings and services_.preference. The constructor lays out the size list and the
 * switch rows, filling sizes_ and switches_, and then marks the current size. From there a release
 * on an option goes to choose() and one on a row to toggle(), which also bring the pictures up to
 * date. The point methods turn the same records back into screen positions. Closing is left to
 * whoever listens to onClose.
 */
#include "Classes/Jigsaw/Settings.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

namespace zr::jigsaw {

namespace {

constexpr float kPanelWidth = 531.25f, kPanelHeight = 426.7f;
constexpr float kOptionWidth = 149.6f, kOptionHeight = 47.6f;
constexpr float kPictureScale = 0.85f;

struct SwitchLabel {
    bool Config::*field;
    const char* key;
    const char* picture;
    float w, h;
};
// The order here sets the rows from top to bottom and so the row numbers that switch_point() and
// switch_on() take: 0 is overlay, 3 is hint.
constexpr SwitchLabel kSwitches[] = {
    {&Config::overlay, "overlay", "Assets/jigsaw/Settings/Background.png", 206, 40},
    {&Config::border, "border", "Assets/jigsaw/Settings/Border.png", 119, 32},
    {&Config::autosnap, "autosnap", "Assets/jigsaw/Settings/Autosnap.png", 162, 38},
    {&Config::hint, "hint", "Assets/jigsaw/Settings/Hint.png", 75, 33},
};

// A handler that acts when a touch ends and swallows every phase.
template <class F> Node::TouchHandler on_release(F action)
{
    return [action](const TouchEvent& e) {
        // A cancelled touch is swallowed too but does not act.
        if (e.phase == Phase::ended) action();
        return true;
    };
}

}  // namespace

Settings::Settings(Services& services) : services_(services)
{
    const float W = services.layout.W, H = services.layout.H;
    RectShape& shade = add<RectShape>(W, H);
    shade.set_anchor(0, 0);
    const float r = 0x4B / 255.f, g = 0x36 / 255.f, b = 0x20 / 255.f;
    shade.set_effect(gfx::RadialGradient{.centre = {0.5f, 0.5f},
                                         .radius_inner = 0.5f,
                                         .radius_outer = 0.75f,
                                         .colour1 = {r, g, b, 0.75f},
                                         .colour2 = {r, g, b, 1}});
    shade.set_blend(Blend::multiply);
    shade.on_touch([](const TouchEvent&) { return true; });
    shade.on_tap([](const TapEvent&) { return true; });

    Group& panel = add<Group>();
    Picture& back = panel.add<Picture>(services.pictures.picture("Assets/jigsaw/Settings/panel.png"),
                                       kPanelWidth, kPanelHeight);
    back.set_anchor(0, 0);
    panel.set_position((W - kPanelWidth) / 2, (H - kPanelHeight) / 2 + 10);
    build_sizes(panel);
    build_switches(panel);

    close_ = &add<Picture>(services.pictures.picture("Assets/jigsaw/Settings/close-button.png"), 51, 52.2f);
    close_->set_anchor(0.5f, 0.5f);
    close_->set_position(panel.x() + kPanelWidth, panel.y());
    close_->on_touch(on_release([this] { onClose.emit(); }));
    // Needs the list from build_sizes(): before that there is no highlight to switch on.
    setSelections(services.settings.selected_size.label);
}

void Settings::build_sizes(Group& panel)
{
    Group& list = panel.add<Group>();
    list.set_position(43, 100);
    int i = 0;
    for (const GridSize& size : possible_sizes) {
        Group& option = list.add<Group>();
        option.set_position(0, kOptionHeight * static_cast<float>(i++));
        Picture& highlight =
            option.add<Picture>(services_.pictures.picture("Assets/jigsaw/Settings/selected-option-bg.png"),
                                kOptionWidth, kOptionHeight);
        highlight.set_anchor(0, 0);
        highlight.set_visible(false);
        // Hidden highlights still take touches, so the whole 149.6 x 47.6 cell answers and not
        // just the label.
        highlight.set_hit_testable(true);
        Picture& label =
            option.add<Picture>(services_.pictures.picture("Assets/jigsaw/Settings/" + size.label + ".png"),
                                65 * kPictureScale, 34 * kPictureScale);
        label.set_anchor(0.5f, 0.5f);
        label.set_position(kOptionWidth / 2, kOptionHeight / 2);
        const std::string value = size.label;
        option.on_touch(on_release([this, value] { choose(value); }));
        sizes_.push_back({value, &option, &highlight});
    }
}

void Settings::build_switches(Group& panel)
{
    Group& rows = panel.add<Group>();
    rows.set_position(240, 100);
    // Rows are 58.8 apart and each touch area is 47.6 high, which leaves 11.2 between neighbours,
    // so that one touch cannot hit two rows.
    constexpr float kRowGap = 48.8f + 10;
    int i = 0;
    for (const SwitchLabel& s : kSwitches) {
        Group& row = rows.add<Group>();
        row.set_position(0, kRowGap * static_cast<float>(i++));
        Picture& label =
            row.add<Picture>(services_.pictures.picture(s.picture), s.w * kPictureScale, s.h * kPictureScale);
        label.set_anchor(0, 0);
        RectShape& area = row.add<RectShape>(250, kOptionHeight);
        area.set_anchor(0, 0);
        area.set_position(0, -10);
        area.set_visible(false);
        area.set_hit_testable(true);
        Group& box = row.add<Group>();
        box.set_position(220, 15);
        Picture& on =
            box.add<Picture>(services_.pictures.picture("Assets/jigsaw/Settings/check-on.png"), 47.6f, 47.6f);
        Picture& off = box.add<Picture>(services_.pictures.picture("Assets/jigsaw/Settings/check-off.png"),
                                        47.6f, 47.6f);
        const bool value = services_.settings.config.*s.field;
        on.set_visible(value);
        off.set_visible(!value);
        switches_.push_back({s.field, s.key, &box, &on, &off});
        // The handler keeps an index, not a reference: later push_back calls may move the rows in
        // memory, and a reference taken now would dangle.
        const std::size_t index = switches_.size() - 1;
        row.on_touch(on_release([this, index] { toggle(switches_[index]); }));
    }
}

void Settings::setSelections(const std::string& label)
{
    for (SizeOption& o : sizes_) o.highlight->set_visible(o.value == label);
    // An unknown label clears the highlights yet is still recorded as selected.
    selected_ = label;
}

void Settings::choose(const std::string& label)
{
    const GridSize* size = grid_size(label);
    // A label outside the known grid sizes changes nothing, so the saved and the live size stay in
    // step.
    if (!size) return;
    services_.preference.set("ssize", Value(label));
    services_.settings.selected_size = *size;
    setSelections(label);
}

void Settings::toggle(SwitchRow& row)
{
    // The flip starts from the live config, not from the check mark, and both pictures are set
    // from the new value, so that one of them shows at a time.
    const bool value = !(services_.settings.config.*row.field);
    services_.settings.config.*row.field = value;
    services_.preference.set(row.key, Value(value));
    row.on->set_visible(value);
    row.off->set_visible(!value);
}

Vec2 Settings::size_point(const std::string& label) const
{
    for (const SizeOption& o : sizes_) {
        // The group's origin is the cell's top-left corner, hence half the cell; an unknown label
        // falls through to a default point.
        if (o.value == label) return o.group->to_content({kOptionWidth / 2, kOptionHeight / 2});
    }
    return {};
}

Vec2 Settings::switch_point(int row) const
{
    // A row outside the list throws std::out_of_range, a negative one included, because the cast
    // turns it into a huge number.
    return switches_.at(static_cast<std::size_t>(row)).box->to_content({0, 0});
}

Vec2 Settings::close_point() const
{
    return close_->to_content({0, 0});
}

bool Settings::switch_on(int row) const
{
    return services_.settings.config.*(switches_.at(static_cast<std::size_t>(row)).field);
}

}  // namespace zr::jigsaw
