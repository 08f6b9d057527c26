// The older jigsaw settings on a screen of their own: the corner button opens the switch panel, which
// closes when it asks to, and the size button below opens its fan of grid sizes.
#include "Classes/Background.hpp"
#include "Scenes/activity_scene.hpp"
#include "Spare/Jigsaw/old_settings_menus.hpp"
#include "hosts.hpp"

namespace zr::drive {
namespace {

class JigsawSettingsHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        view().add<Background>(services_, Background::Kind::plain);
        auto& menu = view().add<jigsaw::OldSettingsMenu>(services_);
        menu.onSettingSelected.connect(menu, [this](const std::string&) { open_window(); });
        const Layout& l = services_.layout;
        view().add<jigsaw::OldSizeMenu>(services_, l.W / 2, l.H - 50);
    }

    jigsaw::OldSettingsWindow* window() const { return window_; }

protected:
    void leaving() override
    {
        if (window_) window_->close();
        window_ = nullptr;
    }

private:
    void open_window()
    {
        if (window_) return;
        window_ = &view().add<jigsaw::OldSettingsWindow>(services_);
        window_->onClose.connect(*window_, [this] {
            window_->close();
            window_ = nullptr;
        });
    }

    jigsaw::OldSettingsWindow* window_ = nullptr;
};

const Host registration{"Drive.jigsaw-settings",
                        [](Services& s) { return std::make_unique<JigsawSettingsHost>(s); }};

}  // namespace
}  // namespace zr::drive
