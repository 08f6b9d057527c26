#pragma once

#include "Classes/Button.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zr::graphics {

// The mini-games' own sheet: arrow buttons, hearts, a progress bar, a star strip, a clock and more.
inline constexpr const char* kGamesUiSheet = "Assets/Images/UI/UI.png";

struct SheetButtonOptions {
    std::string on;   // frame of the pressed picture
    std::string off;  // frame of the up picture
    std::optional<std::string> disabled;
    Node* parent = nullptr;
    std::optional<float> sc;  // exactly 1 scales the up and pressed pictures by the widgets' scale
    std::optional<Vec2> anchor;
    bool onClickedOver = false;  // latching: stays pressed after a release
};

// A button of frames of the games' sheet: an interface sheet button that makes no sound and grows by the
// widgets' scale.
class SheetButton : public zr::SheetButton {
public:
    SheetButton(Services& services, const SheetButtonOptions& options);
};

SheetButton& constructFromSheet(Services& services, const SheetButtonOptions& options);

struct PictureButtonOptions {
    std::string picture;  // a picture path
    float w = 0, h = 0;
    Node& parent;
    std::optional<std::string> label;  // a white label in the middle
};

// A plain picture at w x h from the group's origin, with an optional label: `construct` and
// `constructWithLabel` of the games' kit.
Group& construct(Services& services, const PictureButtonOptions& options);

// A new picture of a frame of the games' sheet, in `parent`.
Picture& getImage(Services& services, Node& parent, const std::string& name);

}  // namespace zr::graphics
