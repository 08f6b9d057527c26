// The puzzle authoring board on a screen of its own, with two small labels that ask it for the finished
// picture and for the puzzle's name.
#include "Classes/Background.hpp"
#include "Classes/Text.hpp"
#include "Scenes/activity_scene.hpp"
#include "Spare/Puzzle/authoring_board.hpp"
#include "hosts.hpp"
#include "platform/input/touch.hpp"

namespace zr::drive {
namespace {

class AuthoringHost : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    void create(const std::any&) override
    {
        view().add<Background>(services_, Background::Kind::plain);
        board_ = &view().add<AuthoringBoard>(services_, "01");
        action("Picture", 12, [this] { board_->showSolution(); });
        action("Name", 40, [this] { board_->say_my_name(); });
    }

protected:
    void leaving() override
    {
        if (board_) board_->clean();
    }

private:
    void action(const std::string& text, float y, std::function<void()> run)
    {
        StyledText& label = renderWithStyle(services_, view(), text, {.size = 18, .color = "5a3d8a"});
        label.name = text;
        label.set_position(12, y);
        label.set_hit_testable(true);
        label.on_touch([run](const TouchEvent& e) {
            if (e.phase == Phase::ended) run();
            return true;
        });
    }

    AuthoringBoard* board_ = nullptr;
};

const Host registration{"Drive.puzzle-authoring",
                        [](Services& s) { return std::make_unique<AuthoringHost>(s); }};

}  // namespace
}  // namespace zr::drive
