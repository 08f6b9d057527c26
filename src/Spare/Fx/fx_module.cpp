/*
 * Runs timed effects inside groups that the caller supplies. Steam, stars and balloons are
 * repeating timers attached to the group, confetti is emitted at once, and the smiley show starts
 * the balloons when it ends. Emitters are held by shared pointers, which the star and balloon
 * timers copy, so a later call can replace the module's own without disturbing a running series.
 * Nodes that may vanish with their group are remembered together with a watch, which is asked
 * before the pointer is used.
 */
#include "Spare/Fx/fx_module.hpp"

#include "Spare/Fx/smiley.hpp"
#include "platform/display/shape.hpp"

namespace zr::spare {
namespace {

constexpr const char* kFoam = "Assets/Images/foam.png";
constexpr float kPuffFadeIn = 0.15f;
// Fading in and out takes 500 + 4500 ms, exactly the 5000 ms of the rise, so a puff has just
// become invisible when the rise's completion removes it.
constexpr Ms kPuffIn = 500ms, kPuffOut = 4500ms, kPuffRise = 5000ms;
constexpr float kPuffGrowth = 3, kPuffRiseBy = 90;

const fx::EmitterOptions kStars{.radiusRange = 30,
                                .thickness = 1,
                                .particleDuration = 600ms,
                                .initAlpha = 1,
                                .endAlpha = 0.3f,
                                .particleImage = "Assets/Images/star.png",
                                .particleImageWidth = 4,
                                .particleImageHeight = 4};
constexpr Ms kStarTick = 10ms;
constexpr int kStarTicks = 10, kStarsPerTick = 3;

const fx::EmitterOptions kConfetti{.radiusRange = 100,
                                   .thickness = 1,
                                   .particleDuration = 60000ms,
                                   .initAlpha = 1,
                                   .endAlpha = 1,
                                   .particleImageWidth = 85,
                                   .particleImageHeight = 113};
constexpr int kConfettiPieces = 9;

const fx::EmitterOptions kBalloons{
    .radiusRange = 100, .thickness = 1, .particleDuration = 6000ms, .initAlpha = 1, .endAlpha = 1};
constexpr Ms kBalloonTick = 30ms;
constexpr int kBalloonTicks = 30;

constexpr float kPadWidth = 70, kPadHeight = 100, kPadInset = 5;
constexpr float kVeil = 0.5f;

float rnd(Random& random, double a, double b)
{
    return static_cast<float>(random.between(a, b));
}

// A physics world that runs; one that was never started gets the platform's own gravity.
Physics& running_world(Services& services)
{
    Physics& world = services.engine.physics;
    if (!world.running()) world.start();
    return world;
}

}  // namespace

FxModule::FxModule(Services& services) : services_(services) {}

FxModule::~FxModule()
{
    // The steam callback uses this module, so its timer must be cancelled before the module goes.
    stopSteam();
    clean();
}

bool FxModule::steaming() const
{
    // The id alone is not enough: the timer ends with its group and leaves the id set. Checking
    // the owner as well lets a new series start afterwards.
    return steam_ && steam_owner_.alive();
}

void FxModule::generateSteam(Node& group, const Node& target)
{
    if (steaming()) return;
    steam_owner_ = group.watch();
    const Watch target_alive = target.watch();
    // The group can be captured by reference because the timer is attached to it. The target may
    // go earlier, so it has a watch of its own. The final count of 0 makes the series run until it
    // is cancelled.
    steam_ = services_.engine.timers.after(
        group, steam_spray_count,
        [this, &services = services_, &group, &target, target_alive](const TimerTick&) {
            // This check comes before the target is read, as its reference is no longer valid once
            // it has gone.
            if (!target_alive.alive()) {
                stopSteam();
                return;
            }
            Random& random = services.engine.random;
            Picture& puff = group.add<Picture>(services.pictures.picture(kFoam), rnd(random, 20, 40),
                                               rnd(random, 25, 40));
            puff.name = "steam";
            puff.set_anchor(0.5f, 0.5f);
            // Puffs start across the target's full width: 80 wide at x 100 gives 60 to 140.
            const float half = target.width() / 2;
            puff.set_position(target.x() + rnd(random, -half, half),
                              rnd(random, target.y() - 20, target.y() + 20));
            puff.set_rotation(rnd(random, 0, 360));
            puff.set_alpha(0);
            Tweens& tweens = services.engine.tweens;
            tweens.to(puff, {.alpha = kPuffFadeIn}, {.time = kPuffIn});
            // The delay keeps the two alpha tweens from running at the same time.
            tweens.to(puff, {.alpha = 0}, {.time = kPuffOut, .delay = kPuffIn});
            const float grown = puff.x_scale() * kPuffGrowth;
            Picture* p = &puff;
            // The rise ends 100 to 110 above the target's y: for 300, between 190 and 200.
            tweens.to(
                puff,
                {.y = target.y() - rnd(random, 10, 20) - kPuffRiseBy, .x_scale = grown, .y_scale = grown},
                {.time = kPuffRise, .on_complete = [p] { p->remove(); }});
        },
        0);
}

void FxModule::stopSteam()
{
    // An id whose group has gone is only forgotten, not cancelled.
    if (steaming()) services_.engine.timers.cancel(steam_);
    steam_ = {};
    steam_owner_ = {};
}

void FxModule::play_stars(Node& group, float x, float y)
{
    auto stars = std::make_shared<fx::StarBurst>(services_, kStars);
    stars->setColor(fx::kRandomTint);
    services_.engine.timers.after(
        group, kStarTick,
        [stars, &group, x, y](const TimerTick&) {
            // The captured shared pointer keeps the emitter alive for as long as the timer holds
            // this callback.
            for (int i = 0; i < kStarsPerTick; ++i) stars->emit(group, x, y);
        },
        kStarTicks);
}

void FxModule::play_confetti(Node& group, float x, float y)
{
    confetti_ = std::make_shared<ConfettiEmitter>(services_, kConfetti, running_world(services_));
    for (int i = 0; i < kConfettiPieces; ++i) confetti_->emit(group, x, y);
}

TimerId FxModule::play_baloons(Node& group)
{
    Physics& world = services_.engine.physics;
    world.start();
    // This changes the engine's world, not just the balloons.
    world.set_gravity(0, 0);
    balloons_ = std::make_shared<fx::BalloonShower>(services_, kBalloons, world);
    const float H = services_.layout.H;
    return services_.engine.timers.after(
        group, kBalloonTick,
        [balloons = balloons_, &group, H](const TimerTick&) { balloons->emit(group, 0, H); }, kBalloonTicks);
}

void FxModule::show_smily(Node& group)
{
    Group& smiley = group.add<Group>();
    smiley.name = "smiley-show";
    // The pad goes two levels up, beside the group's owner, where the original kept it.
    Node* holder = group.parent() && group.parent()->parent() ? group.parent()->parent() : &group;
    Blocker& pad = holder->add<Blocker>(kPadWidth, kPadHeight, false);
    pad.name = "smiley-pad";
    pad.set_position(kPadInset, services_.layout.H - kPadHeight);
    // Without a grandparent the pad lands in the group itself, above the smiley added before it;
    // this puts the smiley back on top.
    smiley.to_front();
    smiley_ = &smiley, smiley_alive_ = smiley.watch();
    pad_ = &pad, pad_alive_ = pad.watch();

    Group& inner = smiley.add<Group>();
    // Cancels the group's own offset: with the group at x 40 the inner group sits at -40.
    inner.set_x(-group.x());
    // The show lives in the group and can finish after the module is gone, so the callback checks
    // the module's lifetime before calling it.
    play_smiley_show(services_, inner, inner, kSmileyCelebration, [this, &group, alive = life_.watch()] {
        if (alive.alive()) play_baloons(group);
    });
}

void FxModule::clean()
{
    // Both accessors give null for a node that has already gone, so a repeated call does nothing.
    // The pad is not a child of the smiley and needs its own removal.
    if (Group* s = smiley()) s->remove();
    if (Node* p = pad()) p->remove();
    smiley_ = nullptr, pad_ = nullptr;
    smiley_alive_ = {}, pad_alive_ = {};
}

RectShape& FxModule::get_blurred_image(Node& parent)
{
    services_.device.hasEffects = false;
    RectShape& veil = parent.add<RectShape>(services_.layout.W, services_.layout.H);
    veil.name = "dim";
    veil.set_anchor(0, 0);
    veil.set_fill_colour({0, 0, 0, kVeil});
    return veil;
}

}  // namespace zr::spare
