// Plays the prize wheel: one tap on the spin button, then waits for the wheel to stop and the puzzle menu to
// show the picture that was won.
#include "Scenes/Puzzle/main_menu.hpp"
#include "Scenes/SpinWheel/daily_spin.hpp"
#include "autoplay.hpp"
#include "platform/display/picture.hpp"

namespace zr::drive {
namespace {

constexpr Ms kLook = 200ms;
constexpr Ms kReveal = 2500ms;  // the menu pages to the end and pops the new picture up

class SpinWheelPlayer : public Autoplayer {
public:
    explicit SpinWheelPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        Scene* current = app_.engine.scenes.current_scene();
        if (auto* wheel = dynamic_cast<DailySpin*>(current)) {
            if (wheel->stage() == DailySpin::Stage::ready && !pressed_) {
                pressed_ = finger.tap(wheel->button().screen_bounds().centre());
                return true;
            }
        } else if (app_.engine.scenes.current() == kPuzzleMenu && !app_.engine.scenes.changing()) {
            if (on_menu_ >= kReveal) return false;
            on_menu_ += kLook;
        }
        finger.wait(kLook);
        return true;
    }

private:
    App& app_;
    bool pressed_ = false;
    Ms on_menu_{0};
};

const Autoplay registration{kDailySpinScene, [](App& app) { return std::make_unique<SpinWheelPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
