// The performance readout over a screen with something to measure: a star twinkles, and every tap throws a
// glitter burst, so the figures move.
#include "Scenes/activity_scene.hpp"
#include "Spare/Fx2/performance_watch.hpp"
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
        glitter_backdrop(services_, view(), sparkles_);
        host_status(services_, view(), "Tap to throw glitter");
        Sprite& star = twinkle_star(services_, view());
        star.set_position(l.W / 2, l.H / 2);
        star.set_scale(1.6f);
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
