// Both grown-ups' gates on a plain screen: one button opens the keypad gate, the other the lock gate, and a
// line tells how the last one ended. Each gate is removed as soon as it reports.
#include "../hosts.hpp"

#include "Classes/Background.hpp"
#include "Classes/Text.hpp"
#include "Scenes/activity_scene.hpp"
#include "Spare/Shell/common/Classes/Parental.hpp"
#include "Spare/Shell/common/comp_parental_gate.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

namespace zr::drive {
namespace {

// Each gate is a child of this screen's view, made when its button is tapped and gone after its
// first report, so a later tap starts with a new one. Both gates come back through ended, which
// writes to the line that create made.
class GatesHost : public ActivityScene {
public:
    explicit GatesHost(Services& services) : ActivityScene(services) {}

    void create(const std::any&) override
    {
        Group& view = this->view();
        view.add<Background>(services_, Background::Kind::menu);
        const Layout& layout = services_.layout;
        opener(view, "keypad-gate", "Sum gate", layout.W * 0.3f, [this] { open_keypad(); });
        opener(view, "lock-gate", "Product gate", layout.W * 0.7f, [this] { open_lock(); });
        status_ = &renderWithStyle(services_, view, "Tap a gate",
                                   {.size = 34, .color = "ffffff", .anchor = Vec2{0.5f, 0.5f}});
        status_->name = "gate-status";
        status_->set_position(layout.W / 2, layout.H * 0.75f);
    }

private:
    void opener(Group& view, const std::string& name, const std::string& words, float x,
                std::function<void()> open)
    {
        auto& button = view.add<RoundedRect>(240, 90, 40);
        button.name = name;
        button.set_fill_colour({0.62f, 0.45f, 0.9f, 1});
        button.set_position(x, services_.layout.H * 0.45f);
        // The label is a child of the button, so 0, 0 is measured from the button's own origin and
        // the words move with it.
        auto& label = renderWithStyle(services_, button, words,
                                      {.size = 36, .color = "ffffff", .anchor = Vec2{0.5f, 0.5f}});
        label.set_position(0, 0);
        button.on_touch([open = std::move(open)](const TouchEvent& e) {
            // The gate opens when the touch ends, not when it starts; the other phases do nothing
            // but still return true.
            if (e.phase == Phase::ended) open();
            return true;
        });
    }

    void open_keypad()
    {
        auto& gate = view().add<spare::Parental>(services_);
        // Both lambdas hold the gate by reference, so they may run only while it exists.
        gate.onCorrect.connect(gate, [this, &gate] { ended(gate, "Right sum"); });
        gate.onClose.connect(gate, [this, &gate] { ended(gate, "Sum gate closed"); });
    }

    void open_lock()
    {
        auto& gate = view().add<spare::ParentalGate>(services_);
        gate.onComplete.connect(gate, [this, &gate] { ended(gate, "Right product"); });
        gate.onCancel.connect(gate, [this, &gate] { ended(gate, "Product gate closed"); });
    }

    void ended(Group& gate, const std::string& words)
    {
        // The lock gate gets a clear before it is removed, while it is still there to be called.
        // For the keypad gate the cast gives null and removal comes at once.
        if (auto* lock = dynamic_cast<spare::ParentalGate*>(&gate)) lock->clear();
        gate.remove();
        // The line belongs to the screen and not to the gate, so it can be written after the gate
        // is gone.
        status_->setText(words);
    }

    StyledText* status_ = nullptr;
};

const Host registration{"Drive.parental-gates", [](Services& s) { return std::make_unique<GatesHost>(s); }};

}  // namespace
}  // namespace zr::drive
