#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <optional>
#include <string>

namespace zr {

// The interface sheet: back, home and next buttons, the footer's buttons, the slider's dots and arrows and
// the home cards' frames.
inline constexpr const char* kInterfaceSheet = "Assets/Interface/ui.png";
inline constexpr float kEnlarged = 1.35f;  // the `sc` scale of sheet buttons

struct SheetButtonOptions {
    std::string off;  // frame of the up picture
    std::string on;   // frame of the pressed picture
    std::optional<std::string> disabled;
    Node* parent = nullptr;
    std::optional<float> sc;  // exactly 1 enlarges the up and pressed pictures by `enlarge`
    std::optional<Vec2> anchor;
    bool ignoreSound = false;
    bool onClickedOver = false;  // latching: stays pressed after a release
    std::string sheet = kInterfaceSheet;
    float enlarge = kEnlarged;
};

// A button made of frames of a sheet: it shows its pressed frame while touched and clicks on release. Its
// own handling takes no focus and claims nothing, so the owner's handler on the same group hears every
// phase too.
class SheetButton : public Group {
public:
    SheetButton(Services& services, const SheetButtonOptions& options);

    bool isEnabled() const { return enabled_; }
    // Only with a disabled frame.
    bool enable();
    bool disable();
    // Removes the owner's handler; the button's own press handling stays.
    void clean();
    // The owner's handler, on "ended" and the other phases.
    void set_touch(std::function<bool(const TouchEvent&)> handler);

    Picture* off = nullptr;
    Picture* on = nullptr;
    Picture* disabled = nullptr;

private:
    bool handle(const TouchEvent& e);

    Services& services_;
    bool latching_, silent_;
    bool enabled_ = true;
    bool pressed_mark_ = false;
    std::function<bool(const TouchEvent&)> owner_;
};

// Makes a sheet button (the `constructFromSheet` of the interface's button maker).
SheetButton& constructFromSheet(Services& services, const SheetButtonOptions& options);

// The home button of the picture menus: bottom left, and back to a scene on any release over it.
SheetButton& construct_back_button(Services& services, Node& parent, const std::string& scene,
                                   const std::string& frame = "button-home",
                                   std::optional<SceneParams> params = {});

}  // namespace zr
