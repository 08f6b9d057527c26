/*
 * Draws the two duelists, their move buttons and the captions from one sheet of characters. A
 * duelist changes pose by throwing out its child pictures and adding new ones, so the stored
 * pointers are reset along with each change. Delayed steps are tied to the duelist itself, and the
 * flying loops carry a tag, which is how clean and stop find them. The dragon announces its move
 * through a signal, and a button announces its press the same way; who won is decided by the
 * listener.
 */
#include "Classes/Games/Clouds/Duelists.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "platform/input/touch.hpp"

#include <array>
#include <map>

namespace zr::clouds {
namespace {

// Shared by the wing and fire tweens, so that stop ends them with one call.
constexpr const char* kFlyTag = "dragonFly";

struct Offset {
    float dx, dy;
};
// Nudges in x and y added to the sign's computed place. Every move needs an entry here and in the
// dragon's table, because at() throws on a missing key.
const std::map<std::string, Offset> kPonySign{{"rock", {-3, 5}}, {"sizers", {-10, 7}}, {"paper", {5, 10}}};
const std::map<std::string, float> kDragonSign{{"rock", -12}, {"sizers", -16}, {"paper", -17}};

// Adds one frame as a child, named after the frame and anchored at its top left corner, so the
// offsets in this file are measured from that corner unless the caller changes the anchor.
Picture& frame_in(Services& services, Node& parent, const std::string& frame)
{
    auto& p = parent.add<Picture>(services.pictures.sheet(kCharactersSheet), frame);
    p.name = frame;
    p.set_anchor(0, 0);
    return p;
}

}  // namespace

// Anything but rock and sizers falls through to rock, which is the answer for paper.
std::string beaten_by(const std::string& move)
{
    if (move == "rock") return "sizers";
    if (move == "sizers") return "paper";
    return "rock";
}

Pony::Pony(Services& services) : services_(services)
{
    name = "duel-pony";
    normal();
}

// The sign and leef go with the other children, so their pointers are cleared before anything can
// use them. A null leef_ also tells changeAction that no arm is held out.
void Pony::pose(const char* frame)
{
    remove_children();
    sign_ = nullptr;
    leef_ = nullptr;
    frame_in(services_, *this, frame);
}

void Pony::normal()
{
    pose("pony-1");
}

void Pony::jump()
{
    pose("pony-2");
}

void Pony::win()
{
    pose("pony-win");
}

void Pony::action(const std::string& move)
{
    jump();
    // The jump frame shows for 10 ms before the action pose replaces it. The move is captured by
    // value because the caller's string may be gone by then.
    services_.engine.tweens.wait(*this, 10ms, [this, move] {
        remove_children();
        sign_ = nullptr;
        auto& leg = frame_in(services_, *this, "pony-action-leg");
        auto& body = frame_in(services_, *this, "pony-action");
        leg.set_position(body.width() - leg.width() + 15, body.height() / 2 - 35);
        leef_ = &frame_in(services_, *this, "pon-leef");
        // The leef is placed from the leg, and the sign from the leef, so the three must be set in
        // this order.
        leef_->set_position(leg.x() + 15, leg.y() - leef_->width() / 2);
        changeAction(move);
    });
}

void Pony::changeAction(const std::string& move)
{
    cleanAction();
    // The move is recorded even when the pony holds out no arm and no sign can be drawn.
    currentAction = move;
    if (!leef_) return;
    sign_ = &frame_in(services_, *this, "pony-" + move);
    sign_->set_anchor(0.5f, 0.5f);
    const Offset o = kPonySign.at(move);
    sign_->set_position(leef_->x() + leef_->width() - sign_->width() + o.dx,
                        leef_->y() + leef_->height() - sign_->height() + o.dy);
    sign_->set_alpha(0);
    // The caption's 500 ms delay lines it up with the dragon's, which is added 500 ms after its
    // changeAction call and starts at once.
    auto& caption = add<HandText>(services_, move, 500ms);
    caption.set_position(leef_->x(), leef_->y() - leef_->height() / 2);
    // The sign fades in over a second and the sound plays at the end of it, about 1010 ms after
    // action was called.
    services_.engine.tweens.to(*sign_, {.alpha = 1},
                               {.time = 1000ms, .ease = Ease::in_quint, .on_complete = [this] {
                                    services_.sound_controls.play_effect("hand-show");
                                }});
}

void Pony::cleanAction()
{
    if (sign_) sign_->remove();
    sign_ = nullptr;
}

void Pony::clean()
{
    services_.engine.tweens.cancel(*this);
}

Dragon::Dragon(Services& services) : services_(services)
{
    name = "duel-dragon";
    normal();
}

// Rebuilds the flying pose from nothing: wings at rest, fire transparent, no move chosen. It moves
// nothing by itself; fly has to follow.
void Dragon::normal()
{
    remove_children();
    forearm_ = hand_ = sign_ = nullptr;
    currentAction.clear();
    flying_ = &add<Group>();
    flying_->name = "dragon-flying";
    wing_back_ = &frame_in(services_, *flying_, "dragon-flay-wing-back");
    auto& body = frame_in(services_, *flying_, "dragon-flay-body");
    wing_front_ = &frame_in(services_, *flying_, "dragon-flay-wing-front");
    // Anchored at the bottom left, a wing shrinks and stretches from its lower edge when flap
    // changes its y scale.
    wing_back_->set_anchor(0, 1);
    wing_back_->set_position(wing_back_->width() / 4, 35);
    wing_front_->set_anchor(0, 1);
    wing_front_->set_position(wing_front_->width() / 2, 35);
    fire_ = &frame_in(services_, *flying_, "dragon-flay-fier");
    fire_->set_position(-fire_->width() / 2, fire_->height());
    fire_->set_alpha(0);
    (void)body;
}

void Dragon::fly()
{
    // Outside the flying pose the wing and fire pointers are null, so there is nothing to animate.
    if (!flying_) return;
    flap(*wing_back_);
    flap(*wing_front_);
    puff();
}

// One beat takes 1000 ms, half down to 0.85 and half back to full height, and its end starts the
// next. The loop runs until stop cancels the tag.
void Dragon::flap(Picture& wing)
{
    services_.engine.tweens.to(
        wing, {.y_scale = 0.85f},
        {.time = 500ms, .tag = kFlyTag, .on_complete = [this, &wing] {
             services_.engine.tweens.to(
                 wing, {.y_scale = 1},
                 {.time = 500ms, .tag = kFlyTag, .on_complete = [this, &wing] { flap(wing); }});
         }});
}

// A cycle lasts 1750 ms: 250 waiting, 500 fading in, 500 held and 500 fading out. A flight of 4000
// ms therefore has two whole puffs and the start of a third.
void Dragon::puff()
{
    auto& tweens = services_.engine.tweens;
    // stop hides the fire, so a new flight has to show it again.
    fire_->set_visible(true);
    tweens.to(*fire_, {.alpha = 1},
              {.time = 500ms,
               .delay = 250ms,
               .ease = Ease::in_cubic,
               .tag = kFlyTag,
               .on_start = [this] { services_.sound_controls.play_effect("puff-fall"); },
               .on_complete =
                   [this] {
                       services_.engine.tweens.to(*fire_, {.alpha = 0},
                                                  {.time = 500ms,
                                                   .delay = 500ms,
                                                   .ease = Ease::in_cubic,
                                                   .tag = kFlyTag,
                                                   .on_complete = [this] { puff(); }});
                   }});
}

void Dragon::stop()
{
    // Cancels by tag, not by target, so it reaches everything that carries the tag. The fire is
    // then hidden because it may have been caught half faded in.
    services_.engine.tweens.cancel_tag(kFlyTag);
    if (fire_) fire_->set_visible(false);
}

// Swaps the flying pose for the one with an outstretched arm. Call stop first: the wing and fire
// loops use pictures that are removed here 10 ms later.
void Dragon::action()
{
    services_.engine.tweens.wait(*this, 10ms, [this] {
        remove_children();
        flying_ = nullptr;
        wing_back_ = wing_front_ = fire_ = sign_ = nullptr;
        auto& body = frame_in(services_, *this, "dragon-body");
        forearm_ = &frame_in(services_, *this, "dragon-lower-arm");
        // The forearm hangs from the body and the hand from the forearm, so each is placed after
        // the one it depends on.
        forearm_->set_position(-7, body.height() / 2 - 14);
        hand_ = &frame_in(services_, *this, "dragon-hand-default");
        hand_->set_position(forearm_->x() - hand_->width() + 5, forearm_->y() - 14);
    });
}

void Dragon::changeAction(std::optional<std::string> pony_move)
{
    services_.engine.tweens.wait(*this, 500ms, [this, pony_move] {
        cleanAction();
        // The random draw is made even when pony_move replaces it. The indexes 0 to 2 match the
        // three entries of kMoves.
        std::string move = kMoves[services_.engine.random.between(0, 2)];
        if (pony_move) move = beaten_by(*pony_move);
        // Sent before the check for an arm, so listeners learn the move even if no sign can be
        // shown.
        dragonActionChanged.emit(move);
        currentAction = move;
        if (!forearm_) return;
        sign_ = &frame_in(services_, *this, "dragon-" + move);
        sign_->set_position(forearm_->x() - sign_->width() + 5, forearm_->y() + kDragonSign.at(move));
        auto& caption = add<HandText>(services_, move, 0ms);
        caption.set_position(sign_->x() + sign_->width() / 2 + 20, sign_->y() - sign_->height() / 2 - 25);
    });
}

// Takes away the default hand as well as the sign, since the sign stands in the hand's place.
// Unlike the pony's version it also forgets the move.
void Dragon::cleanAction()
{
    if (sign_) sign_->remove();
    sign_ = nullptr;
    if (hand_) hand_->remove();
    hand_ = nullptr;
    currentAction.clear();
}

void Dragon::defeated()
{
    // The loops must end before their wings and fire are removed and the pointers cleared.
    stop();
    remove_children();
    flying_ = nullptr;
    wing_back_ = wing_front_ = fire_ = forearm_ = hand_ = sign_ = nullptr;
    frame_in(services_, *this, "dragon-defeated");
}

// Two cancels are needed: stop handles the tagged tweens on the child pictures, the second one the
// waits tied to the dragon itself.
void Dragon::clean()
{
    stop();
    services_.engine.tweens.cancel(*this);
}

PlayButton::PlayButton(Services& services, const std::string& move) : services_(services)
{
    name = "play-" + move;
    face_ = &frame_in(services, *this, "button-standard");
    active_ = &frame_in(services, *this, "button-active");
    active_->set_visible(false);
    setAction(move);
    on_touch([this](const TouchEvent& e) {
        // A press counts when the finger lifts, and is dropped while the button is disabled.
        if (e.phase == Phase::ended && enabled_) onButtonPressed.emit(move_);
        return false;
    });
}

void PlayButton::setAction(const std::string& move)
{
    move_ = move;
    // The old sign is taken off first, so calling this again swaps the picture instead of stacking
    // a second one.
    if (sign_) sign_->remove();
    sign_ = &frame_in(services_, *this, "pony-" + move);
    sign_->set_anchor(0.5f, 0.5f);
    sign_->set_position(face_->width() / 2, face_->height() / 2);
}

// Lives for its delay plus 3000 ms: 1000 growing, 1500 held, 500 fading. With a delay of 250 ms it
// removes itself, group and all, after 3250 ms.
GameText::GameText(Services& services, const std::string& frame, Ms delay)
{
    name = "caption-" + frame;
    auto& picture = frame_in(services, *this, frame);
    picture.set_anchor(0.5f, 0.5f);
    picture.set_scale(0.001f);
    services.engine.tweens.sequence(picture)
        .wait(delay)
        .to({.x_scale = 1.25f, .y_scale = 1.25f}, 1000ms, Ease::out_back)
        .wait(1500ms)
        .to({.alpha = 0}, 500ms)
        .then([this] { remove(); });
}

HandText::HandText(Services& services, const std::string& frame, Ms delay)
{
    name = "hand-caption-" + frame;
    auto& picture = frame_in(services, *this, frame);
    picture.set_anchor(0.5f, 0.5f);
    picture.set_scale(0.001f);
    // Turning from 360 degrees to 0 while growing gives one full spin. With the pulse and the hold
    // the caption is gone 2500 ms after its delay.
    picture.set_rotation(360);
    services.engine.tweens.sequence(picture)
        .wait(delay)
        .to({.x_scale = 1, .y_scale = 1, .rotation = 0}, 1000ms, Ease::in_expo)
        .to({.x_scale = 1.1f, .y_scale = 1.1f}, 250ms, Ease::out_expo)
        .to({.x_scale = 0.9f, .y_scale = 0.9f}, 250ms, Ease::in_expo)
        .wait(1000ms)
        .then([this] { remove(); });
}

}  // namespace zr::clouds
