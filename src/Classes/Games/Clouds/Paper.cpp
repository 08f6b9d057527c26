/*
 * Builds a scroll out of a paper picture and two roll ends, then plays its unrolling as a chain of
 * timed steps. The constructor lays everything out hidden and starts the chain itself, so a user
 * has only to connect to the completion signal. A one-second wait, a one-second fade-in of the top
 * roll and a one-second stretch of the paper follow one another, each started by the end of the
 * one before.
 */
#include "Classes/Games/Clouds/Paper.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"

namespace zr::clouds {
namespace {

constexpr float kPaperWidth = 417.5f, kPaperHeight = 389.9f;
constexpr float kPaperX = 26, kPaperY = 33.5f;
constexpr float kRollScale = 0.5f, kBottomX = 18, kBottomOverlap = 20;
constexpr float kRolled = 0.01f;
constexpr double kWideFrom = 1.6;

}  // namespace

Paper::Paper(Services& services) : services_(services)
{
    name = "clouds-paper";
    if (services.layout.aspectRatio > kWideFrom + 1e-9) target_ = 1.2f;
    paper_ = &add<Picture>(services.pictures.picture(kPaper), kPaperWidth, kPaperHeight);
    paper_->name = "paper";
    paper_->set_anchor(0, 0);
    paper_->set_position(kPaperX, kPaperY);
    paper_->set_visible(false);
    paper_->set_y_scale(kRolled);
    top_ = &add<Picture>(services.pictures.sheet(kTreasureSheet), "paper-end-top");
    top_->set_anchor(0, 0);
    top_->set_y_scale(kRollScale);
    top_->set_alpha(0);
    bottom_ = &add<Picture>(services.pictures.sheet(kTreasureSheet), "paper-end-bottom");
    bottom_->set_anchor(0, 0);
    // The bottom roll doesn't travel with the paper: it is put where the paper will end, so
    // target_ must be settled first. At 0.8 that is 33.5 + 389.9 * 0.8 - 20 = 325.42.
    bottom_->set_position(kBottomX, kPaperY + kPaperHeight * target_ - kBottomOverlap);
    bottom_->set_y_scale(kRollScale);
    bottom_->set_visible(false);
    rollOut();
}

void Paper::rollOut()
{
    auto& sounds = services_.sound_controls;
    auto& tweens = services_.engine.tweens;
    tweens.wait(*this, 1000ms, [this, &sounds, &tweens] {
        sounds.play_effect("scroll-show");
        tweens.to(*top_, {.alpha = 1},
                  {.time = 1000ms, .ease = Ease::out_expo, .on_complete = [this, &sounds, &tweens] {
                       paper_->set_visible(true);
                       sounds.play_effect("scroll-paper");
                       tweens.to(*paper_, {.y_scale = target_}, {.time = 1000ms, .on_complete = [this] {
                                                                     bottom_->set_visible(true);
                                                                     onPaperRollCompleted.emit();
                                                                 }});
                   }});
    });
}

}  // namespace zr::clouds
