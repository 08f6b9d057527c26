// Plays the shadow game: drags each figure from the tray onto its shadow as soon as it is on the tray.
#include "Scenes/Shadow/shadow.hpp"
#include "Classes/Button.hpp"
#include "autoplay.hpp"

namespace zr::drive {
namespace {

class ShadowPlayer : public Autoplayer {
public:
    explicit ShadowPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        if (app_.engine.scenes.current() != "Scenes.Shadow.shadow" || app_.engine.scenes.changing()) {
            finger.wait(200ms);
            return true;
        }
        auto* game = static_cast<ShadowScene*>(app_.engine.scenes.current_scene());
        if (game->progress() == ShadowScene::Progress::done) {
            const SheetButton* next = game->next_button();
            if (next && next->alpha() >= 1 && next->x_scale() >= 1) return false;
            finger.wait(200ms);
            return true;
        }
        if (!game->piece_ready()) {
            finger.wait(200ms);
            return true;
        }
        const Slide& slide = game->slide();
        const Picture& piece = *game->piece();
        const Vec2 from = slide.to_content(piece.position());
        // The game stretches the hand's travel by (2 - s), so the finger goes a little less far.
        const Vec2 travel = (game->piece_target() - piece.position()) / (2 - game->slide_scale());
        finger.drag(from, from + travel, 700ms);
        return true;
    }

private:
    App& app_;
};

const Autoplay reg{"Scenes.Shadow.shadow", [](App& app) { return std::make_unique<ShadowPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
