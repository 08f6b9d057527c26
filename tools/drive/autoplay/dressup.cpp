// Dresses the pony: each turn, once the three variants have slid in, takes one of them by a point that no
// other piece covers and drags it at a child's pace to where the pony wears it. A game wears one variant of
// every kind, chosen by the first kind offered, so that different seeds dress whole outfits.
#include "Classes/Games/DressUp/DressUp.hpp"
#include "Classes/Games/DressUp/Clothes.hpp"
#include "Classes/Games/DressUp/DressUpConfig.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "game_player.hpp"

#include <cmath>

namespace zr::drive {
namespace {

constexpr Ms kLook = 600ms;  // a child looks at the three pieces before reaching for one
constexpr Ms kDrag = 900ms;
constexpr int kGrid = 6;

class DressUpPlayer : public GamePlayer {
public:
    explicit DressUpPlayer(App& app) : GamePlayer(app) {}

    bool play(Finger& finger) override
    {
        GameScene* scene = game_scene();
        if (!scene) return idle(finger);
        if (const auto won = settle_on_dialog(*scene, finger, stars_)) return *won;
        auto* game = dynamic_cast<dressup::DressUp*>(scene->game());
        if (!game || game->phase() != dressup::DressPhase::dressing) return idle(finger);
        dressup::ClothPiece* piece = choose(*game);
        if (!piece) return idle(finger);
        const auto grab = grab_point(*game, *piece);
        if (!grab) return idle(finger);
        finger.wait(kLook);
        // The piece's corner follows the finger less half its size: aim the corner at its spot.
        const Vec2 spot = game->spot_on_screen(piece->kind(), piece->variant());
        const Vec2 to{spot.x + piece->width() / 2, spot.y + piece->height() / 2};
        finger.drag(*grab, to, kDrag);
        finger.wait(300ms);
        return true;
    }

private:
    bool idle(Finger& finger)
    {
        finger.wait(200ms);
        return true;
    }

    // The variant this game wears, of the turn's kind, once all three are at rest in the column.
    dressup::ClothPiece* choose(dressup::DressUp& game)
    {
        dressup::ClothPiece* wanted = nullptr;
        for (dressup::ClothPiece* piece : game.clothes().pieces()) {
            if (!piece->visible() || piece->parent() != &game.clothes()) continue;
            if (std::abs(piece->x() - game.clothes().rest_x(*piece)) > .5f)
                return nullptr;  // still sliding in
            if (!outfit_) outfit_ = static_cast<int>(*dressup::kind_number(piece->kind()) % 3) + 1;
            if (piece->variant() == *outfit_) wanted = piece;
        }
        return wanted;
    }

    // A point of the piece that no piece above it covers, on screen.
    std::optional<Vec2> grab_point(dressup::DressUp& game, const dressup::ClothPiece& piece) const
    {
        const Rect box = piece.screen_bounds();
        const auto& children = game.clothes().children();
        for (int row = 1; row < kGrid; ++row)
            for (int column = 1; column < kGrid; ++column) {
                const Vec2 p{box.x + box.w * column / kGrid, box.y + box.h * row / kGrid};
                if (p.x >= app_.services.layout.W - 2 || p.y >= app_.services.layout.H - 2) continue;
                bool covered = false;
                for (std::size_t i = piece.index_in_parent() + 1; i < children.size(); ++i)
                    if (children[i]->visible() && children[i]->screen_bounds().contains(p)) covered = true;
                if (!covered) return p;
            }
        return std::nullopt;
    }

    std::optional<int> outfit_;
};

const Autoplay registration{"Scenes.Games.Pack2.scene-DressUp",
                            [](App& app) { return std::make_unique<DressUpPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
