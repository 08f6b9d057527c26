/*
 * Plays a jigsaw from cutting the picture to setting down the last piece. create() settles the
 * grid and its geometry first, because the pieces and tray are built from them, and gives the
 * pieces a callback into touch_piece(). That follows a drag from press to release and ends it in
 * place() or back in the tray. place() counts remaining_ down and calls complete() for the last
 * piece. Size and snapping come from services_.settings, which also receives the board's offsets
 * and tray scale.
 */
#include "Scenes/Jigsaw/JigsawBoard.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Jigsaw/BoardParts.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <chrono>
#include <cmath>

namespace zr::jigsaw {

namespace {

constexpr float kSnapReach = 25;   // a piece closer than this to its place on both axes snaps there
constexpr float kFingerLead = 80;  // a held piece lies this far left of the finger, so the child sees it
constexpr float kTrayWidth = 168;  // the tray and its gap, beside the board
// Opened without a picture, the board shows the theme's first one.
JigsawEntry first_entry()
{
    // The theme must list at least one picture, since front() on an empty list is undefined.
    const JigsawPicture& first = themeConf().jigsaw.front();
    return {.name = first.name, .x = first.x, .y = first.y};
}

}  // namespace

JigsawBoard::JigsawBoard(Services& services) : ActivityScene(services) {}
JigsawBoard::~JigsawBoard() = default;

void JigsawBoard::create(const std::any& params)
{
    const auto started = std::chrono::steady_clock::now();
    services_.sound_controls.increase_music();
    size_ = services_.settings.selected_size;
    g_ = BoardGeometry::of(size_);
    remaining_ = g_.columns * g_.rows;
    services_.settings.lscalex = g_.tray_scale;
    const SceneParams* p = scene_params(params);
    if (p && p->selected_object_index) {
        index_ = *p->selected_object_index;
        // An index given without picture data keeps that index but shows the first picture.
        entry_ = p->selected_object_data.value_or(first_entry());
    } else {
        index_ = 1;
        entry_ = first_entry();
    }
    animations_ = std::make_unique<Animations>(services_.engine, services_.layout.W, services_.layout.H);
    flat_ = flat_picture(services_, entry_, true);

    view().add<Background>(services_, Background::Kind::plain);
    panel_ = &add_board_panel(services_, view(), flat_);
    const float W = services_.layout.W, H = services_.layout.H;
    yoffset_ = (H - BoardGeometry::kPanelHeight - 20) / 2;
    loffsetx_ = (W - BoardGeometry::kPanelWidth - kTrayWidth) / 2;
    services_.settings.yoffset = yoffset_;
    services_.settings.loffsetx = loffsetx_;
    panel_->set_position(loffsetx_ + 10, yoffset_);

    piece_layer_ = &view().add<Group>();
    outline_layer_ = &piece_layer_->add<Group>();
    all_pieces_ =
        cut_pieces(services_, g_, size_, flat_, {*piece_layer_, *outline_layer_}, yoffset_,
                   [this](JigsawPiece& piece, const TouchEvent& e) { return touch_piece(piece, e); });
    // The copy is shuffled for the tray, while all_pieces_ keeps the order of the cut. Both lists
    // point to the same pieces.
    pieces_ = all_pieces_;
    services_.engine.random.shuffle(pieces_);
    tray_ = &view().add<PieceMenu>(services_, pieces_, g_.piece_height, g_.tray_scale);
    tray_->set_position(W - PieceMenu::kWidth, 0);
    const float t = g_.allowance;
    // Half the allowance comes off both axes: with t = 20 the layer lies at loffsetx_ + 7.5 and
    // 27.5.
    piece_layer_->set_position(loffsetx_ + 17.5f - t / 2, 37.5f - t / 2);
    piece_layer_->to_front();
    fx_ = &view().add<Fx>(services_);

    SheetButton& back = view().add<SheetButton>(
        services_, SheetButtonOptions{.off = "button-back", .on = "button-back", .sc = 1});
    back.set_anchor_children(false);
    const Rect box = back.local_bounds();
    // Subtracting the box's origin places its edges whatever the anchor: the left edge lands at 10
    // and the bottom one 5 above the screen's. With box.x = -40, x becomes 50.
    back.set_position(10 - box.x, H - box.h - 5 - box.y);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == zr::Phase::ended) {
            services_.director.animateTopTo(kMenuScene, SceneParams{.selected_object_index = index_});
        }
        return true;
    });
    build_time_ = std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - started);
}

