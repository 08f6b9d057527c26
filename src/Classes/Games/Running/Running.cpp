/*
 * Runs one race from the gallop to the star rating. A frame callback feeds the pony's position to
 * the progress bar, then passes its updated speed to the stage, which tests for contact and
 * scrolls; the lane buttons call the stage directly when the pony can jump. The pony's
 * `onFinished` fixes the time, and applause, closing bursts and a timed overlay lead to `ended`.
 * Pausing removes the frame callback, and resuming shifts the start time so that the break isn't
 * counted.
 */
#include "Classes/Games/Running/Running.hpp"

#include "Classes/Games/Running/Background.hpp"
#include "Classes/Games/Running/Pony.hpp"
#include "Classes/Games/Running/RunningSheet.hpp"
#include "Classes/Games/Running/Stage.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/display/shape.hpp"
#include "platform/engine.hpp"
#include "platform/input/touch.hpp"

#include <array>
#include <cmath>
#include <map>

namespace zr::running {
namespace {

constexpr float kBarScale = 1.25f, kBarTop = 30, kBarPlace = 0.45f;
constexpr float kButtonInset = 10, kButtonLift = 5;
// A lane button's touch area reaches two button heights above it and one and a half widths inwards.
constexpr float kReachWide = 2.5f, kReachHigh = 3, kReachUp = 2, kReachIn = 1.5f;
constexpr Ms kApplauseAfter = 2000ms, kEndWait = 4500ms;

const std::map<std::string, std::string>& race_sounds()
{
    static const std::map<std::string, std::string> sounds{
        {"step1", "Assets/Ziroza/Games/Running/Sounds/step1.mp3"},
        {"step2", "Assets/Ziroza/Games/Running/Sounds/step2.mp3"},
        {"step3", "Assets/Ziroza/Games/Running/Sounds/step3.mp3"},
        {"step4", "Assets/Ziroza/Games/Running/Sounds/step4.mp3"},
        {"jump1", "Assets/Ziroza/Games/Running/Sounds/jump1.mp3"},
        {"jump2", "Assets/Ziroza/Games/Running/Sounds/jump1.mp3"},
        {"finish", "Assets/Ziroza/Games/Running/Sounds/finish.mp3"},
        {"star", "Assets/Ziroza/Games/Running/Sounds/star.mp3"},
        {"hit", "Assets/Ziroza/Games/Running/Sounds/hit.mp3"},
        {"timer", "Assets/Ziroza/Games/Running/Sounds/timer3.mp3"},
    };
    return sounds;
}

}  // namespace

Running::Running(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "race-game";
    start_ = services.engine.now();
    services.sound_controls.prepare_effect(race_sounds());
    stage_ = &add<Stage>(services);
    // The sprite's clock starts when it first joins the stage's tree; the game joins it only later.
    pony_ = &services.engine.stage.add<Pony>(services);
    stage_->addPlayer(*pony_);
    pony_->onFinished.connect(*this, [this] { finished(); });

    bar_ = &add<ProgressIndicator>(services);
    const float W = services.layout.W;
    bar_->set_position((W - bar_->width()) * kBarPlace, kBarTop);
    bar_->set_scale(kBarScale);
    bar_->setIcon("progress-unicorn");
    bar_->setPC(0);
    start_step();
    build_buttons();
}

int Running::seconds_of(Ms time)
{
    // 54,499 ms gives 54 and 54,500 ms gives 55, which already drops a race from three stars to
    // two.
    return static_cast<int>(std::floor(static_cast<double>(time.count()) / 1000.0 + 0.5));
}

int Running::stars_for(int seconds)
{
    if (seconds < kThreeStarsBelow) return 3;
    if (seconds < kTwoStarsBelow) return 2;
    return 1;
}

void Running::build_buttons()
{
    auto& row = add<Group>();
    row.name = "lane-buttons";
    down_ = &lane_button(row, "btn-down", false);
    up_ = &lane_button(row, "btn-up", true);
    row.set_y(services_.layout.H - down_->height() - kButtonLift);
}

Picture& Running::lane_button(Group& row, const char* frame, bool up)
{
    auto& button = row.add<Group>();
    button.name = frame;
    auto& look = button.add<Picture>(services_.pictures.sheet(kRunningSheet), frame);
    look.set_anchor(0, 0);
    const float w = look.width(), h = look.height();
    const float left = up ? services_.layout.W - w - kButtonInset : kButtonInset;
    look.set_position(left, 0);
    // For an up arrow 100 wide on a screen 1000 wide, `left` is 890 and the area runs from 740 to
    // 990, so it ends flush with the arrow's outer edge.
    auto& reach = button.add<RectShape>(w * kReachWide, h * kReachHigh);
    reach.name = "lane-reach";
    reach.set_anchor(0, 0);
    reach.set_position(left - (up ? w * kReachIn : 0), -h * kReachUp);
    reach.set_visible(false);
    reach.set_hit_testable(true);
    button.on_touch([this, up](const TouchEvent& e) {
        // The lane changes when the touch ends or is cancelled, so holding a finger down moves the
        // pony once.
        if (e.phase != Phase::ended && e.phase != Phase::cancelled) return true;
        if (!pony_->canJump()) return true;
        if (up)
            stage_->movePlayerUp();
        else
            stage_->movePlayerDown();
        return true;
    });
    return look;
}

void Running::start_step()
{
    // A second registration would run `step` twice a frame and double the pace; a nonzero id means
    // one is in place.
    if (step_) return;
    step_ = services_.engine.frames.add(*this, [this](Ms) { step(); });
}

void Running::stop_step()
{
    if (!step_) return;
    services_.engine.frames.remove(step_);
    step_ = 0;
}

void Running::step()
{
    // The bar shows the position before this frame's advance, and the speed is updated before the
    // stage moves so that it uses this frame's value.
    bar_->setPC(pony_->getX() / Stage::getLength());
    pony_->updateSpeed();
    stage_->moveTo(pony_->getSpeed());
}

void Running::finished()
{
    // Taken before the wait, so the two seconds until the applause don't count.
    time_played_ = seconds_of(services_.engine.now() - start_);
    services_.engine.tweens.wait(*this, kApplauseAfter, [this] {
        services_.sound_controls.play_effect("aplause");
        celebrate();
    });
}

void Running::celebrate()
{
    games::closing_bursts(services_, *this);
    const int stars = stars_for(time_played_.value_or(0));
    auto over = [this, stars] { ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = stars}); };
    TimedOverlay& wait = wait_ ? wait_(kEndWait, over, true)
                               : services_.overlays.overlayAndWait(kEndWait, over, true, watch());
    // The overlay may be gone before `clean` runs, so its watch is kept next to the pointer.
    end_wait_ = &wait;
    end_wait_alive_ = wait.watch();
}

void Running::pause()
{
    // A second pause would overwrite `paused_at_` and let the first part of the break count as
    // race time.
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_tag(kRunningTag);
    paused_at_ = services_.engine.now();
    stop_step();
    pony_->pausePony();
}

void Running::resume()
{
    if (!paused_) return;
    paused_ = false;
    // With a start at 10 s and a break from 30 s to 50 s, the start becomes 30 s, and a finish at
    // 80 s counts as 50 s.
    start_ += services_.engine.now() - paused_at_;
    services_.engine.tweens.resume_tag(kRunningTag);
    start_step();
    pony_->resumePony();
}

void Running::clean()
{
    // The frame callback goes first, so `step` can't use the pony or the stage after they are
    // cleaned.
    stop_step();
    pony_->clean();
    stage_->clean();
    if (end_wait_alive_.alive()) end_wait_->clean();
    end_wait_ = nullptr;
}

}  // namespace zr::running
