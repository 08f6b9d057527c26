/*
 * Runs a hopping game in which a button tap sets the background, the unicorn and the row of
 * platforms moving together. The unicorn's onLanded signal then brings control to landed(), which
 * asks the stage what lies under her. A platform records her position, a gap leads to fall() and,
 * with lives left, to rescue() and back_onto_row(), and the finish platform leads through two
 * waits to celebrate(). Taps are held off by input_ during a fall, by finished_ after the finish,
 * and by the unicorn herself through canJump(). pause() and resume() act on whatever carries
 * kJumpingTag.
 */
#include "Classes/Games/Jumping/Jumping.hpp"

#include "Classes/Games/Jumping/Background.hpp"
#include "Classes/Games/Jumping/JumpingSheet.hpp"
#include "Classes/Games/Jumping/Lives.hpp"
#include "Classes/Games/Jumping/Pony.hpp"
#include "Classes/Games/Jumping/Stage.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/engine.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace zr::jumping {
namespace {

constexpr float kBarScale = 1.25f;
constexpr Vec2 kBarAt{0.25f, 30};  // x as a fraction of the width
constexpr float kPonyLeft = 7, kPonyDrop = 5;
constexpr float kRowLine = 0.75f;  // of the height
constexpr float kInset = 10, kLivesTop = 20, kButtonsBottom = 5;
constexpr float kReachAcross = 2.5f, kReachUp = 3, kReachLeft = 1.5f;  // a button's touch area, in its sizes
constexpr float kShortMove = 50, kLongMove = 100;                      // the sky's drift for each jump
constexpr float kFallDepth = 250;
constexpr Ms kFall = 400ms, kRise = 1000ms, kBackUp = 300ms, kBackDown = 100ms;
constexpr float kBackLift = 20;
constexpr Ms kToDance = 1000ms, kToApplause = 1000ms, kEndWait = 4500ms;

const std::map<std::string, std::string>& jumping_sounds()
{
    static const std::map<std::string, std::string> sounds{
        {"JumpA1", "Assets/Ziroza/Games/Jumping/Sounds/JumpA1.mp3"},
        {"JumpA2", "Assets/Ziroza/Games/Jumping/Sounds/JumpA2.mp3"},
        {"up", "Assets/Ziroza/Games/Jumping/Sounds/up.mp3"},
        {"happy", "Assets/Ziroza/Games/Jumping/Sounds/happy.mp3"},
        {"fall", "Assets/Ziroza/Games/Jumping/Sounds/fall.mp3"},
    };
    return sounds;
}

}  // namespace

Jumping::Jumping(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "jumping-game";
    services.sound_controls.prepare_effect(jumping_sounds());
    const float W = services.layout.W, H = services.layout.H;

    background_ =
        &add<Background>(services, Background::Settings{.length = kRowLength, .jumpTime = kJumpTime});
    bar_ = &add<ProgressIndicator>(services);
    bar_->set_scale(kBarScale);
    bar_->set_position(kBarAt.x * W, kBarAt.y);
    bar_->setPC(0);

    pony_ = &add<Pony>(services, kJumpTime);
    const float pony_w = pony_->width(), pony_h = pony_->height();
    // Her left edge is 7 left of the row's origin and her lower edge 5 below the row's line. With
    // a 1000 by 800 screen and a unicorn of 100 by 120 she stands at (443, 485), and the row at
    // (450, 600).
    pony_->set_position((W - pony_w) * 0.5f - kPonyLeft, kRowLine * H - pony_h + kPonyDrop);
    // The start counts as the first good landing, so a fall on the very first jump has a place to
    // return to.
    pony_->lastX = pony_->x();
    pony_->lastY = pony_->y();
    stage_ = &add<Stage>(services, kJumpTime);
    stage_->set_position((W - pony_w) * 0.5f, kRowLine * H);
    // The stage was added after her and would otherwise cover her.
    pony_->to_front();

    lives_ = &add<Lives>(services);
    lives_->set_position(W - lives_->width() - kInset, lives_->height() * 0.5f + kLivesTop);
    pony_->onLanded.connect(*this, [this] { landed(); });
    place_buttons();
}

// The button's picture with an unseen area round it that takes touches too: two button heights above it,
// and towards the middle of the screen.
JumpButton::JumpButton(Services& services, const char* frame, float reach_left)
{
    name = frame;
    // Added before the face so that it lies beneath it. Its real size depends on the face's, hence
    // the 1 by 1 placeholder.
    auto& reach = add<RectShape>(1.0f, 1.0f);
    face_ = &add<Picture>(services.pictures.sheet(kJumpingSheet), frame);
    face_->name = frame;
    face_->set_anchor(0, 0);
    const float w = face_->width(), h = face_->height();
    reach.name = "touch-area";
    reach.set_width(kReachAcross * w);
    reach.set_height(kReachUp * h);
    reach.set_anchor(0, 0);
    // The area runs from two heights above the face down to its lower edge. Across, a reach_left
    // of 0 covers 0 to 2.5 widths, and 1.5 covers -1.5 to 1.
    reach.set_position(-reach_left * w, -2 * h);
    reach.set_visible(false);
    reach.set_hit_testable(true);
    reach_ = &reach;
}

