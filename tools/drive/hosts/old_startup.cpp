// The earlier start-up, run on its own: entering this screen runs it on the app's services and then goes
// straight to the home screen, as that start-up does at launch. The app's own start-up is not touched.
#include "../hosts.hpp"

#include "Spare/Shell/main_old.hpp"

namespace zr::drive {
namespace {

class OldStartupHost : public Scene {
public:
    explicit OldStartupHost(Services& services) : services_(services) {}

    void enter(const std::any&) override
    {
        spare::run_old_startup(services_, {.device_language = system_language(),
                                           .resource_dir = services_.resources.root(),
                                           .temp_dir = services_.resources.cache()});
        services_.engine.scenes.go_to("Scenes.landing");
    }

private:
    Services& services_;
};

const Host registration{"Drive.old-startup", [](Services& s) { return std::make_unique<OldStartupHost>(s); }};

}  // namespace
}  // namespace zr::drive
