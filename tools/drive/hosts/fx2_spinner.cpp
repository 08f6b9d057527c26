// The egg wheel on a screen of its own. A line on top tells what the wheel did; "New day" grants a fresh
// spin and builds the wheel again, as the next day would.
#include "Classes/Background.hpp"
#include "Scenes/activity_scene.hpp"
#include "Spare/Fx2/spinner.hpp"
#include "fx2_controls.hpp"
#include "hosts.hpp"

#include <algorithm>

namespace zr::drive {
namespace {

constexpr float kFootRoom = 4;

class SpinnerHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        view().add<Background>(services_, Background::Kind::plain);
        status_ = &host_status(services_, view(), "");
        host_button(services_, view(), "new-day", "New day", {services_.layout.W - 95, 40},
                    [this] { new_day(); });
        build();
    }

    spare::Spinner* spinner() const { return spinner_; }

private:
    void build()
    {
        spinner_ = &view().add_at<spare::Spinner>(
            1, services_,
            spare::Spinner::Callbacks{
                .onWin = [this](const spare::Spinner::Win& win) { status_->setText("Won " + win.wrapName); },
                .onSpinStart = [this] { status_->setText("Spinning"); },
                .onBeforeWin = [this] { status_->setText("Here it comes"); }});
        // On a short screen the wheel rises until its stand shows whole.
        const Rect whole = spinner_->screen_bounds();
        spinner_->set_y(std::min(0.0f, services_.layout.H - kFootRoom - (whole.y + whole.h)));
        spinner_->show();
        status_->setText(spinner_->available() ? "Tap the wheel" : "Come back tomorrow");
    }

    void new_day()
    {
        if (spinner_ && spinner_->state() == spare::Spinner::State::spinning) return;
        services_.preference.set("unconditional_spin", Value(std::string("true")));
        if (spinner_) spinner_->destroy();
        build();
    }

    spare::Spinner* spinner_ = nullptr;
    StyledText* status_ = nullptr;
};

const Host registration{"Drive.egg-spinner", [](Services& s) { return std::make_unique<SpinnerHost>(s); }};

}  // namespace
}  // namespace zr::drive
