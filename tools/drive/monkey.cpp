/*
 * Draws random events from one seeded source and sends them to the app, which is fetched anew for
 * each event because a restart replaces it.
 */
#include "monkey.hpp"

namespace zr::drive {

Vec2 Monkey::anywhere()
{
    const Stage& s = app_().engine.stage;
    return {static_cast<float>(random_.uniform(0, s.content_width())),
            static_cast<float>(random_.uniform(0, s.content_height()))};
}

void Monkey::one_event()
{
    App& app = app_();
    const double roll = random_.unit();
    // The bounds add up: 55% taps, 17% drags, 5% cancelled drags, 12% waits, 7% back presses and
    // 4% suspensions, so a roll of 0.75 is a cancelled drag.
    if (roll < 0.55) {
        finger_.tap(anywhere());
    } else if (roll < 0.72) {
        finger_.drag(anywhere(), anywhere(), Ms{random_.uniform(100, 900)});
    } else if (roll < 0.77) {
        // A drag that the system takes away.
        app.engine.touch.press(anywhere());
        finger_.wait(Ms{random_.uniform(50, 400)});
        app.engine.touch.move(anywhere());
        app.engine.touch.cancel();
    } else if (roll < 0.89) {
        finger_.wait(Ms{random_.uniform(100, 2500)});
    } else if (roll < 0.96) {
        app.back();
    } else {
        app.engine.keys.system(SystemEvent::suspend);
        finger_.wait(Ms{random_.uniform(100, 1000)});
        app.engine.keys.system(SystemEvent::resume);
    }
}

void Monkey::play(int events)
{
    for (int i = 0; i < events; ++i) {
        one_event();
        // Noted before a restart, so the scene the app was in when it quit counts too.
        visited_.insert(app_().engine.scenes.current());
        if (app_().quit_requested()) {
            restart_();
            ++restarts_;
        }
    }
}

}  // namespace zr::drive
