/*
 * Holds one sprite that stays hidden until it is first played, and each call of play starts the
 * puff anew. Nothing here hides it again.
 */
#include "Classes/Games/Dragon/Smoke.hpp"

#include <numeric>

namespace zr::dragon {

Smoke::Smoke(Services& services)
{
    name = "smoke";
    std::vector<int> frames(kSmokeFrames);
    std::iota(frames.begin(), frames.end(), 1);
    sprite_ = &add_sprite(services, *this, kSmokeSheet,
                          {{.name = "puf", .frames = std::move(frames), .time = 1500ms, .loops = 1}});
    sprite_->name = "smoke-sprite";
    sprite_->set_anchor(0.5f, 1);
    // The sprite sits at the group's origin, so moving the group places the puff.
    sprite_->set_position(0, 0);
    sprite_->set_visible(false);
}

void Smoke::play()
{
    sprite_->set_visible(true);
    sprite_->set_sequence("puf");
    sprite_->set_frame_index(1);
    sprite_->play();
}

}  // namespace zr::dragon
