// Plays the older database-driven puzzle: waits for the scatter, then drags each piece from where it lies
// onto its place, until the next arrow has faded in.
#include "Classes/Button.hpp"
#include "Spare/Puzzle/old_puzzle_scene.hpp"
#include "autoplay.hpp"

namespace zr::drive {
namespace {

constexpr Ms kLook = 300ms;  // a child's pause between moves
constexpr const char* kScene = "Scenes.Puzzle.old.scene-puzzle-pieces-clone";

class OldPuzzlePlayer : public Autoplayer {
public:
    explicit OldPuzzlePlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        auto* scene = dynamic_cast<OldPuzzleScene*>(app_.engine.scenes.current_scene());
        if (!scene || !scene->board()) {
            finger.wait(kLook);
            return true;
        }
        if (scene->complete()) {
            if (scene->next_button() && scene->next_button()->alpha() >= 1.0f) return false;
            finger.wait(kLook);
            return true;
        }
        for (OldPuzzlePiece* piece : scene->pieces()) {
            if (piece->placed) continue;
            // A child waits for the pieces to come to rest before picking one up.
            if (!piece->has_touch_listeners() || piece->x() != piece->start.x || piece->y() != piece->start.y)
                break;
            const Vec2 from = scene->board()->to_content({piece->x(), piece->y()});
            const Vec2 to = scene->board()->to_content({piece->target.x, piece->target.y});
            finger.drag(from, to, 700ms);
            finger.wait(kLook);
            return true;
        }
        finger.wait(kLook);
        return true;
    }

private:
    App& app_;
};

const Autoplay kPlay{kScene, [](App& app) { return std::make_unique<OldPuzzlePlayer>(app); }};

}  // namespace
}  // namespace zr::drive