void Jumping::place_buttons()
{
    const float W = services_.layout.W, H = services_.layout.H;
    auto& row = add<Group>();
    row.name = "jump-buttons";
    one_step_ = &row.add<JumpButton>(services_, "one_jump", 0.0f);
    one_step_->set_x(kInset);
    two_steps_ = &row.add<JumpButton>(services_, "two_jumps", kReachLeft);
    // The face is measured rather than the button, so the larger touch area has no part in the
    // placing.
    two_steps_->set_x(W - two_steps_->face().width() - kInset);
    row.set_y(H - one_step_->face().height() - kButtonsBottom);
    for (JumpButton* button : {one_step_, two_steps_}) {
        const JumpKind kind = button == one_step_ ? JumpKind::one_step : JumpKind::two_steps;
        button->on_touch([this, kind](const TouchEvent& e) {
            // A cancelled touch jumps just as a released one does, and every phase is reported as
            // handled.
            if (e.phase == Phase::ended || e.phase == Phase::cancelled) jump(kind);
            return true;
        });
    }
}

void Jumping::jump(JumpKind kind)
{
    // The check comes before anything moves, because the three parts must start together or not at
    // all.
    if (!input_ || finished_ || !pony_->canJump()) return;
    if (kind == JumpKind::one_step) {
        background_->moveFor(kShortMove);
        pony_->jumpShort();
        stage_->oneStep();
    } else {
        background_->moveFor(kLongMove);
        pony_->jumpLong();
        stage_->twoStep();
    }
}

// At the top of every jump: the bar follows the row, and the place under the unicorn is judged.
void Jumping::landed()
{
    const float half = services_.layout.W / 2;
    // Progress is the distance of the row's origin from mid-screen, over the row's width less half
    // a screen. With a 1000 wide screen, a 3000 wide row and x at -750, that is 1250 / 2500, or
    // half. The cap keeps the bar from passing full.
    const float run = stage_->width() - half;
    bar_->setPC(std::min(1.0f, std::abs(stage_->x() - half) / run));
    const Platform* platform = stage_->checkField();
    if (!platform) {
        fall();
        return;
    }
    // Reached only on a platform, so after a fall these still hold the last place she stood.
    pony_->lastX = pony_->x();
    pony_->lastY = pony_->y();
    if (platform->finish) finish();
}

void Jumping::finish()
{
    // Set at once, so taps are ignored through the waits that follow: the dance at 1000 ms and the
    // applause at 2000 ms.
    finished_ = true;
    auto& tweens = services_.engine.tweens;
    tweens.wait(
        *this, kToDance,
        [this] {
            pony_->happy();
            stage_->happy();
            services_.engine.tweens.wait(
                *this, kToApplause,
                [this] {
                    services_.sound_controls.play_effect("aplause");
                    celebrate();
                },
                kJumpingTag);
        },
        kJumpingTag);
}

void Jumping::fall()
{
    // Stays false until back_onto_row() completes, 1800 ms later if a life is left; after the last
    // life it is never set again.
    input_ = false;
    services_.sound_controls.play_effect_single("fall");
    lives_->decrease();
    services_.engine.tweens.to(*pony_, {.y = pony_->y() + kFallDepth},
                               {.time = kFall, .tag = kJumpingTag, .on_complete = [this] {
                                    // The life was taken before the drop began, so the count
                                    // already includes this fall.
                                    if (lives_->getLivesCount() > 0) {
                                        rescue();
                                        return;
                                    }
                                    pony_->set_visible(false);
                                    ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = 0});
                                }});
    stage_->splash();
}

// Balloons lift the unicorn back up, and she lands on the platform before the gap as the row steps back.
void Jumping::rescue()
{
    pony_->addBaloons();
    const float x = pony_->lastX, y = pony_->lastY;
    auto& tweens = services_.engine.tweens;
    // She rises straight up first; only then does the row step back, while she makes her small hop
    // onto it.
    tweens.to(*pony_, {.y = y}, {.time = kRise, .on_complete = [this, x, y] {
                                     stage_->backOneStep();
                                     back_onto_row(x, y);
                                 }});
}

void Jumping::back_onto_row(float x, float y)
{
    auto& tweens = services_.engine.tweens;
    tweens.to(*pony_, {.x = x, .y = y - kBackLift}, {.time = kBackUp});
    // The delay equals the first tween's time, so the two run one after the other. For y 485 she
    // goes to 465 in 300 ms and down to 485 in 100 ms, and only then are the balloons let go and
    // taps accepted.
    tweens.to(*pony_, {.x = x, .y = y}, {.time = kBackDown, .delay = kBackUp, .on_complete = [this] {
                                             pony_->releaseBaloons();
                                             input_ = true;
                                         }});
}

// Ten bursts round the screen, 200 ms apart, and the end once the last has had time to settle.
void Jumping::celebrate()
{
    games::closing_bursts(services_, *this);
    auto end = [this] {
        // The event has the same name as after the last fall; the stars tell the two apart, being
        // 0 there and the lives left here.
        ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = lives_->getLivesCount()});
    };
    TimedOverlay& wait =
        wait_ ? wait_(kEndWait, end, true) : services_.overlays.overlayAndWait(kEndWait, end, true, watch());
    end_wait_ = &wait;
    // The pointer does not own the overlay, so a watch is kept beside it to tell whether it still
    // exists.
    end_wait_alive_ = wait.watch();
}

void Jumping::pause()
{
    // Repeated calls change nothing, so the tag is paused once for each resume. The background's
    // drift carries the same tag and stops too.
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_tag(kJumpingTag);
}

void Jumping::resume()
{
    if (!paused_) return;
    paused_ = false;
    services_.engine.tweens.resume_tag(kJumpingTag);
}

void Jumping::clean()
{
    // The overlay may already be gone, so the pointer is used only while its watch says it is
    // alive.
    if (end_wait_alive_.alive()) end_wait_->clean();
    end_wait_ = nullptr;
}

}  // namespace zr::jumping
