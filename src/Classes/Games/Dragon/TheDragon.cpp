/*
 * Puts the dragon together from still pictures and two sprites, then keeps it moving by two
 * endless chains, one for the wings and one for the tail. The constructor starts both: each waits
 * a random time, moves its parts, brings them back to rest and waits again. Targets are worked out
 * from the fixed rest positions, so no drift builds up over the rounds. A shared flag, read when a
 * wait ends, is what breaks the chains.
 */
#include "Classes/Games/Dragon/TheDragon.hpp"

#include <algorithm>
#include <array>

namespace zr::dragon {
namespace {

constexpr Vec2 kTail{103, 30}, kWingL{-105, -20}, kWingR{105, -20}, kBody{0, 0}, kFace{0, -80};
constexpr Vec2 kStars{235, 190};
constexpr float kStarsScale = 1.5f;
constexpr Ms kMove = 300ms;

// One wing flap: rotation and offsets from rest of the right wing; the left wing mirrors it.
struct WingMove {
    // A positive dx moves either wing outward from the body.
    float rotation, dx, dy;
};
// Each row is an offset from rest, not from the row before, so the closing row of zeros brings the
// wings home. The second row puts the right wing at x 110, y -5, turned 30, and the left at x
// -110, y -5, turned -30.
constexpr std::array<WingMove, 4> kFlap{{{-30, -10, -15}, {30, 5, 15}, {-30, -10, -15}, {0, 0, 0}}};

std::vector<Sequence> face_sequences()
{
    auto face = [](const char* name, const char* frame) {
        return Sequence{
            .name = name, .frames = {frame_number(kDragonFrames, frame)}, .time = 300ms, .loops = 0};
    };
    return {face(TheDragon::SAD, "face-sad"), face(TheDragon::SURPRISED, "face-surprised"),
            face(TheDragon::BLOW, "face-bllow"), face(TheDragon::DEFAULT, "face-standard")};
}

}  // namespace

TheDragon::TheDragon(Services& services) : services_(services)
{
    name = "dragon";
    tail_ = &part("tail", kTail);
    wing_l_ = &part("wing-l", kWingL);
    wing_r_ = &part("wing-r", kWingR);
    body_ = &part("body", kBody);
    face_ = &add_sprite(services, *this, kDragonSheet, face_sequences());
    face_->name = "dragon-face";
    face_->set_anchor(0.5f, 0.5f);
    face_->set_position(kFace.x, kFace.y);
    face(DEFAULT);
    stars_ = &add_sprite(services, *this, kStarsSheet,
                         {{.name = "rotate", .frames = {1, 2, 3}, .time = 500ms, .loops = 0}});
    stars_->name = "dragon-stars";
    stars_->set_anchor(0.5f, 0.5f);
    stars_->set_position(kStars.x, kStars.y);
    stars_->set_scale(kStarsScale);
    stars_->set_sequence("rotate");
    // The stars already turn while hidden, so animateStars only has to show them.
    stars_->play();
    stars_->set_visible(false);
    animateWings();
    animateTail();
}

Picture& TheDragon::part(const char* frame, Vec2 at)
{
    auto& picture = add<Picture>(services_.pictures.sheet(kDragonSheet), frame);
    picture.name = frame;
    picture.set_anchor(0.5f, 0.5f);
    picture.set_position(at.x, at.y);
    return picture;
}

void TheDragon::face(const char* sequence)
{
    face_->set_sequence(sequence);
    face_->play();
}

float TheDragon::body_height() const
{
    float top = 0, bottom = 0;
    // The first part sets both edges; starting from 0 would count the origin even if no part
    // reached it.
    bool first = true;
    for (const Node* n : {static_cast<const Node*>(tail_), static_cast<const Node*>(wing_l_),
                          static_cast<const Node*>(wing_r_), static_cast<const Node*>(body_),
                          static_cast<const Node*>(face_)}) {
        const Rect b = n->local_bounds();
        // Edges are in the dragon's own units: a part at y -80 with bounds from -50 to 50 and
        // scale 1 spans -130 to -30. Rotation does not enter the sum.
        const float t = n->y() + b.y * n->y_scale(), d = n->y() + (b.y + b.h) * n->y_scale();
        top = first ? t : std::min(top, t);
        bottom = first ? d : std::max(bottom, d);
        first = false;
    }
    return bottom - top;
}

void TheDragon::animateWings()
{
    const Ms wait{services_.engine.random.between(4000, 7000)};
    services_.engine.tweens.wait(*this, wait, [this] {
        if (!stopped_) flap(0);
    });
}

// The flap's moves run one after another; the right wing's last move starts the next wait.
void TheDragon::flap(std::size_t move)
{
    // Past the fourth move, 1200 ms after the flap began, the chain goes back to waiting.
    if (move >= kFlap.size()) {
        animateWings();
        return;
    }
    const WingMove& m = kFlap[move];
    auto& tweens = services_.engine.tweens;
    tweens.to(*wing_l_, {.x = kWingL.x - m.dx, .y = kWingL.y + m.dy, .rotation = -m.rotation},
              {.time = kMove, .tag = "dragonWings"});
    // Both wings take the same time, and just this one carries the continuation; one on each wing
    // would start every next move twice.
    tweens.to(*wing_r_, {.x = kWingR.x + m.dx, .y = kWingR.y + m.dy, .rotation = m.rotation},
              {.time = kMove, .tag = "dragonWings", .on_complete = [this, move] { flap(move + 1); }});
}

void TheDragon::animateTail()
{
    const Ms wait{services_.engine.random.between(3000, 7000)};
    services_.engine.tweens.wait(*this, wait, [this] {
        if (stopped_) return;
        auto& tweens = services_.engine.tweens;
        // The tail goes from y 30 to 45 while turning to 20, then back to 30 and 0. The next wait
        // is begun only after the return.
        tweens.to(*tail_, {.y = kTail.y + 15, .rotation = 20},
                  {.time = kMove, .tag = "dragonTail", .on_complete = [this] {
                       services_.engine.tweens.to(
                           *tail_, {.y = kTail.y, .rotation = 0},
                           {.time = kMove, .tag = "dragonTail", .on_complete = [this] { animateTail(); }});
                   }});
    });
}

void TheDragon::cancelAnimation()
{
    // Wing tweens have another tag, so a flap under way plays to its last move; the wait that
    // follows it then finds the flag set and the chain ends.
    services_.engine.tweens.cancel_tag("dragonTail");
    stopped_ = true;
}

void TheDragon::animateStars()
{
    stars_->set_visible(true);
}

}  // namespace zr::dragon
