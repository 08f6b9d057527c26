/*
 * Builds the mini-games' controls as nodes of a parent: buttons and bare frames from the games'
 * sheet, and plain pictures with an optional label. `SheetButton` only translates its options into
 * those of the interface button it derives from; the free functions create the nodes, place them
 * and return references to them.
 */
#include "Classes/Graphics/Button.hpp"

#include "Classes/Graphics/Text.hpp"

namespace zr::graphics {
namespace {

constexpr float kLabelSize = 20;

}  // namespace

SheetButton::SheetButton(Services& services, const SheetButtonOptions& o)
    : zr::SheetButton(services, {.off = o.off,
                                 .on = o.on,
                                 .disabled = o.disabled,
                                 .sc = o.sc,
                                 .anchor = o.anchor,
                                 .ignoreSound = true,
                                 .onClickedOver = o.onClickedOver,
                                 .sheet = kGamesUiSheet,
                                 .enlarge = services.layout.globalScale})
{
}

SheetButton& constructFromSheet(Services& services, const SheetButtonOptions& options)
{
    // Without a parent the button goes straight onto the stage.
    Node& parent = options.parent ? *options.parent : static_cast<Node&>(services.engine.stage);
    SheetButtonOptions placed = options;
    // The parent only decides where the button is added; the constructor does not read it.
    placed.parent = nullptr;
    return parent.add<SheetButton>(services, placed);
}

Group& construct(Services& services, const PictureButtonOptions& o)
{
    Group& group = o.parent.add<Group>();
    group.name = "picture-button";
    Picture& picture = group.add<Picture>(services.pictures.picture(o.picture), o.w, o.h);
    // Anchored at its top-left corner, the picture spans 0..w and 0..h in the group.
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
