/*
 * Adds a single picture, the menu or the plain one, sized to the background with its top-left
 * corner at the origin.
 */
#include "Classes/Background.hpp"

#include "platform/display/picture.hpp"

namespace zr {

Background::Background(Services& services, Kind kind)
{
    const char* path = kind == Kind::menu ? "Assets/Interface/menu-bg.jpg" : "Assets/Interface/bg.png";
    Picture& p = add<Picture>(services.pictures.picture(path), kBackgroundWidth, kBackgroundHeight);
    p.set_anchor(0, 0);
    p.name = "background";
}

}  // namespace zr
