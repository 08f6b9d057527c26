/*
 * Lets the player pick between two difficulties by tapping one of two boxes laid over a veil. A
 * box handles its own touch: a release switches it on and then emits its signal, and the chooser
 * answers by switching the other box off and recording the choice. Switching a box through on() or
 * off() emits nothing, so the two handlers cannot set each other off.
 */
#include "Classes/Puzzle/difficulty_chooser.hpp"

#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

namespace zr {
namespace {

constexpr float kMarkSize = 25;
constexpr float kPanelWidth = 496.25f, kPanelHeight = 255;
constexpr float kVeil = 0.8f;

}  // namespace

CheckBox::CheckBox(Services& services)
{
    auto& area = add<RectShape>(kSize, kSize);
    area.set_anchor(0, 0);
    area.set_position(0, 0);
    // The area is drawn fully transparent, so it has to be marked hit-testable to go on receiving
    // touches.
    area.set_alpha(0);
    area.set_hit_testable(true);
    const auto mark = [&](const char* path) -> Picture& {
        Picture& p = add<Picture>(services.pictures.picture(path), kMarkSize, kMarkSize);
        p.set_anchor(0, 0);
        p.set_position(5, 10);
        return p;
    };
    mark_on_ = &mark("Assets/Interface/check-on.png");
    mark_off_ = &mark("Assets/Interface/check-off.png");
    // Must follow the creation of both marks, because off() goes through both pointers.
    off();
    area.on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            toggle();
            onStateChanged.emit();
        }
        return true;
    });
}

void CheckBox::on()
{
    on_ = true;
    mark_on_->set_visible(true);
    mark_off_->set_visible(false);
}

void CheckBox::off()
{
    on_ = false;
    mark_on_->set_visible(false);
    mark_off_->set_visible(true);
}

void CheckBox::toggle()
{
    // A tap never clears a box; it is cleared when the other box is chosen, so one of the two
    // stays on.
    if (!on_) on();
}

DifficultyChooser::DifficultyChooser(Services& services) : services_(services)
{
    const Layout& l = services_.layout;
    auto& veil = add<RectShape>(l.W, l.H);
    veil.set_anchor(0, 0);
    veil.set_position(0, 0);
    veil.set_fill({.colour = {0, 0, 0, 1}});
    veil.set_alpha(kVeil);
    Group& panel = add<Group>();
    auto& picture =
        panel.add<Picture>(services_.pictures.picture("Assets/Ziroza/diff.png"), kPanelWidth, kPanelHeight);
    picture.set_anchor(0, 0);
    picture.set_position(0, 0);
    easy_ = &panel.add<CheckBox>(services_);
    easy_->set_position(10, -10);
    hard_ = &panel.add<CheckBox>(services_);
    hard_->set_position(10 + 1.25f * CheckBox::kSize + 40, -10);
    // Any stored value other than "hard" shows as easy.
    if (services_.settings.dificulty == "hard")
        hard_->on();
    else
        easy_->on();
    easy_->onStateChanged.connect(*easy_, [this] {
        hard_->off();
        choose("easy");
    });
    hard_->onStateChanged.connect(*hard_, [this] {
        easy_->off();
        choose("hard");
    });
    // Centres what the panel covers, not its origin, since the boxes start above the picture. With
    // extent.y -10, extent.h 265 and a screen height of 765, y becomes 250 + 10 = 260.
    const Rect extent = panel.local_bounds();
    panel.set_position((l.W - extent.w) / 2 - extent.x, (l.H - extent.h) / 2 - extent.y);
}

void DifficultyChooser::choose(const char* difficulty)
{
    services_.settings.dificulty = difficulty;
    services_.preference.set("dificulty", Value(difficulty));
}

}  // namespace zr
