// Plays the earlier jigsaw board by touch: it drags each piece that shows in the tray onto its place,
// scrolling the tray when none shows, until the card of the next picture is ready.
#include "Spare/Jigsaw/old_jigsaw_scene.hpp"
#include "autoplay.hpp"

namespace zr::drive {
namespace {

using jigsaw::JigsawPiece;
using jigsaw::OldJigsawScene;

constexpr const char* kScene = "Scenes.Jigsaw.jigsaw_old";

class OldJigsawPlayer : public Autoplayer {
public:
    explicit OldJigsawPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        auto* board = dynamic_cast<OldJigsawScene*>(app_.engine.scenes.current_scene());
        if (!board) {
            finger.wait(200ms);
            return true;
        }
        if (board->stage() != OldJigsawScene::Stage::playing) {
            if (board->card_ready()) return false;
            finger.wait(250ms);
            return true;
        }
        const jigsaw::BoardGeometry& g = board->geometry();
        const float H = app_.services.layout.H;
        for (JigsawPiece* piece : board->pieces()) {
            if (piece->placed || piece->parent() != &board->tray().content()) continue;
            const Vec2 centre = piece->to_content({g.piece_width / 2, g.piece_height / 2});
            if (centre.y < 10 || centre.y > H - 10) continue;
            // Where the piece will lie when picked up, and the finger travel that brings it onto its place.
            const float shrink = 1 - g.tray_scale;
            const Vec2 corner = board->piece_layer().to_local(piece->to_content({0, 0}));
            const Vec2 mark{corner.x - g.piece_width / 2 * shrink, corner.y - g.piece_height / 2 * shrink};
            const Vec2 to{centre.x + piece->end_x - mark.x, centre.y + piece->end_y - mark.y};
            finger.drag(centre, to, 600ms);
            finger.wait(300ms);
            return true;
        }
        const Vec2 from{app_.services.layout.W - 60, H * 0.8f};
        finger.drag(from, {from.x, H * 0.3f}, 600ms);
        finger.wait(800ms);
        return true;
    }

private:
    App& app_;
};

const Autoplay kPlay{kScene, [](App& app) { return std::make_unique<OldJigsawPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
