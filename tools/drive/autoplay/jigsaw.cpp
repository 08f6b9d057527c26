// Plays the jigsaw by touch: from the menu it opens the first picture not yet solved (or the first one);
// on the board it drags each piece that shows in the tray onto its place, scrolling the tray when none
// shows, until the card of the next picture is ready.
#include "Classes/Slider.hpp"
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "Scenes/Jigsaw/JigsawMenu.hpp"
#include "autoplay.hpp"

namespace zr::drive {
namespace {

using jigsaw::JigsawBoard;
using jigsaw::JigsawMenu;
using jigsaw::JigsawPiece;

class JigsawPlayer : public Autoplayer {
public:
    explicit JigsawPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        Scene* scene = app_.engine.scenes.current_scene();
        const std::string name = app_.engine.scenes.current();
        if (name == jigsaw::kMenuScene && scene) return pick(finger, static_cast<JigsawMenu&>(*scene));
        if (name == jigsaw::kBoardScene && scene) return solve(finger, static_cast<JigsawBoard&>(*scene));
        finger.wait(200ms);
        return true;
    }

private:
    bool pick(Finger& finger, JigsawMenu& menu)
    {
        const auto& thumbs = menu.thumbs();
        const auto solved =
            app_.services.preference.get("SolvedJigsawPuzzles").as_map().value_or(Value::Map{});
        std::size_t target = 0;
        for (std::size_t i = 0; i < thumbs.size(); ++i) {
            if (!solved.contains(thumbs[i].data.name)) {
                target = i;
                break;
            }
        }
        const int page = static_cast<int>(target / 4) + 1;
        if (menu.slider().current() != page) {
            const Vec2 arrow =
                (menu.slider().current() < page ? menu.slider().next_arrow() : menu.slider().prev_arrow())
                    .screen_bounds()
                    .centre();
            finger.tap(arrow);
            finger.wait(700ms);
            return true;
        }
        finger.tap(thumbs[target].group->screen_bounds().centre());
        finger.wait(900ms);
        return true;
    }

    bool solve(Finger& finger, JigsawBoard& board)
    {
        if (board.phase() == JigsawBoard::Phase::celebrating) {
            if (board.card_ready()) return false;
            finger.wait(250ms);
            return true;
        }
        const jigsaw::BoardGeometry& g = board.geometry();
        const float H = app_.services.layout.H;
        for (JigsawPiece* piece : board.tray_pieces()) {
            if (piece->parent() != &board.tray().content()) continue;
            const Vec2 centre = piece->to_content({g.piece_width / 2, g.piece_height / 2});
            if (centre.y < 10 || centre.y > H - 10) continue;
            // Where the piece will lie when picked up, and the finger travel that brings it onto its place.
            const float shrink = 1 - g.tray_scale;
            const Vec2 corner = board.piece_layer().to_local(piece->to_content({0, 0}));
            const Vec2 mark{corner.x - g.piece_width / 2 * shrink, corner.y - g.piece_height / 2 * shrink};
            const Vec2 to{centre.x + piece->end_x - mark.x + 80, centre.y + piece->end_y - mark.y};
            finger.drag(centre, to, 600ms);
            finger.wait(300ms);
            return true;
        }
        // Nothing shows in the tray: scroll it up a little.
        const Vec2 from{app_.services.layout.W - 60, H * 0.8f};
        finger.drag(from, {from.x, H * 0.3f}, 600ms);
        finger.wait(800ms);
        return true;
    }

    App& app_;
};

std::unique_ptr<Autoplayer> make(App& app)
{
    return std::make_unique<JigsawPlayer>(app);
}

const Autoplay menu_player{jigsaw::kMenuScene, make};
const Autoplay board_player{jigsaw::kBoardScene, make};

}  // namespace
}  // namespace zr::drive
