// Plays the music game: it watches the pony's tune, and when the pony sits to listen it presses the same
// keys in the same order at a child's pace; then it waits for the completion dialog's buttons.
#include "Classes/Games/Music/Game.hpp"
#include "Classes/Games/Music/Keyboard.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

namespace zr::drive {
namespace {

constexpr Ms kBetweenKeys = 450ms;  // with the tap itself, a little over half a second a key
constexpr Ms kLook = 100ms;

class MusicPlayer : public GamePlayer {
public:
    explicit MusicPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) {
            finger.wait(kLook);
            return true;
        }
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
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
};

const Autoplay registration{"Scenes.Games.Pack2.scene-Music",
                            [](App& app) { return std::make_unique<MusicPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
