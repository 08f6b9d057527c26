/*
 * Builds the stage floor with a beam of light standing on it, keeps the beam pulsing and starts
 * the stars. The constructor creates floor and beam first, because pulse and addStars use them.
 */
#include "Classes/Games/Music/PonnyStage.hpp"

#include "Classes/Fx/cartoon_fx.hpp"
#include "Classes/Games/Music/Config.hpp"
#include "platform/engine.hpp"

namespace zr::music {
namespace {

constexpr float kBeamDrop = -11;
constexpr float kBeamDimAlpha = 0.6f, kBeamDimHeight = 0.8f;
constexpr Ms kPulseTime = 1000ms;
constexpr float kStarsAbove = 30;

}  // namespace

PonnyStage::PonnyStage(Services& services) : services_(services)
{
    name = "music-stage";
    const SheetRef sheet = services.pictures.sheet(kMusicSheet);
    floor_ = &add<Picture>(sheet, "pony-stage");
    floor_->set_anchor(0.5f, 0.5f);
    floor_->set_position(0, 0);
    beam_ = &add<Picture>(sheet, "pony-stage-glow");
    beam_->set_anchor(0.5f, 1);
    beam_->set_position(0, kBeamDrop);
    pulse();
    set_alpha(0);
    addStars();
}

// One call keeps the beam pulsing: it sinks to 0.8 of its height and 0.6 alpha in a second,
// returns to 1 in another, and then pulse calls itself.
void PonnyStage::pulse()
{
    auto& tweens = services_.engine.tweens;
    tweens.to(*beam_, {.y_scale = kBeamDimHeight, .alpha = kBeamDimAlpha},
              {.time = kPulseTime, .on_complete = [this, &tweens] {
                   tweens.to(*beam_, {.y_scale = 1, .alpha = 1},
                             {.time = kPulseTime, .on_complete = [this] { pulse(); }});
               }});
}

void PonnyStage::addStars()
{
    // Floor and beam share the same x, so this start is the beam's left edge.
    fx::CartoonFx(services_).starsUpDown(*this, floor_->x() - beam_->width() / 2, beam_->y() - kStarsAbove,
                                         2 * floor_->height(), beam_->width());
}

}  // namespace zr::music
