/*
 * Builds a button from sheet frames stacked in one group and changes which frame is visible as
 * touch phases arrive. The group has one internal listener: it updates the frames first, then
 * hands the same event to the owner's handler, whose answer it returns, or false without an owner.
 * The functions at the end place a button on a parent and wire a back button to the scene
 * director.
 */
#include "Classes/Button.hpp"

#include "platform/input/touch.hpp"

namespace zr {

SheetButton::SheetButton(Services& services, const SheetButtonOptions& o)
    : services_(services), latching_(o.onClickedOver), silent_(o.ignoreSound)
{
    const SheetRef sheet = services.pictures.sheet(o.sheet);
    // Compares with exactly 1: an `sc` of 1 gives the default 1.35, while 2 or an unset value
    // leaves the pictures unscaled.
    const bool enlarged = o.sc && *o.sc == 1.0f;
    const auto picture = [&](const std::string& frame, bool scaled) {
        Picture& p = add<Picture>(sheet, frame);
        p.name = frame;
        const Vec2 anchor = scaled && o.anchor ? *o.anchor : Vec2{0, 0};
        p.set_anchor(anchor.x, anchor.y);
        if (scaled && enlarged) p.set_scale(o.enlarge);
        return &p;
    };
    off = picture(o.off, true);
    on = picture(o.on, true);
    on->set_visible(false);
    if (o.disabled) {
        disabled = picture(*o.disabled, false);
        disabled->set_visible(false);
    }
    on_touch([this](const TouchEvent& e) { return handle(e); });
}

bool SheetButton::enable()
{
    if (!disabled) return false;
    off->set_visible(true);
    disabled->set_visible(false);
    enabled_ = true;
    return true;
}

bool SheetButton::disable()
{
    if (!disabled) return false;
    off->set_visible(false);
    disabled->set_visible(true);
    enabled_ = false;
    return true;
}

void SheetButton::set_touch(std::function<bool(const TouchEvent&)> handler)
{
    owner_ = std::move(handler);
}

void SheetButton::clean()
{
    owner_ = nullptr;
}

bool SheetButton::handle(const TouchEvent& e)
{
    const bool release = e.phase == Phase::ended || e.phase == Phase::cancelled;
    if (latching_) {
        // A latching button waits for the release to change frames, and the mark makes sure the
        // touch also began here: a finger that slides in and lifts leaves it up.
        if (e.phase == Phase::began) pressed_mark_ = true;
        if (release) {
            if (pressed_mark_) {
                on->set_visible(true);
                off->set_visible(false);
            }
            pressed_mark_ = false;
        }
    } else if (e.phase == Phase::began) {
        on->set_visible(true);
        off->set_visible(false);
    } else if (release) {
        off->set_visible(true);
        on->set_visible(false);
        if (!silent_) services_.sound_controls.play_effect("button");
    }
    // The owner decides whether the touch goes on to what lies beneath.
    return owner_ ? owner_(e) : false;
}

SheetButton& constructFromSheet(Services& services, const SheetButtonOptions& options)
{
    Node& parent = options.parent ? *options.parent : static_cast<Node&>(services.engine.stage);
    return parent.add<SheetButton>(services, options);
}

SheetButton& construct_back_button(Services& services, Node& parent, const std::string& scene,
                                   const std::string& frame, std::optional<SceneParams> params)
{
    SheetButton& button =
        constructFromSheet(services, {.off = frame, .on = frame, .parent = &parent, .sc = 1.0f});
    // With a screen height of 576 and a button 60 high, y is 511, which leaves 5 units under the
    // button.
    button.set_position(10, services.layout.H - button.height() - 5);
    // The handler runs long after this call returns, so it copies scene and params; services is
    // held by reference and must outlive the button.
    button.set_touch([&services, scene, params](const TouchEvent& e) {
        if (e.phase == Phase::ended) services.director.animateTopTo(scene, params);
        return false;
    });
    return button;
}

}  // namespace zr
