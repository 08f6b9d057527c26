/*
 * Moves, pulses and bursts the pieces that come down the board. The first move() plays the piece's
 * opening sound if it has one, starts the pulse and drops the piece in; from then on each finished
 * step calls move() again, so the fall goes on until its tween is cancelled. The two kinds of
 * piece differ in their Fall numbers, pictures and burst. Bursting hides the pictures at once or
 * shortly after, and removes the piece when the burst has had time to play.
 */
#include "Classes/Games/Bubbles/Falling.hpp"

#include "Classes/Games/Bubbles/BubblesSheet.hpp"

#include <array>
#include <string>

namespace zr::bubbles {
namespace {

constexpr Fall kMonsterFall{.zigzag_below = 50, .swing = 50, .entry_depth = 0.5f, .step = 15, .jitter = 5};
constexpr Fall kBonusFall{.zigzag_below = 30, .swing = 10, .entry_depth = 1, .step = 20, .jitter = 0};
constexpr Ms kEntryDrop = 500ms;
constexpr Ms kPulse = 500ms;
// Only the last phase of the pulse is tagged as moving, so a board that stops its pieces leaves a pulse in
// one of the first two phases to go on.
struct PulsePhase {
    float scale;
    bool tagged;
};
// One round takes 1500ms: shrink to 0.95, swell to 1.05, settle at 1.
constexpr std::array kPulsePhases{PulsePhase{0.95f, false}, PulsePhase{1.05f, false}, PulsePhase{1.0f, true}};
// Each is 50ms longer than its burst (500ms and 350ms), because the burst is a child of the piece
// and would vanish with it.
constexpr Ms kMonsterGone = 550ms, kBonusGone = 400ms;
constexpr Ms kIconGrow = 250ms;
constexpr float kIconGrowth = 1.25f;
constexpr std::array<const char*, 4> kBonusKinds{"bomb", "rapidF", "slow", "electricity"};

std::vector<int> frames_from_one(int count)
{
    std::vector<int> frames;
    for (int i = 1; i <= count; ++i) frames.push_back(i);
    return frames;
}

Sequence smoke_burst()
{
    return {.name = "explodeOut", .frames = frames_from_one(kSmokeFrames), .time = 500ms, .loops = 1};
}
Sequence blink_burst()
{
    return {.name = "explodeOut", .frames = frames_from_one(kBlinkFrames), .time = 350ms, .loops = 1};
}

Picture& centred(Node& parent, const SheetRef& sheet, const std::string& frame)
{
    auto& picture = parent.add<Picture>(sheet, frame);
    picture.set_anchor(0.5f, 0.5f);
    return picture;
}

}  // namespace

Falling::Falling(Services& services, const Fall& fall, Ms pace, SheetRef burst_sheet, Sequence burst)
    : services_(services), fall_(fall), own_pace_(pace),
      zigzag_(services.engine.random.between(1, 100) < fall.zigzag_below)
{
    burst_ = &add<Sprite>(std::move(burst_sheet), std::vector<Sequence>{std::move(burst)});
    burst_->set_anchor(0.5f, 0.5f);
    burst_->set_sequence("explodeOut");
}

// Has to run after the pictures are added, since the box comes from them. The size is stored once,
// so pulsing does not change what piece_height() returns.
void Falling::finish_building()
{
    const Rect box = local_bounds();
    size_ = {box.w, box.h};
    services_.engine.physics.add_body(*this, {.type = BodyType::fixed,
                                              .shape = BoxShape{.width = box.w, .height = box.h},
                                              .friction = 1,
                                              .bounce = 1,
                                              .sensor = true});
}

Ms Falling::pace() const
{
    // Asked anew at the start of each step, so a change of the board's pace takes hold at the next
    // step and not in the middle of one.
    return parent() && board_pace ? board_pace() : own_pace_;
}

void Falling::move()
{
    const bool first = !moved_;
    // Sound and pulse start once only; the pulse then renews itself apart from the steps.
    if (first) {
        moved_ = true;
        first_move();
        dancing = true;
        dance();
    }
    float offset = 0;
    if (zigzag_) {
        // The first swing is to the left and the next one back, so a monster that starts at x 200
        // goes between 150 and 200.
        offset = left_next_ ? -fall_.swing : fall_.swing;
        left_next_ = !left_next_;
    }
    auto& tweens = services_.engine.tweens;
    const float jitter =
        first ? 0.0f : static_cast<float>(services_.engine.random.between(-fall_.jitter, fall_.jitter));
    auto step = [this, offset, jitter](float from_y) {
        // Monsters fall 10 to 20 a step, bonus bubbles exactly 20. The sideways offset is added to
        // x as it is when the step begins.
        services_.engine.tweens.to(*this, {.x = x() + offset, .y = from_y + fall_.step + jitter},
                                   {.time = pace(), .tag = kMovingTag, .on_complete = [this] { move(); }});
    };
    if (!first) {
        step(y());
        return;
    }
    // The origin is the centre, so half a height leaves a monster's top edge at the top of the
    // screen. A monster 80 high stops at 40, and its first step ends at 55.
    const float entry_y = piece_height() * fall_.entry_depth;
    tweens.to(
        *this, {.y = entry_y},
        {.time = kEntryDrop, .ease = Ease::out_quart, .tag = kMovingTag, .on_complete = [step, entry_y] {
             step(entry_y);
         }});
}

void Falling::dance()
{
    pulse(0);
}

// One phase of the pulse, then the next, round and round.
void Falling::pulse(std::size_t phase)
{
    const PulsePhase& p = kPulsePhases[phase];
    services_.engine.tweens.to(*this, {.x_scale = p.scale, .y_scale = p.scale},
                               {.time = kPulse,
                                .tag = p.tagged ? kMovingTag : "",
                                .on_complete = [this, phase] { pulse((phase + 1) % kPulsePhases.size()); }});
}

Enemy::Enemy(Services& services, Ms pace)
    : Falling(services, kMonsterFall, pace, services.pictures.sheet(kSmokeSheet), smoke_burst()),
      body_(services.engine.random.between(1, kMonsterLooks)),
      face_(services.engine.random.between(1, kMonsterLooks))
{
    name = kMonster;
    const SheetRef sheet = services.pictures.sheet(kMainSheet);
    body_picture_ = &centred(*this, sheet, "mblob-" + std::to_string(body_));
    face_picture_ = &centred(*this, sheet, "mface-" + std::to_string(face_));
    finish_building();
}

void Enemy::first_move()
{
    services_.sound_controls.play_effect("monster-" + std::to_string(services_.engine.random.between(1, 4)));
}

void Enemy::destroy()
{
    // A second hit during the burst must not replay the sound or plan another removal.
    if (destroyed_) return;
    destroyed_ = true;
    services_.sound_controls.play_effect("monsters-puff");
    body_picture_->set_visible(false);
    face_picture_->set_visible(false);
    burst_->play();
    services_.engine.tweens.wait(*this, kMonsterGone, [this] { remove(); });
}

Extras::Extras(Services& services, Ms pace)
    : Falling(services, kBonusFall, pace, services.pictures.sheet(kBlinkSheet), blink_burst())
{
    // The drawn name is both the bonus's kind and part of its icon's frame name, so it must be set
    // before the icon is made.
    name = kBonusKinds[static_cast<std::size_t>(services.engine.random.between(0, kBonusKinds.size() - 1))];
    const SheetRef sheet = services.pictures.sheet(kMainSheet);
    icon_ = &centred(*this, sheet, "bonus-" + name);
    wrapper_ = &centred(*this, sheet, "bonus-wraper");
    finish_building();
}

void Extras::destroy()
{
    // The bubble goes at once, while the icon swells for 250ms before it is hidden.
    wrapper_->set_visible(false);
    if (destroyed_) return;
    destroyed_ = true;
    auto& tweens = services_.engine.tweens;
    tweens.to(*icon_, {.x_scale = kIconGrowth, .y_scale = kIconGrowth},
              {.time = kIconGrow, .on_complete = [this] { icon_->set_visible(false); }});
    burst_->play();
    tweens.wait(*this, kBonusGone, [this] { remove(); });
}

}  // namespace zr::bubbles
