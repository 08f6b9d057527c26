// The three spare emitters and the smiley on a screen of their own: a pill chooses an emitter, a tap on the
// open area emits a handful there (confetti falls from the top whatever the point), and the smiley pill
// plays the smiley, which this screen removes when it says it is over.
#include "Spare/Fx/emitters.hpp"
#include "Spare/Fx/smiley.hpp"
#include "fx_host.hpp"
#include "hosts.hpp"
#include "platform/physics/physics.hpp"

namespace zr::drive {
namespace {

constexpr const char* kPuff = "Assets/Images/foam.png";
constexpr float kGravity = 9.8f;

const fx::EmitterOptions kClouds{.radiusRange = 90,
                                 .thickness = 8,
                                 .particleDuration = 1600ms,
                                 .initAlpha = 0.8f,
                                 .endAlpha = 0,
                                 .particleImage = kPuff,
                                 .particleImageWidth = 60,
                                 .particleImageHeight = 48};
const fx::EmitterOptions kConfetti{.radiusRange = 100, .particleDuration = 6000ms, .endAlpha = 1};
const fx::EmitterOptions kCrumbs{.radiusRange = 40, .particleDuration = 1200ms, .endAlpha = 0};

enum class Choice { clouds, confetti, crumbs };

struct Handful {
    Choice choice;
    const char* label;
    int count;
};
// The table has static storage, so the pills' callbacks and chosen_ can refer to its entries for
// as long as the screen lives. The last number is how many emit calls one tap makes: 8 for clouds,
// 30 for confetti.
constexpr std::array kHandfuls{Handful{Choice::clouds, "Clouds", 8},
                               Handful{Choice::confetti, "Confetti", 30},
                               Handful{Choice::crumbs, "Crumbs", 14}};

class EmittersHost : public FxHost {
public:
    using FxHost::FxHost;

    void create(const std::any&) override
    {
        Physics& world = services_.engine.physics;
        world.start();
        world.set_gravity(0, kGravity);
        clouds_ = std::make_unique<spare::CloudEmitter>(services_, kClouds);
        confetti_ = std::make_unique<spare::ConfettiEmitter>(services_, kConfetti, world);
        crumbs_ = std::make_unique<spare::CrumbsEmitter>(services_, kCrumbs);
        open_area([this](Vec2 at) { emit(at); });
        for (const Handful& h : kHandfuls) pill(h.label, [this, &h] { choose(h); });
        pill(
            "Switch off", [this] { toggle(); }, kSky);
        pill(
            "Smiley", [this] { smile(); }, kRose);
        // This comes after the emitters are made because choose reads isactive from one of them.
        // It also gives chosen_ its first value, which emit and toggle use without a null check.
        choose(kHandfuls[0]);
    }

protected:
    // The physics world belongs to the engine and not to this screen, so the start made in create
    // is undone on the way out.
    void leaving() override { services_.engine.physics.stop(); }

private:
    fx::Emitter& emitter(Choice c) const
    {
        switch (c) {
        case Choice::clouds:
            return *clouds_;
        case Choice::confetti:
            return *confetti_;
        case Choice::crumbs:
            break;
        }
        return *crumbs_;
    }

    void choose(const Handful& h)
    {
        chosen_ = &h;
        // The line is built from the emitter's present state: "Tap to emit: Clouds", with "
        // (switched off)" added while clouds are inactive.
        say(std::string("Tap to emit: ") + h.label + (emitter(h.choice).isactive ? "" : " (switched off)"));
    }

    void toggle()
    {
        fx::Emitter& e = emitter(chosen_->choice);
        e.isactive ? e.Deactivate() : e.Activate();
        // Choosing the same entry again only rewrites the line, which has to show the new state.
        // The switch is kept by each emitter, so turning clouds off leaves confetti as it was.
        choose(*chosen_);
    }

    void emit(Vec2 at)
    {
        // isactive is not looked at here: the calls go to the emitter even when it is switched
        // off.
        for (int i = 0; i < chosen_->count; ++i) {
            switch (chosen_->choice) {
            case Choice::clouds:
                clouds_->emit(stage(), at.x, at.y);
                break;
            case Choice::confetti:
                confetti_->emit(stage(), at.x, at.y);
                break;
            case Choice::crumbs:
                crumbs_->emit(stage(), at.x, at.y);
                break;
            }
        }
    }

    void smile()
    {
        // One smiley at a time: a tap while the last one is still there does nothing. A watch is
        // asked and not a stored pointer, since the smiley is removed by its own signal and a
        // pointer would be left dangling.
        if (smiley_alive_.alive()) return;
        auto& smiley = view().add<spare::Smiley>(services_);
        smiley_alive_ = smiley.watch();
        smiley.onEffectComplete.connect(smiley, [&smiley] { smiley.remove(); });
    }

    std::unique_ptr<spare::CloudEmitter> clouds_;
    std::unique_ptr<spare::ConfettiEmitter> confetti_;
    std::unique_ptr<spare::CrumbsEmitter> crumbs_;
    const Handful* chosen_ = nullptr;
    Watch smiley_alive_;
};

const Host registration{"Drive.spare-emitters",
                        [](Services& s) { return std::make_unique<EmittersHost>(s); }};

}  // namespace
}  // namespace zr::drive
