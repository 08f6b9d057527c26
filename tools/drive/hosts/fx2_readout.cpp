// The performance readout over a screen with something to measure: a star twinkles, and every tap throws a
// glitter burst, so the figures move.
#include "Classes/Background.hpp"
#include "Scenes/activity_scene.hpp"
#include "Spare/Fx2/glitter.hpp"
#include "Spare/Fx2/performance_watch.hpp"
#include "Spare/Fx2/sprite_animation.hpp"
#include "fx2_controls.hpp"
#include "hosts.hpp"

namespace zr::drive {
namespace {

class ReadoutHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        const Layout& l = services_.layout;
        auto& background = view().add<Background>(services_, Background::Kind::plain);
        background.set_hit_testable(true);
        background.on_touch([this](const TouchEvent& e) {
            if (e.phase == Phase::ended)
                spare::generateGlitterFoam(services_, *sparkles_, e.position.x, e.position.y);
            return true;
        });
        host_status(services_, view(), "Tap to throw glitter");
        Sprite& star = spare::create(
            services_, view(), "Assets/Images/Spare/twinkle-grid.png", 4, 2, 8,
            {Sequence{.name = "twinkle", .frames = {1, 2, 3, 4, 5, 6, 7, 8}, .time = 900ms, .bounce = true}});
        star.set_position(l.W / 2, l.H / 2);
        star.set_scale(1.6f);
        star.play();
        sparkles_ = &view().add<Group>();
        view().add<spare::PerformanceWatch>(services_);
    }

private:
    Group* sparkles_ = nullptr;
};

const Host registration{"Drive.performance-readout",
                        [](Services& s) { return std::make_unique<ReadoutHost>(s); }};

}  // namespace
}  // namespace zr::drive
