/*
 * Draws each heart as a full picture over an empty one and takes it by swelling, then shrinking
 * and fading the full one. Two counters run apart: taken_ moves at the call and picks the heart,
 * ended_ moves when its animation is over and feeds the reported lives.
 */
#include "Classes/Common/Lives.hpp"

#include "platform/engine.hpp"

#include <algorithm>

namespace zr::common {
namespace {

constexpr float kHeartGap = 5;
constexpr Ms kSwell = 250ms, kVanish = 250ms;

}  // namespace

Lives::Lives(Services& services, int count) : services_(services), count_(count)
{
    name = "lives";
    if (count < 2) return;
    const SheetRef sheet = services.pictures.sheet(kGamesUi);
    for (int i = 1; i <= count; ++i) {
        auto& empty = add<Picture>(sheet, "heart-empty");
        auto& full = add<Picture>(sheet, "heart-full");
        const float x = static_cast<float>(i) * (full.width() + kHeartGap);
        for (Picture* p : {&empty, &full}) {
            p->set_anchor(0.5f, 0.5f);
            p->set_position(x, 0);
        }
        empty.name = "heart-empty";
        full.name = "heart-full";
        hearts_.push_back({&empty, &full});
    }
}

void Lives::decrease()
{
    // With a count below two the list is empty, so this returns at once and onLivesLost is not
    // sent.
    if (taken_ >= static_cast<int>(hearts_.size())) return;
    const int number = ++taken_;
    Picture& full = *hearts_[static_cast<std::size_t>(number - 1)].full;
    auto& tweens = services_.engine.tweens;
    tweens.to(full, {.x_scale = 1.5f, .y_scale = 1.5f}, {.time = kSwell});
    tweens.to(full, {.x_scale = 0.1f, .y_scale = 0.1f, .alpha = 0.0f},
              {.time = kVanish, .delay = kSwell, .on_complete = [this, number, &full] {
                   full.set_visible(false);
                   ++ended_;
                   if (number == count_) onLivesLost.emit();
               }});
}

int Lives::getCurrentLives() const
{
    // Two quick calls on three hearts still give 3 until the first fade ends, 500 ms after its
    // call.
    return std::max(1, count_ - ended_);
}

}  // namespace zr::common
