/*
 * Hangs one portrait picture from the middle of the screen's top edge, sized from the layout's
 * height alone.
 */
#include "Classes/Graphics/Background.hpp"

namespace zr::graphics {

PortraitBackground::PortraitBackground(Services& services, const std::string& path)
{
    const float H = services.layout.H;
    // The width follows from the height: H = 800 gives 600 x 800.
    picture_ = &add<Picture>(services.pictures.picture(path), kPortraitAspect * H, H);
    picture_->name = "portrait-background";
    picture_->set_anchor(0.5f, 0);
    picture_->set_position(services.layout.W / 2, 0);
}

PortraitBackground& constructBackground(Services& services, Node& parent, const std::string& picture)
{
    return parent.add<PortraitBackground>(services, picture);
}

}  // namespace zr::graphics
