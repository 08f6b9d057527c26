#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

namespace zr::music {

// The round stage under the pony: a beam of light that pulses over it and a stream of rising stars. It is
// built see-through; the game fades it in.
class PonnyStage : public Group {
public:
    explicit PonnyStage(Services& services);

    void pulse();
    void addStars();

    Picture& floor() const { return *floor_; }
    Picture& beam() const { return *beam_; }

private:
    Services& services_;
    Picture* floor_ = nullptr;
    Picture* beam_ = nullptr;
};

}  // namespace zr::music
