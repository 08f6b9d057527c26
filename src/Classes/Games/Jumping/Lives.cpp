/*
 * Draws the two status displays, a row of lives and a progress bar, out of pictures from one
 * sheet. Both groups build their pictures once in the constructor and keep plain pointers to them.
 * Later calls only switch visibility or change a width and a position, so updating them adds no
 * nodes.
 */
#include "Classes/Games/Jumping/Lives.hpp"

#include "Classes/Games/Jumping/JumpingSheet.hpp"
#include "platform/display/container.hpp"

#include <algorithm>

namespace zr::jumping {
namespace {

constexpr float kSlotGap = 5;
constexpr Vec2 kWindowAt{1.5f, 1};
constexpr float kFirstWindow = 100;
constexpr float kIconTop = -14;

}  // namespace

Lives::Lives(Services& services)
{
    name = "lives";
    const SheetRef sheet = services.pictures.sheet(kJumpingSheet);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto& empty = add<Picture>(sheet, "life-empty");
        auto& full = add<Picture>(sheet, "life-full");
        const float x = (full.width() + kSlotGap) * static_cast<float>(i);
        for (Picture* p : {&empty, &full}) {
            p->set_anchor(0.5f, 0.5f);
            p->set_x(x);
        }
        empty.name = "life-empty";
        full.name = "life-full";
        empty.set_visible(false);
        slots_[i] = {&empty, &full};
    }
}

void Lives::decrease()
{
    // lost_ is both the count of lives lost and the index of the next slot to empty. Once it
    // reaches 3 further calls return here, so getLivesCount stays within 0 to 3.
    if (lost_ >= static_cast<int>(slots_.size())) return;
    const Slot& slot = slots_[static_cast<std::size_t>(lost_)];
    slot.full->set_visible(false);
    slot.empty->set_visible(true);
    ++lost_;
}

int Lives::getLivesCount() const
{
    return static_cast<int>(slots_.size()) - lost_;
}

ProgressIndicator::ProgressIndicator(Services& services)
{
    name = "progress";
    const SheetRef sheet = services.pictures.sheet(kJumpingSheet);
    base_ = &add<Picture>(sheet, "bar-base");
    base_->set_anchor(0, 0);
    auto& window = add<Container>(kFirstWindow, 0.0f);
    window.set_anchor(0, 0);
    window.set_position(kWindowAt.x, kWindowAt.y);
    auto& fill = window.add<Picture>(sheet, "bar-progress");
    fill.set_anchor(0, 0);
    window.set_height(fill.height());
    window_ = &window;
    auto& target = add<Picture>(sheet, "bar-target");
    target.name = "bar-target";
    target.set_anchor(0.5f, 0);
    target.set_x(base_->width());
    icon_ = &add<Picture>(sheet, "bar-unicorn");
    icon_->name = "bar-unicorn";
    icon_->set_anchor(0, 0);
    icon_->set_position(window.width() - icon_->width() / 2, kIconTop);
}

void ProgressIndicator::setPC(float done)
{
    // Only the window is resized, never the fill inside it. On a base 400 wide, 0.25 gives a
    // window of 100; 1.3 is clamped to 400. The icon is anchored at its left edge, hence the half
    // width taken off.
    window_->set_width(base_->width() * std::clamp(done, 0.0f, 1.0f));
    icon_->set_x(window_->width() - icon_->width() / 2);
}

}  // namespace zr::jumping
