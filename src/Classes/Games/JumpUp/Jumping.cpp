/*
 * Runs a climbing game as a chain of timed steps, with phase_ deciding whether an arrow press
 * counts. A press in the idle phase leads through landed() or, on the wrong side, through
 * missed(), the fall, after_fall() and put_back(). Both paths return to idle or go on to win()
 * once counter_ reaches the tower's node count, unless the last heart goes first. The tower
 * reports each next cloud by a signal, and next_ holds it for judging the press and working out
 * the landing point. Both endings pass through finish(), which emits the event once.
 */
#include "Classes/Games/JumpUp/Jumping.hpp"

#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/JumpUp/Animal.hpp"
#include "Classes/Games/JumpUp/JumpUpSheet.hpp"
#include "Classes/Games/JumpUp/Lives.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Graphics/Button.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/display/shape.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

#include <array>
#include <map>

namespace zr::jumpup {
namespace {

constexpr float kStandAbove = 20;  // the unicorn's origin above a cloud's reported point
constexpr float kLeftOfMarker = 30;
constexpr float kMissFromCentre = 70;
constexpr float kBarLeft = 25;
constexpr float kHeartsRight = 40;
constexpr float kArrowScale = 1.25f, kArrowInset = 10;
constexpr float kReach = 3, kReachAbove = 1.5f;  // an arrow's unseen touch area, in the arrow's sizes
constexpr Ms kJump = 500ms;
// A plain miss falls after 250 ms, halfway through the 500 ms jump. With a storm cloud the storm
// starts as the jump ends and has 1700 ms before the fall.
constexpr Ms kMissWait = 250ms, kStormMissWait = 2200ms, kStormAfter = 500ms;
constexpr Ms kBackAfter = 1000ms, kBackUp = 500ms;
constexpr Ms kLostWait = 1000ms;
constexpr Ms kArrowsFade = 1000ms, kToBursts = 2000ms, kBurstsWait = 4500ms;
constexpr const char* kBackStars = "ffffff";

// The keys are the names given to play_effect(), so a renamed key must change there too;
// play_jump() builds "jump1" to "jump3" from a number.
const std::map<std::string, std::string>& jumpup_sounds()
{
    static const std::map<std::string, std::string> sounds{
        {"jump1", "Assets/Images/Games/JumpUp/Sounds/jump1.mp3"},
        {"jump2", "Assets/Images/Games/JumpUp/Sounds/jump2.mp3"},
        {"jump3", "Assets/Images/Games/JumpUp/Sounds/jump3.mp3"},
        {"fall", "Assets/Images/Games/JumpUp/Sounds/fall.mp3"},
        {"aplauz", "Assets/Images/Games/JumpUp/Sounds/aplauz.mp3"},
        {"storm", "Assets/Images/Games/JumpUp/Sounds/electricity-cloud.mp3"},
        {"loose-life", "Assets/Images/Games/JumpUp/Sounds/loose-life.mp3"},
    };
    return sounds;
}

int stars_for(int wrong)
{
    if (wrong == 0) return 3;
    return wrong <= 2 ? 2 : 1;
}

}  // namespace

Jumping::Jumping(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "jumpup-game";
    services.sound_controls.prepare_effect(jumpup_sounds());
    for (int n = 1; n <= kPuffKinds; ++n) {
        puffs_.push_back(services.pictures.picture(puff_picture(n)));
        // The reference can be null, so it is tested before use.
        if (puffs_.back()) puffs_.back()->pixels();
    }
    const float W = services.layout.W, H = services.layout.H;

    animal_ = &add<Animal>(services);
    tower_ = &add<Clouds>(services);
    tower_->set_x(W / 2);
    // The handler turns the unicorn as well as storing the cloud, so animal_ must be set before
    // the tower can signal. Nothing else writes next_.
    tower_->onNextAvailable.connect(*this, [this](const NextCloud& next) {
        next_ = next;
        face_centre();
    });
    // The tower was added after her and would otherwise be drawn over her.
    animal_->to_front();
    const Vec2 first = tower_->getFirstPosition();
    animal_->set_position(first.x, first.y - kStandAbove);
    // She stands on the marker itself in the right half and 30 to its left otherwise, the same
    // offsets press() uses. With a width of 1000, a first cloud at 400 puts her at 370, and one at
    // 600 leaves her at 600.
    if (animal_->x() > W / 2) {
        animal_->lookLeft();
    } else {
        animal_->set_x(animal_->x() - kLeftOfMarker);
        animal_->lookRight();
    }
    animal_->onAnimalDown.connect(*this, [this] { after_fall(); });

    bar_ = &add<common::ProgressIndicatorVertical>(services);
    bar_->set_position(kBarLeft, H / 2 - bar_->height() * bar_->y_scale() / 2);
    bar_->setPC(0);

    left_ = &make_arrow("btn-arr-left", Arrow::left);
    right_ = &make_arrow("btn-arr-right", Arrow::right);
    const float y = H - left_->height() / 2 * left_->y_scale() - kArrowInset;
    left_->set_position(kArrowInset, y);
    right_->set_position(W - right_->width() / 2 * right_->x_scale() - kArrowInset, y);

    lives_ = &add<Lives>(services, Lives::kHearts);
    lives_->set_position(W - lives_->width() - kHeartsRight, lives_->height());
}

// The arrow's picture with an unseen area three times its size round it, reaching up and inwards, that
// takes touches too.
graphics::SheetButton& Jumping::make_arrow(const char* frame, Arrow which)
{
    auto& button = graphics::constructFromSheet(
        services_, {.on = frame, .off = frame, .parent = this, .sc = kArrowScale});
    button.name = frame;
    button.set_scale(kArrowScale);
    const float w = button.width(), h = button.height();
    auto& reach = button.add<RectShape>(kReach * w, kReach * h);
    reach.name = "touch-area";
    reach.set_anchor(0, 0);
    // Both areas run from 1.5 heights above the button's origin to 1.5 below. For a width of 100
    // the left one spans x 0 to 300 and the right one -150 to 150.
    reach.set_position(which == Arrow::left ? 0 : -kReachAbove * w, -kReachAbove * h);
    reach.set_visible(false);
    reach.set_hit_testable(true);
    button.set_touch([this, which](const TouchEvent& e) {
        // Only the release counts; earlier phases are left unhandled.
        if (e.phase != Phase::ended) return false;
        press(which);
        return true;
    });
    return button;
}

// A cloud exactly in the middle gives right here, though press() accepts either arrow for it.
Arrow Jumping::right_arrow() const
{
    return next_.x < services_.layout.W / 2 ? Arrow::left : Arrow::right;
}

void Jumping::press(Arrow which)
{
    // Presses are dropped, not queued, while a jump, a fall or an ending is running.
    if (phase_ != JumpPhase::idle) return;
    const float W = services_.layout.W;
    const bool left = which == Arrow::left;
    const float step = tower_->moveBy();
    // The height includes the step reported by the tower. A left press with next_ at (300, 200)
    // and a step of 80 gives (270, 260).
    const Vec2 landing{next_.x - (left ? kLeftOfMarker : 0), next_.y + step - kStandAbove};
    // Wrong presses count as well, because she is put back on the cloud she missed. counter_
    // starts at 1, so a tower of 10 nodes shows 2/10 after the first press and is full after the
    // ninth.
    ++counter_;
    bar_->setPC(static_cast<float>(counter_) / static_cast<float>(tower_->getMaxNodes()));
    phase_ = JumpPhase::jumping;
    play_jump();
    animal_->play();
    const bool right = left ? next_.x <= W / 2 : next_.x >= W / 2;
    if (!right) {
        missed(which, landing);
        return;
    }
    // The colour is read at the press and captured by value, since landed() runs only when the
    // jump ends 500 ms later.
    const std::string colour = tower_->getColors();
    services_.engine.tweens.to(
        *animal_, {.x = landing.x, .y = landing.y},
        {.time = kJump, .ease = Ease::out_expo, .on_complete = [this, colour] { landed(colour); }});
}

void Jumping::landed(const std::string& colour)
{
    animal_->makePuff(colour);
    // The top is checked before going idle, so no further press can slip in once the tower is
    // climbed.
    if (at_top()) {
        win();
        return;
    }
    phase_ = JumpPhase::idle;
}

// Off to the empty side, or onto the storm cloud that stands there; she falls from it after a moment.
void Jumping::missed(Arrow which, Vec2 landing)
{
    const float W = services_.layout.W;
    const bool left = which == Arrow::left;
    phase_ = JumpPhase::falling;
    // The cloud is on the side opposite the press, so the 30 offset is the reverse of the one in
    // landing.x. A wrong left press with next_.x at 700 has landing.x 670 but resets to 700.
    reset_ = {left ? next_.x : next_.x - kLeftOfMarker, landing.y};
    services_.engine.tweens.to(*animal_,
                               {.x = W / 2 + (left ? -kMissFromCentre : kMissFromCentre), .y = landing.y},
                               {.time = kJump, .ease = Ease::out_expo});
    ++wrong_;
    // Null means the pressed side is empty, which selects the short wait and skips the storm.
    FakeCloud* decoy = next_.cloud && next_.cloud->fake ? next_.cloud->fakePlatform : nullptr;
    overlay(decoy ? kStormMissWait : kMissWait, [this] { animal_->fallDown(); });
    if (!decoy) return;
    // The decoy may be gone when the wait ends, so its watch is checked before the raw pointer is
    // used.
    services_.engine.tweens.wait(*this, kStormAfter, [this, decoy, alive = decoy->watch()] {
        if (!alive.alive()) return;
        decoy->showStorm();
        decoy->puff(*this, *animal_);
        animal_->showSmoke();
    });
}

void Jumping::after_fall()
{
    // The heart must go before the count is read, or the last loss would be taken for one with a
    // heart to spare.
    lives_->decrease();
    services_.sound_controls.play_effect("loose-life");
    if (lives_->getLivesCount() == 0) {
        phase_ = JumpPhase::lost;
        // The count is 0 here, so max() makes the result one star.
        overlay(kLostWait, [this] { finish(std::max(1, lives_->getLivesCount())); });
        return;
    }
    // phase_ stays falling through this wait and the rise after it, which keeps the arrows dead
    // until she is back.
    services_.engine.tweens.wait(*this, kBackAfter, [this] { put_back(); });
}

void Jumping::put_back()
{
    play_jump();
    services_.engine.tweens.to(*animal_, {.x = reset_.x, .y = reset_.y},
                               {.time = kBackUp, .on_complete = [this] {
                                    // The press that fills the counter may be a wrong one, so the
                                    // win has to be checked here as well as in landed().
                                    if (at_top()) {
                                        win();
                                    } else {
                                        phase_ = JumpPhase::idle;
                                    }
                                    face_centre();
                                    games::CartoonFx(services_).emitSmallStarsFromPoint(
                                        *this, animal_->x(), animal_->y(), kBackStars);
                                }});
}

void Jumping::face_centre()
{
    if (animal_->x() > services_.layout.W / 2) {
        animal_->lookLeft();
    } else {
        animal_->lookRight();
    }
}

bool Jumping::at_top() const
{
    return counter_ >= tower_->getMaxNodes();
}

// The arrows go, the applause plays, and ten bursts of circles follow round the screen.
void Jumping::win()
{
    phase_ = JumpPhase::won;
    for (graphics::SheetButton* arrow : {left_, right_}) {
        arrow->clean();
        services_.engine.tweens.to(*arrow, {.alpha = 0.0f}, {.time = kArrowsFade, .ease = Ease::in_expo});
    }
    services_.sound_controls.play_effect("aplauz");
    // The bursts start 2000 ms after the win and finish() follows 4500 ms later, so the end event
    // comes 6500 ms after the win.
    overlay(kToBursts, [this] { celebrate(); });
}

void Jumping::celebrate()
{
    games::closing_bursts(services_, *this);
    overlay(kBurstsWait, [this] { finish(stars_for(wrong_)); });
}

void Jumping::finish(int stars)
{
    // The phase is set before the event goes out, so a handler that leads back here finds the game
    // already ended.
    if (phase_ == JumpPhase::ended) return;
    phase_ = JumpPhase::ended;
    ended.emit(GameEndEvent{.name = GameEnd::onGameFinished, .stars = stars});
}

void Jumping::play_jump()
{
    services_.sound_controls.play_effect(fmt::format("jump{}", services_.engine.random.between(1, 3)));
}

TimedOverlay& Jumping::overlay(Ms time, std::function<void()> then)
{
    // A wait function given to the constructor takes precedence over the app's overlays.
    return wait_ ? wait_(time, std::move(then), false)
                 : services_.overlays.overlayAndWait(time, std::move(then), false, watch());
}

}  // namespace zr::jumpup
