#include "Classes/Games/Clouds/Paper.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"

namespace zr::clouds {
namespace {

constexpr float kPaperWidth = 417.5f, kPaperHeight = 389.9f;
constexpr float kPaperX = 26, kPaperY = 33.5f;
constexpr float kRollScale = 0.5f, kBottomX = 18, kBottomOverlap = 20;
constexpr float kRolled = 0.01f;
constexpr double kWideFrom = 1.6;

constexpr float kCastleWidth = 443, kCastleHeight = 612.5f;
constexpr float kDoorInset = 30, kDoorDrop = 36;
constexpr float kTiny = 0.001f;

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

Castle::Castle(Services& services) : services_(services)
{
    name = "clouds-castle";
    picture_ = &add<Picture>(services.pictures.picture(kCastle), kCastleWidth, kCastleHeight);
    picture_->name = "castle";
    picture_->set_anchor(0.5f, 0.5f);
    picture_->set_scale(kTiny);
    door = &add<Picture>(services.pictures.sheet(kTreasureSheet), "castle-dor-open");
    door->name = "door";
    door->set_anchor(0.5f, 0.5f);
    door->set_position(door->width() / 2 - kDoorInset, 1.5f * door->height() + kDoorDrop);
    door->set_visible(false);
    services.engine.tweens.wait(*this, 1000ms, [this] {
        services_.sound_controls.play_effect("castle-show");
        services_.engine.tweens.to(*picture_, {.x_scale = 1, .y_scale = 1},
                                   {.time = 1000ms, .ease = Ease::in_cubic});
    });
}

void Castle::openDoor()
{
    services_.engine.tweens.wait(*this, 1000ms, [this] {
        services_.sound_controls.play_effect("castle-door");
        door->set_visible(true);
        onCastleReady.emit();
    });
}

}  // namespace zr::clouds
