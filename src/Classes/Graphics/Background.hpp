#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr::graphics {

// A portrait picture (768 x 1024 in its own design) fitted to the screen's height and centred across it,
// behind the games that are laid out upright in the middle of a wide screen.
class PortraitBackground : public Group {
public:
    PortraitBackground(Services& services, const std::string& picture);

    Picture& picture() const { return *picture_; }

private:
    Picture* picture_ = nullptr;
};

inline constexpr float kPortraitAspect = 0.75f;  // width over height

// `construct` of the games' background: a new portrait background in `parent`.
PortraitBackground& constructBackground(Services& services, Node& parent, const std::string& picture);

}  // namespace zr::graphics