// hasBegan marks a drag in progress; without it, moves and releases are swallowed. With autosnap a
// piece snaps while moving, otherwise on release.
bool JigsawBoard::touch_piece(JigsawPiece& piece, const TouchEvent& e)
{
    TouchInput& touch = services_.engine.touch;
    const bool autosnap = services_.settings.config.autosnap;
    switch (e.phase) {
    case zr::Phase::began: {
        // Taken while the piece is still in the tray, as its place on screen is lost once it
        // changes parent.
        const Vec2 corner = piece_layer_->to_local(piece.to_content({0, 0}));
        const float shrink = 1 - g_.tray_scale;
        services_.engine.tweens.cancel(piece);
        // Shifts the corner so the piece grows about its middle: at tray scale 0.5 a piece 100
        // wide moves 25 left. Running tweens are cancelled first, or they could overwrite this
        // position.
        piece.set_position(corner.x - g_.piece_width / 2 * shrink, corner.y - g_.piece_height / 2 * shrink);
        piece.markX = piece.x(), piece.markY = piece.y();
        piece.hasBegan = true;
        piece.set_scale(1);
        hint_.start(*piece_layer_, *piece.hint);
        piece.move_to(*piece_layer_);
        piece_layer_->to_front();
        touch.set_focus(piece);
        return true;
    }
    case zr::Phase::moved:
        if (!piece.hasBegan) return true;
        // Finger travel is added to the position marked at the press: from mark 500, a move from
        // 900 to 860 gives 500 - 40 - 80 = 380.
        piece.set_position(e.position.x - e.start.x + piece.markX - kFingerLead,
                           e.position.y - e.start.y + piece.markY);
        piece.set_scale(1);
        if (piece.shadow) piece.shadow->set_visible(false);
        if (autosnap && near_its_place(piece, kSnapReach)) {
            place(piece);
            return false;
        }
        touch.set_focus(piece);
        return true;
    case zr::Phase::ended:
    case zr::Phase::cancelled:
        // A cancelled touch ends the drag as a release does, so that no piece is left hanging.
        if (!piece.hasBegan) return true;
        if (!autosnap && near_its_place(piece, kSnapReach)) {
            place(piece);
            return false;
        }
        // Reached with autosnap too, since a piece near its place would already have snapped
        // during a move. place() stops the hint itself; this path has to do so separately.
        return_to_tray(services_, *tray_, g_, piece);
        hint_.stop();
        return true;
    }
    return true;
}

// Fixes a piece at its exact place for good: its listeners go, so it cannot be picked up again,
// and the touch focus is let go.
void JigsawBoard::place(JigsawPiece& piece)
{
    services_.sound_controls.play_effect("piece_place");
    hint_.stop();
    piece.set_position(piece.end_x, piece.end_y);
    piece.clear_touch_listeners();
    piece.set_rotation(0);
    piece.hasBegan = false;
    piece.placed = true;
    services_.engine.touch.release_focus();
    edge_burst(services_, *piece_layer_, g_, piece);
    tray_->remove_piece(piece.index);
    if (remaining_ == 1) {
        // The count reaches zero before complete() runs, with the last piece already out of the
        // tray.
        remaining_ = 0;
        complete();
    } else {
        --remaining_;
    }
}

void JigsawBoard::entered(const std::any&)
{
    // A board left in the background is not waiting when the app comes back: the child starts from the menu.
    on_screen_ = true;
    services_.engine.keys.events.connect(view(), [this](SystemEvent e) {
        // The flag keeps a resume that arrives after leaving() from starting a second trip to the
        // menu.
        if (e == SystemEvent::resume && on_screen_) go_back();
    });
}

void JigsawBoard::go_back()
{
    // The index goes along so the menu knows which picture was open.
    services_.director.animateBottomTo(kMenuScene, SceneParams{.selected_object_index = index_});
}

void JigsawBoard::leaving()
{
    on_screen_ = false;
    // Placed pieces lost their listeners in place(); this silences those still loose, so none can
    // be dragged while the scene departs.
    for (JigsawPiece* piece : pieces_) piece->clear_touch_listeners();
}

void JigsawBoard::destroy()
{
    // Everything built here belongs to the view and goes with it; only the references are dropped.
    pieces_.clear();
    all_pieces_.clear();
    final_ = nullptr, label_ = nullptr, card_ = nullptr, fx_ = nullptr, tray_ = nullptr;
    panel_ = nullptr, piece_layer_ = nullptr, outline_layer_ = nullptr, hint_.forget();
}

}  // namespace zr::jigsaw
