// Plays the picture-piece puzzle: from the menu it opens the first puzzle of the page shown, then drags
// each piece from where it waits onto its place on the silhouette, until the next button is ready.
#include "Classes/Puzzle/Puzzle.hpp"
#include "Classes/Button.hpp"
#include "Classes/Slider.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "Scenes/Puzzle/scene_puzzle_pieces.hpp"
#include "autoplay.hpp"

namespace zr::drive {
namespace {

constexpr Ms kLook = 300ms;  // a child's pause between moves

class PuzzlePlayer : public Autoplayer {
public:
    explicit PuzzlePlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        Scene* scene = app_.engine.scenes.current_scene();
        // The cast picks the branch, so one class serves both scenes; with no current scene both
        // casts give null and the player just waits.
        if (auto* menu = dynamic_cast<PuzzleMenu*>(scene)) return open_first(finger, *menu);
        auto* play = dynamic_cast<PuzzlePlay*>(scene);
        if (!play || !play->board()) {
            finger.wait(kLook);
            return true;
        }
        // Tested before the board's phase, since the wait below would otherwise hide the finish
        // whenever the board has left its play phase.
        if (play->phase() == PlayPhase::finished && play->next_button() &&
            play->next_button()->alpha() >= 1.0f)
            return false;
        if (play->board()->phase() != BoardPhase::play) {
            finger.wait(kLook);
            return true;
        }
        return place_one(finger, *play->board());
    }

private:
    bool open_first(Finger& finger, PuzzleMenu& menu)
    {
        const int page = menu.slider() ? menu.slider()->current() : 1;
        // Pages count from 1, so page 1 starts at item 0 and page 2 at kPerPage.
        const auto index = static_cast<std::size_t>((page - 1) * PuzzleMenu::kPerPage);
        if (index >= menu.items().size()) return false;
        finger.tap(menu.items()[index]->screen_bounds().centre());
        finger.wait(1000ms);
        return true;
    }

    bool place_one(Finger& finger, Puzzle& board)
    {
        for (PuzzlePiece* piece : board.pieces()) {
            if (piece->placed || !piece->accepting) continue;
            // A piece still in its transition ends this turn: a drag measured now would start from
            // a spot it is leaving.
            if (app_.engine.tweens.live() > 0 && piece->transition &&
                app_.engine.tweens.running(piece->transition)) {
                finger.wait(kLook);
                return true;
            }
            const Rect now = piece->screen_bounds();
            const Vec2 from = now.centre();
            // Both points go through the same layer mapping, so their difference is the finger's
            // travel, wherever in the piece its own origin lies. With the centre at (300, 400),
            // the piece at (280, 380) and its place at (500, 200), the drag ends at (520, 220).
            const Vec2 corner = board.layer().to_content({piece->end_x, piece->end_y});
            const Vec2 at = board.layer().to_content({piece->x(), piece->y()});
            finger.drag(from, {from.x + corner.x - at.x, from.y + corner.y - at.y}, 700ms);
            finger.wait(kLook);
            // One drag a call; the next call reads the pieces afresh.
            return true;
        }
        finger.wait(kLook);
        return true;
    }

    App& app_;
};

const Autoplay kMenu{kPuzzleMenu, [](App& app) { return std::make_unique<PuzzlePlayer>(app); }};
const Autoplay kPlay{kPuzzlePlay, [](App& app) { return std::make_unique<PuzzlePlayer>(app); }};

}  // namespace
}  // namespace zr::drive
