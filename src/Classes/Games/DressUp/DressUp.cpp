/*
 * Drives the dressing game from one phase to the next, mostly by callbacks. The arrival tween
 * starts the wave, the pony's ready signal opens the first turn, and each accepted drop brings
 * either the next offer or the final hop. The pony's completed signal then leads, after a wait, to
 * the celebration and the end event. The wardrobe's signals are handled here too: silhouette
 * requests go on to the pony, and drops are judged against her spots.
 */
#include "Classes/Games/DressUp/DressUp.hpp"

#include "Classes/Games/DressUp/Clothes.hpp"
#include "Classes/Games/DressUp/DressUpConfig.hpp"
#include "Classes/Games/DressUp/Pony.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Collision.hpp"
#include "Classes/Util/Overlay.hpp"
#include "Classes/utils.hpp"
#include "platform/engine.hpp"

#include <cmath>
#include <map>

namespace zr::dressup {
namespace {

constexpr const char* kClothesType = "clothesType";
constexpr float kWideScale = .65f, kSquareScale = .75f;
constexpr double kWideFrom = 1.7;
constexpr float kArrivalDrop = 20, kArrivalInset = 15;
constexpr Ms kArrivalDelay = 500ms, kArrival = 1000ms;
constexpr Ms kTick = 1000ms;
constexpr Ms kNextTurn = 500ms;
constexpr Ms kFinaleWait = 1500ms, kCelebration = 4500ms;
constexpr float kNear = 40,
                kNearSmall = 80;  // the bracelet and the earring are small: they may land further off

std::map<std::string, std::string> dressup_sounds()
{
    const std::string folder = kSoundFolder;
    return {{"appearing", folder + "appearing.mp3"},
            {"right-placed", folder + "right-placed.mp3"},
            {"wrong-placed", folder + "wrong-placed.mp3"},
            {"pick-up", folder + "pick-up.mp3"},
            {"aplauz", "Assets/Sounds/aplauz.mp3"}};
}

// Flips the stored clothes type at every game; no part of the game reads it. Whatever else is stored there
// (another number, a text) is written back as it was read.
void flip_clothes_type(Services& services)
{
    Value type = services.preference.get(kClothesType);
    if (type.is_nothing()) type = Value(services.engine.random.between(1, 2));
    // A value drawn just now is flipped like a stored one. The else matters: without it a 1 turned
    // into 2 would be turned straight back.
    if (type == Value(1))
        type = Value(2);
    else if (type == Value(2))
        type = Value(1);
    services.preference.set(kClothesType, type);
}

}  // namespace

float DressUp::pony_scale_for(double aspect_ratio)
{
    // The tiny margin lets a ratio that rounding has pushed just over 1.7 still count as 1.7. So
    // 1.6 gives .65 and 1.78 gives .75.
    return aspect_ratio <= kWideFrom + 1e-9 ? kWideScale : kSquareScale;
}

float DressUp::threshold_for(const std::string& kind)
{
    return kind == "braclet" || kind == "earring" ? kNearSmall : kNear;
}

DressUp::DressUp(Services& services, OverlayWait wait)
    : services_(services), wait_(std::move(wait)), pony_scale_(pony_scale_for(services.layout.aspectRatio))
{
    name = "dressup-game";
    services.sound_controls.prepare_effect(dressup_sounds());
    flip_clothes_type(services);
    const float W = services.layout.W, H = services.layout.H;

    pony_ = &add<Pony>(services);
    pony_->set_scale(pony_scale_);
    const float body_w = pony_->body().width(), body_h = pony_->body().height();
    // She starts wholly left of the screen. With H 600, a body 400 high and scale .75, y is (600 -
    // 150) * .5 + 20 = 245.
    pony_->set_position(-pony_->width(), (H - body_h * pony_scale_ * .5f) * .5f + kArrivalDrop);
    // With W 1000, a body 400 wide and scale .75, she stops at (1000 - 150) * .25 + 15 = 227.5.
    const float target_x = (W - body_w * pony_scale_ * .5f) * .25f + kArrivalInset;
    services.engine.tweens.to(
        *pony_, {.x = target_x},
        {.time = kArrival, .delay = kArrivalDelay, .ease = Ease::out_circ, .on_complete = [this] {
             pony_->moveHands();
         }});
    pony_->onPonyReady.connect(*this, [this] { show(); });
    pony_->onPonyCompleted.connect(*this, [this] {
        services_.engine.tweens.wait(
            *this, kFinaleWait, [this] { startEndAnimation(); }, "dress");
    });

    clothes_ = &add<Clothes>(services, pony_scale_);
    clothes_->onShowShadow.connect(*this,
                                   [this](const ShadowEvent& e) { pony_->showShadow(e.cname, e.index); });
    clothes_->onClothesDropped.connect(*this, [this](const DropEvent& e) { dropped(e); });
}

void DressUp::show()
{
    phase_ = DressPhase::dressing;
    showNextClothes();
    countTimer();
}

void DressUp::showNextClothes()
{
    clothes_->showNextClothes();
}

// The seconds of play; a timer owned by the game, so it ends with it.
void DressUp::countTimer()
{
    // Cancelling first keeps a single timer running, even if this is called while one is pending.
    services_.engine.timers.cancel(seconds_timer_);
    seconds_timer_ = services_.engine.timers.after(*this, kTick, [this](const TimerTick&) {
        // Pausing halts only the tweens, so the tick looks at the flag itself; it keeps re-arming
        // but adds no second.
        if (!paused_) ++seconds_;
        countTimer();
    });
}

Vec2 DressUp::spot_on_screen(const std::string& kind, int variant) const
{
    // The spot is stored in the pony's own units, so the result depends on where she stands and
    // her scale at the time of the call.
    return pony_->to_content(pony_->getPieceCoords(kind, variant));
}

void DressUp::dropped(const DropEvent& e)
{
    ClothPiece& piece = *e.target;
    // Position and spot are brought into content units, as the piece and the pony have different
    // parents. Pieces are anchored at their top-left corner, which makes the position that corner.
    const Vec2 corner = piece.parent()->to_content(piece.position());
    const Vec2 spot = spot_on_screen(e.cname, e.index);
    // The distance must be strictly below the limit. A dress 30 off both ways is 42.4 away and
    // refused at 40, while an earring as far off passes at 80.
    const bool near = std::hypot(corner.x - spot.x, corner.y - spot.y) < threshold_for(e.cname);
    // A cancelled touch is refused even right over the spot; otherwise the piece must both touch
    // the pony and be near.
    if (e.cancelled || !util::Collision::hasCollided(pony_, &piece) || !near) {
        services_.sound_controls.play_effect("wrong-placed");
        // Place, wardrobe size and zero turn together undo what the start of the drag changed.
        piece.putBack();
        piece.set_scale(e.scale);
        piece.set_rotation(0);
        pony_->hideShadow(e.cname, e.index);
        return;
    }
    // A worn piece must not be dragged again.
    piece.clear_touch_listeners();
    // The burst's centre uses the corner measured at the drop, before the pony takes the piece
    // over.
    const Vec2 burst{corner.x + piece.width() / 2, corner.y + piece.height() / 2};
    pony_->addClothes(piece, e.index);
    games::CartoonFx(services_).emitSmallCirclesFromPoint(*this, burst.x, burst.y);
    services_.sound_controls.play_effect("right-placed");
    clothes_->hideAll();
    // A kind leaves the list as it is offered, so after the ninth accepted drop the count is
    // already 0.
    if (clothes_->hasMoreClothes() > 0) {
        services_.engine.tweens.wait(*this, kNextTurn, [this] { showNextClothes(); });
        return;
    }
    services_.engine.timers.cancel(seconds_timer_);
    phase_ = DressPhase::hopping;
    pony_->jump();
}

void DressUp::startEndAnimation()
{
    phase_ = DressPhase::celebrating;
    services_.sound_controls.play_effect("aplauz");
    games::closing_bursts(services_, *this);
    // Both kinds of overlay get this same continuation, so the phase and the end event do not
    // depend on which one waits.
    auto finish = [this] {
        phase_ = DressPhase::ended;
        ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = 3});
    };
    TimedOverlay& overlay = wait_ ? wait_(kCelebration, finish, false)
                                  : services_.overlays.overlayAndWait(kCelebration, finish, false, watch());
    end_wait_ = &overlay;
    // The watch is kept beside the raw pointer because the overlay may be gone by the time clean
    // runs.
    end_wait_alive_ = overlay.watch();
}

void DressUp::pause()
{
    // A repeated pause does nothing, so the tweens are paused once per resume.
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_all();
}

void DressUp::resume()
{
    if (!paused_) return;
    paused_ = false;
    services_.engine.tweens.resume_all();
}

// As the scene is left: the seconds stop and a celebration under way ends without its end event.
void DressUp::clean()
{
    services_.engine.timers.cancel(seconds_timer_);
    // The pointer is used only while the watch says the overlay still exists.
    if (end_wait_alive_.alive()) end_wait_->clean();
    end_wait_ = nullptr;
}

}  // namespace zr::dressup
