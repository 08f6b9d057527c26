#include "Classes/Graphics/Button.hpp"

#include "Classes/Graphics/Text.hpp"
#include "platform/input/touch.hpp"

namespace zr::graphics {
namespace {

constexpr float kLabelSize = 20;

}  // namespace

SheetButton::SheetButton(Services& services, const SheetButtonOptions& o) : latching_(o.onClickedOver)
{
    const SheetRef sheet = services.pictures.sheet(kGamesUiSheet);
    const bool scaled = o.sc && *o.sc == 1.0f;
    const auto picture = [&](const std::string& frame) {
        Picture& p = add<Picture>(sheet, frame);
        p.name = frame;
        p.set_anchor(0, 0);
        return &p;
    };
    for (Picture** p : {&off, &on}) {
        *p = picture(p == &off ? o.off : o.on);
        if (scaled) (*p)->set_scale(services.layout.globalScale);
        if (o.anchor) (*p)->set_anchor(o.anchor->x, o.anchor->y);
    }
    on->set_visible(false);
    on_touch([this](const TouchEvent& e) { return handle(e); });
    // The disabled picture comes last, neither scaled nor re-anchored.
    if (o.disabled) {
        disabled = picture(*o.disabled);
        disabled->set_visible(false);
    }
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

bool SheetButton::handle(const TouchEvent& e)
{
    const bool release = e.phase == Phase::ended || e.phase == Phase::cancelled;
    if (latching_) {
        if (e.phase == Phase::began) pressed_mark_ = true;
        if (release && pressed_mark_) {
            on->set_visible(true);
            off->set_visible(false);
        }
        if (release) pressed_mark_ = false;
    } else if (e.phase == Phase::began) {
        on->set_visible(true);
        off->set_visible(false);
    } else if (release) {
        off->set_visible(true);
        on->set_visible(false);
    }
    return owner_ ? owner_(e) : false;
}

SheetButton& constructFromSheet(Services& services, const SheetButtonOptions& options)
{
    Node& parent = options.parent ? *options.parent : static_cast<Node&>(services.engine.stage);
    SheetButtonOptions placed = options;
    placed.parent = nullptr;
    return parent.add<SheetButton>(services, placed);
}

Group& construct(Services& services, const PictureButtonOptions& o)
{
    Group& group = o.parent.add<Group>();
    group.name = "picture-button";
    Picture& picture = group.add<Picture>(services.pictures.picture(o.picture), o.w, o.h);
    picture.set_anchor(0, 0);
    if (o.label) {
        StyledText& label = renderWithStyle(services, group, *o.label, kLabelSize, {.color = "ffffff"});
        label.set_position(picture.width() / 2, (picture.height() + label.height()) / 2);
    }
    return group;
}

Picture& getImage(Services& services, Node& parent, const std::string& name)
{
    Picture& p = parent.add<Picture>(services.pictures.sheet(kGamesUiSheet), name);
    p.name = name;
    return p;
}

}  // namespace zr::graphics
