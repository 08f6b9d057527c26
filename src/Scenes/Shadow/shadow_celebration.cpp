// The end of a slide: the slide is remembered as solved, the character celebrates, a cheer and applause
// play, balloons fall while the screen takes no touches, and a "next" button leads on.
#include "Classes/AnimalAnimation.hpp"
#include "Classes/Button.hpp"
#include "Classes/Fx/balloon_shower.hpp"
#include "Classes/cheer.hpp"
#include "Scenes/Shadow/shadow.hpp"

namespace zr {
namespace {

constexpr Ms kCheerAfter = 400ms, kBalloonsAfter = 1000ms, kBlockedFor = 5500ms;
constexpr Ms kNextFade = 500ms, kNextGrow = 1000ms;
constexpr Ms kBurstEvery = 10ms;
constexpr int kBurstTicks = 10, kStarsPerTick = 3, kBalloons = 20;

const fx::EmitterOptions& kStars = fx::kStarPictureBurst;

}  // namespace

void ShadowScene::complete()
{
    // The whole record is read, extended and written back, so slides solved earlier stay in it.
    // Solving a slide again only overwrites its own entry.
    Value::Map solved = services_.preference.get(kSolvedKey).as_map().value_or(Value::Map{});
    solved[solved_slide_key(slide_index_)] = 1;
    services_.preference.set(kSolvedKey, Value(std::move(solved)));
    services_.backbutton.lock();

    AnimalAnimation& animal =
        AnimalAnimation::construct(SkeletonServices::of(services_), view(), Celebration::puzzle);
    // Connected before the animation starts, so its end cannot be missed. Counted from that end,
    // the cheer comes at 400 ms, the balloons at 1400 ms and the "next" button at 6900 ms.
    animal.onAnimationSeqFinished.connect(view(), [this] {
        services_.engine.tweens.wait(view(), kCheerAfter, [this] {
            cheer();
            services_.engine.tweens.wait(view(), kBalloonsAfter, [this] { release_balloons(); });
        });
    });
    animal.startPuzzleAnimation();
}

void ShadowScene::cheer()
{
    play_cheer(services_);
}

void ShadowScene::release_balloons()
{
    blocker_ = &services_.overlays.getOverlay(view());
    services_.engine.physics.start();
    services_.engine.physics.set_gravity(0, 0);
    // Added to the stage, not the view, so the view does not take it along when it goes; leaving()
    // removes it through balloons_.
    balloons_ = &services_.engine.stage.add<Group>();
    auto shower =
        std::make_shared<fx::BalloonShower>(services_, fx::kBalloonPictureShower, services_.engine.physics);
    shower->setColor(fx::kRandomTint);
    Group& group = *balloons_;
    const float bottom = services_.layout.H;
    // Twenty ticks of 10 ms release the balloons within about 200 ms. The callback shares
    // ownership of the shower, which has to outlive this function.
    services_.engine.timers.after(
        group, kBurstEvery, [shower, &group, bottom](const TimerTick&) { shower->emit(group, 0.0f, bottom); },
        kBalloons);
    services_.engine.tweens.wait(view(), kBlockedFor, [this] {
        services_.backbutton.unlock();
        // leaving() clears blocker_, so it may be null by the time the wait ends.
        if (blocker_) blocker_->remove();
        blocker_ = nullptr;
        show_next();
    });
}

void ShadowScene::star_burst(Vec2 at)
{
    auto burst = std::make_shared<fx::StarBurst>(services_, kStars);
    burst->setColor(fx::kRandomTint);
    Group& group = view().add<Group>();
    // Ten ticks with three stars each make 30 emissions in about 100 ms, all from the point where
    // the finger was at the snap.
    services_.engine.timers.after(
        group, kBurstEvery,
        [burst, &group, at](const TimerTick&) {
            for (int i = 0; i < kStarsPerTick; ++i) burst->emit(group, at.x, at.y);
        },
        kBurstTicks);
}

void ShadowScene::show_next()
{
    SheetButton& next = view().add<SheetButton>(
        services_, SheetButtonOptions{.off = "button-next", .on = "button-next", .sc = 1.0f});
    next_ = &next;
    const float W = services_.layout.W, H = services_.layout.H;
    const float x = W - 70, y = (H - 30) / 2, w = next.width(), h = next.height();
    // Starts at half size about the centre it will have at full size.
    next.set_scale(0.5f);
    next.set_alpha(0);
    // The quarter offsets keep the centre still: a button 80 wide starts 40 wide at x + 20, and
    // its middle is x + 40 both then and at full size.
    next.set_position(x + w / 4, y + h / 4);
    services_.engine.tweens.to(next, {.alpha = 1.0f}, {.time = kNextFade});
    services_.engine.tweens.to(next, {.x = x, .y = y, .x_scale = 1.0f, .y_scale = 1.0f},
                               {.time = kNextGrow, .ease = Ease::out_back});
    services_.sound_controls.play_effect("bubble-pop");
    next.set_touch([this](const TouchEvent& e) {
        if (e.phase != Phase::ended) return false;
        const int slides = static_cast<int>(themeConf().shadow_slides.size());
        // After the last slide the game starts over: with ten slides, 4 leads to 5 and 10 leads to
        // 1.
        const int following = slide_index_ >= slides ? 1 : slide_index_ + 1;
        services_.director.animateFadeTo(
            "Scenes.transition-helper",
            SceneParams{.next_scene = "Scenes.Shadow.shadow", .slide_index = following});
        return false;
    });
    // Set as soon as the button appears, not when it is pressed.
    progress_ = Progress::done;
}

}  // namespace zr
