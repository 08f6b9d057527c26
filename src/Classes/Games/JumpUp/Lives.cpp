/*
 * Builds a row of hearts, each a full picture over a hidden empty one, and uses lost_ both as the
 * count of losses and as the index of the next heart to go.
 */
#include "Classes/Games/JumpUp/Lives.hpp"

#include "Classes/Graphics/Button.hpp"
#include "platform/engine.hpp"

namespace zr::jumpup {
namespace {

constexpr float kFirstX = 20, kGap = 5, kTop = 15;
constexpr float kLostScale = 3;
constexpr Ms kLoss = 500ms;

}  // namespace

Lives::Lives(Services& services, int) : services_(services)
{
    name = "jumpup-hearts";
    const SheetRef sheet = services.pictures.sheet(graphics::kGamesUiSheet);
    for (int i = 0; i < kHearts; ++i) {
        auto& heart = add<Group>();
        heart.name = "heart";
        auto& full = heart.add<Picture>(sheet, "heart-full");
        auto& empty = heart.add<Picture>(sheet, "heart-empty");
        full.name = "heart-full";
        empty.name = "heart-empty";
        full.set_anchor(0.5f, 0.5f);
        empty.set_anchor(0.5f, 0.5f);
        empty.set_visible(false);
        empty.to_back();
        hearts_[static_cast<std::size_t>(i)] = {&heart, &full, &empty};
    }
    // The spacing needs a heart's width, so placing waits until the pictures are in. A width of 40
    // gives x 20, 65 and 110.
    for (int i = 0; i < kHearts; ++i)
        hearts_[static_cast<std::size_t>(i)].group->set_position(
            kFirstX + static_cast<float>(i) * (hearts_[0].group->width() + kGap), kTop);
}

void Lives::decrease()
{
    // Further calls do nothing, so the count never drops below 0.
    if (lost_ >= kHearts) return;
    // The count changes at once, ahead of the 500 ms fade, so callers can read it straight away.
    const Heart& heart = hearts_[static_cast<std::size_t>(lost_++)];
    heart.empty->set_visible(true);
    heart.full->to_front();
    services_.engine.tweens.to(*heart.full, {.x_scale = kLostScale, .y_scale = kLostScale, .alpha = 0.0f},
                               {.time = kLoss});
}

}  // namespace zr::jumpup
