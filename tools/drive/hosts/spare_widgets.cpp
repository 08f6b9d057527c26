// The spare game widgets together over the pancake kitchen's backdrop: the score counter with a pill that
// adds a point, the older count-down with pills that start, hold and release it, the dragon's fire (which
// draws nothing) and a pill into the older racing screen.
#include "Spare/Fx/game_widgets.hpp"
#include "Spare/Fx/racing_scene.hpp"
#include "fx_host.hpp"
#include "hosts.hpp"

namespace zr::drive {
namespace {

constexpr int kCountFrom = 70;

class WidgetsHost : public FxHost {
public:
    using FxHost::FxHost;

    void create(const std::any&) override
    {
        open_area([](Vec2) {});
        const Layout& l = services_.layout;
        stage().add<spare::PancakesBackground>(services_);
        stage().add<spare::DragonFire>(services_);
        score_ = &stage().add<spare::Scoretable>(services_);
        score_->set_position(l.W / 2 - 170, l.H * 0.5f);
        clock_ = &stage().add<common::Timer>(services_, kCountFrom, spare::kColorTimer);
        clock_->set_position(l.W / 2 + 30, l.H * 0.5f);
        clock_->onTimerComplete.connect(*clock_, [this] { say("Time is up"); });
        pill("Score", [this] { score_->update(++points_); });
        pill("Start", [this] {
            clock_->initialize();
            say("Counting down");
        });
        pill("Hold", [this] { clock_->pause(); });
        pill("Go on", [this] { clock_->resume(); });
        pill(
            "Race", [this] { services_.director.animateTopTo(spare::kRacingScene); }, kRose);
        say("Spare widgets");
    }

private:
    spare::Scoretable* score_ = nullptr;
    common::Timer* clock_ = nullptr;
    int points_ = 0;
};

const Host registration{"Drive.spare-widgets", [](Services& s) { return std::make_unique<WidgetsHost>(s); }};

}  // namespace
}  // namespace zr::drive
