// The effects module on a screen of its own: a cup of cocoa to steam over, pills that start the showers,
// the smiley, its clean-up and the dimming veil, and taps on the open area that throw stars or confetti.
#include "Spare/Fx/fx_module.hpp"
#include "fx_host.hpp"
#include "hosts.hpp"

namespace zr::drive {
namespace {

constexpr const char* kCup = "Assets/Images/Fx/cocoa-cup.png";
constexpr float kCupWidth = 150, kCupHeight = 130, kRimDown = 0.15f;

class FxModuleHost : public FxHost {
public:
    using FxHost::FxHost;

    void create(const std::any&) override
    {
        fx_ = std::make_unique<spare::FxModule>(services_);
        open_area([this](Vec2 at) { tapped(at); });
        // One level further down, so that the smiley's corner pad lands in this screen's view.
        layer_ = &stage().add<Group>();
        layer_->name = "fx-layer";
        const Layout& l = services_.layout;
        cup_ = &layer_->add<Picture>(services_.pictures.picture(kCup), kCupWidth, kCupHeight);
        cup_->name = "cocoa-cup";
        // Its rim is where the steam starts.
        cup_->set_anchor(0.5f, kRimDown);
        cup_->set_position(l.W * 0.62f, l.H * 0.5f);
        pill("Steam", [this] { steam(); });
        pill("Stars", [this] { choose(false); });
        pill("Confetti", [this] { choose(true); });
        pill(
            "Balloons", [this] { fx_->play_baloons(*layer_); }, kSky);
        pill(
            "Smiley", [this] { fx_->show_smily(*layer_); }, kRose);
        pill(
            "Clean", [this] { fx_->clean(); }, kSky);
        pill(
            "Dim", [this] { dim(); }, kSky);
        choose(false);
    }

protected:
    void leaving() override
    {
        fx_->stopSteam();
        fx_->clean();
        services_.engine.physics.stop();
    }

private:
    void choose(bool confetti)
    {
        confetti_ = confetti;
        say(confetti ? "Tap for confetti" : "Tap for stars");
    }

    void tapped(Vec2 at)
    {
        if (confetti_)
            fx_->play_confetti(*layer_, at.x, at.y);
        else
            fx_->play_stars(*layer_, at.x, at.y);
    }

    void steam()
    {
        if (fx_->steaming())
            fx_->stopSteam();
        else
            fx_->generateSteam(*layer_, *cup_);
    }

    void dim()
    {
        if (veil_alive_.alive()) {
            veil_->remove();
            return;
        }
        veil_ = &fx_->get_blurred_image(*layer_);
        veil_alive_ = veil_->watch();
    }

    std::unique_ptr<spare::FxModule> fx_;
    Group* layer_ = nullptr;
    Picture* cup_ = nullptr;
    bool confetti_ = false;
    RectShape* veil_ = nullptr;
    Watch veil_alive_;
};

const Host registration{"Drive.fx-module", [](Services& s) { return std::make_unique<FxModuleHost>(s); }};

}  // namespace
}  // namespace zr::drive
