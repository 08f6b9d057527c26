// Plays the music game: it watches the pony's tune, and when the pony sits to listen it presses the same
// keys in the same order at a child's pace; then it waits for the completion dialog's buttons.
#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Classes/Games/Music/Game.hpp"
#include "Classes/Games/Music/Keyboard.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"

namespace zr::drive {
namespace {

constexpr Ms kBetweenKeys = 450ms;  // with the tap itself, a little over half a second a key
constexpr Ms kLook = 100ms;

class MusicPlayer : public Autoplayer {
public:
    explicit MusicPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        auto* scene = dynamic_cast<GameScene*>(app_.engine.scenes.current_scene());
        if (!scene) {
            finger.wait(kLook);
            return true;
        }
        if (games::CompletedDialog* done = scene->game_over()) {
            stars_ = done->stars();
            const Picture* replay = done->button(games::DialogSection::Replay);
            if (replay && replay->alpha() >= 1 && replay->y() == 0) return false;
            finger.wait(200ms);
            return true;
        }
        auto* game = dynamic_cast<music::Game*>(scene->game());
        if (!game || game->phase() != music::MusicPhase::listening || !game->input_open()) {
            finger.wait(kLook);
            return true;
        }
        const std::vector<int> tune = game->tune();
        const std::size_t next = game->input().size();
        if (next >= tune.size()) {
            finger.wait(kLook);
            return true;
        }
        const music::Key& key = game->keyboard().key(tune[next]);
        finger.tap(key.picture().screen_bounds().centre());
        finger.wait(kBetweenKeys);
        return true;
    }

    std::optional<int> stars() const override { return stars_; }

private:
    App& app_;
    std::optional<int> stars_;
};

const Autoplay registration{"Scenes.Games.Pack2.scene-Music",
                            [](App& app) { return std::make_unique<MusicPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
