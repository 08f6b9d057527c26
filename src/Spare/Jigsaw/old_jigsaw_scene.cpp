/*
 * Runs one jigsaw from the cut picture to the offer of the next one. create lays out the panel,
 * the pieces and a shuffled tray; touch_piece carries a piece until place fixes it and counts
 * `remaining_` down. The last piece starts a chain: reward plays the animal, its end calls
 * celebrate, and timed waits there lead to finish and the next card. `all_` is the working list of
 * pieces for board removal and leaving, so it is emptied once they have been removed.
 */
#include "Spare/Jigsaw/old_jigsaw_scene.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/AnimalAnimation.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Jigsaw/BoardParts.hpp"
#include "Classes/cheer.hpp"
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::jigsaw {
namespace {

constexpr float kTrayWidth = 168;
constexpr Ms kCardAfter = 1500ms;
constexpr const char* kSolvedKey = "SolvedJigsawPuzzles";

// Picture indexes count from 1 while the list counts from 0. There is no range check here, so
// callers clamp or wrap the index first.
JigsawEntry entry_at(int index)
{
    const auto& list = themeConf().jigsaw;
    const JigsawPicture& p = list[static_cast<std::size_t>(index - 1)];
    return {.name = p.name, .x = p.x, .y = p.y};
}

}  // namespace

OldJigsawScene::OldJigsawScene(Services& services) : ActivityScene(services) {}
OldJigsawScene::~OldJigsawScene() = default;

void OldJigsawScene::create(const std::any& params)
{
    services_.sound_controls.increase_music();
    size_ = services_.settings.selected_size;
    g_ = BoardGeometry::of(size_);
    remaining_ = g_.columns * g_.rows;
    services_.settings.lscalex = g_.tray_scale;
    const SceneParams* p = scene_params(params);
    const int count = static_cast<int>(themeConf().jigsaw.size());
    // An index outside the list is pulled to its nearest end: 12 of 10 pictures becomes 10. The
    // list must not be empty, as clamp needs its lower bound to be no greater than its upper one.
    index_ = p && p->selected_object_index ? std::clamp(*p->selected_object_index, 1, count) : 1;
    // Entry data is taken only when an index came with it; otherwise the entry is looked up, so
    // the two describe the same picture.
    entry_ = p && p->selected_object_index && p->selected_object_data ? *p->selected_object_data
                                                                      : entry_at(index_);
    animations_ = std::make_unique<Animations>(services_.engine, services_.layout.W, services_.layout.H);
    flat_ = flat_picture(services_, entry_, true);

    view().add<Background>(services_, Background::Kind::plain);
    panel_ = &add_board_panel(services_, view(), flat_);
    const float W = services_.layout.W, H = services_.layout.H;
    yoffset_ = (H - BoardGeometry::kPanelHeight - 40) / 2;
    // The panel and the tray are centred as one block, which leaves room for the tray on the
    // right.
    loffsetx_ = (W - BoardGeometry::kPanelWidth - kTrayWidth) / 2;
    services_.settings.yoffset = yoffset_;
    services_.settings.loffsetx = loffsetx_;
    panel_->set_position(loffsetx_ + 10, yoffset_);

    piece_layer_ = &view().add<Group>();
    guides_ = &piece_layer_->add<Group>();
    all_ = cut_pieces(services_, g_, size_, flat_, {*piece_layer_, *guides_}, yoffset_,
                      [this](JigsawPiece& piece, const TouchEvent& e) { return touch_piece(piece, e); });
    // The tray shuffles its own copy of the list, and `all_` keeps the order in which the pieces
    // were cut.
    tray_list_ = all_;
    services_.engine.random.shuffle(tray_list_);
    tray_ = &view().add<PieceMenu>(services_, tray_list_, g_.piece_height, g_.tray_scale);
    tray_->set_position(W - PieceMenu::kWidth, 0);
    const float t = g_.allowance;
    // Half the allowance is taken off both ways: with an allowance of 20 the layer stands at 7.5 +
    // `loffsetx_` across and 27.5 down. `yoffset_` isn't added here because cut_pieces has already
    // been given it.
    piece_layer_->set_position(10 - t / 2 + 7.5f + loffsetx_, 30 - t / 2 + 7.5f);
    piece_layer_->to_front();
    fx_ = &services_.engine.stage.add<Fx>(services_);

    SheetButton& back = view().add<SheetButton>(
        services_, SheetButtonOptions{.off = "button-back", .on = "button-back", .sc = 1});
    back.set_anchor_children(false);
    const Rect box = back.local_bounds();
    // Places the button by its drawn corner, not its origin: bounds starting at -40 put the origin
    // at 50 and the corner at 10.
    back.set_position(10 - box.x, 10 - box.y);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == zr::Phase::ended)
            services_.director.animateTopTo(kMenuScene, SceneParams{.selected_object_index = index_});
        return true;
    });
}

// `hasBegan` ties the phases together: a move or a release without an accepted start is ignored,
// and place clears it.
bool OldJigsawScene::touch_piece(JigsawPiece& piece, const TouchEvent& e)
{
    TouchInput& touch = services_.engine.touch;
    const bool autosnap = services_.settings.config.autosnap;
    switch (e.phase) {
    case zr::Phase::began: {
        // The corner is worked out while the piece still has its old parent and scale; after the
        // changes below, the same call would give another point.
        const Vec2 corner = piece_layer_->to_local(piece.to_content({0, 0}));
        const float shrink = 1 - g_.tray_scale;
        // A tween still running on the piece would pull against the finger.
        services_.engine.tweens.cancel(piece);
        // The piece grows from tray scale to full size, so it is shifted by half the growth to
        // stay centred. At a width of 100 and a tray scale of 0.6 it moves 20 to the left.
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
        // The position is the marked start plus the finger's whole travel, so nothing accumulates
        // from one event to the next.
        piece.set_position(e.position.x - e.start.x + piece.markX, e.position.y - e.start.y + piece.markY);
        piece.set_scale(1);
        if (piece.shadow) piece.shadow->set_visible(false);
        // With autosnap the piece locks while still being dragged; without it, the same distance
        // test waits for the release.
        if (autosnap && near_its_place(piece, kSnapReach)) place(piece);
        return true;
    case zr::Phase::ended:
    case zr::Phase::cancelled:
        if (!piece.hasBegan) return true;
        // A cancelled touch is treated as a release. With autosnap on, a piece that is still loose
        // here goes back to the tray.
        if (!autosnap && near_its_place(piece, kSnapReach)) {
            place(piece);
        } else {
            return_to_tray(services_, *tray_, g_, piece);
            hint_.stop();
        }
        return true;
    }
    return true;
}

// Fixes a piece for good. It must run once per piece, because `remaining_` started at columns
// times rows and the celebration waits for it to reach zero.
void OldJigsawScene::place(JigsawPiece& piece)
{
    services_.sound_controls.play_effect("piece_place");
    hint_.stop();
    piece.set_position(piece.end_x, piece.end_y);
    // Without listeners a placed piece can't be picked up and counted again.
    piece.clear_touch_listeners();
    piece.set_rotation(0);
    piece.hasBegan = false;
    piece.placed = true;
    services_.engine.touch.release_focus();
    edge_burst(services_, *piece_layer_, g_, piece);
    tray_->remove_piece(piece.index);
    if (--remaining_ > 0) return;
    // Saved at the last snap, so that leaving during the celebration keeps the mark.
    Value::Map solved = services_.preference.get(kSolvedKey).as_map().value_or(Value::Map{});
    // Adds to the stored map, so marks for other pictures stay.
    solved[entry_.name] = Value(1);
    services_.preference.set(kSolvedKey, Value(std::move(solved)));
    stage_ = Stage::reward;
    services_.engine.tweens.wait(view(), kRewardAfter, [this] { reward(); });
}

void OldJigsawScene::reward()
{
    AnimalAnimation& animal =
        AnimalAnimation::construct(SkeletonServices::of(services_), view(), Celebration::puzzle);
    // Connected before the animation starts, so its end can't be missed.
    animal.onAnimationSeqFinished.connect(animal, [this] { celebrate(); });
    animal.startPuzzleAnimation();
}

void OldJigsawScene::celebrate()
{
    stage_ = Stage::celebrating;
    services_.sound_controls.decrease_music();
    cheer();
    // Ten quiet seconds: every touch rests, and the back key does nothing.
    overlay_and_wait(kQuietFor);
    // The back key's handlers form a stack: the current one is swapped for one that swallows the
    // key, and after the quiet time that is swapped for go_back. Each pop is matched by a push,
    // which keeps the depth unchanged.
    services_.backbutton.pop();
    services_.backbutton.push(services_.backbutton.swallower());
    Tweens& tweens = services_.engine.tweens;
    tweens.wait(view(), kBalloonsAt, [this] {
        // `fx_` is null once the board has been removed or the scene is leaving.
        if (fx_) fx_->play_smily();
    });
    tweens.wait(view(), kFinishAt, [this] { finish(); });
    tweens.wait(view(), kQuietFor, [this] {
        services_.backbutton.pop();
        // The back stack can still hold this handler when the scene has gone, so it asks the watch
        // before using `this`.
        const Watch alive = watch();
        services_.backbutton.push([this, alive] {
            if (alive.alive()) go_back();
        });
    });
}

void OldJigsawScene::cheer()
{
    play_cheer(services_, {.applause_alone = false});
}

void OldJigsawScene::finish()
{
    stage_ = Stage::finished;
    // The final image is given the panel's own position, so it takes over where the puzzle stood,
    // and the board is removed through the callback.
    final_ = &bring_in_final_image(services_, view(), *animations_, entry_, *tray_,
                                   {loffsetx_ + 10, yoffset_}, [this] { remove_board(); });
    services_.engine.tweens.wait(view(), kCardAfter, [this] {
        play_item_sound(services_);
        show_next_card();
        final_->shake();
    });
}

void OldJigsawScene::remove_board()
{
    if (fx_) fx_->remove(), fx_ = nullptr;
    if (panel_) panel_->remove(), panel_ = nullptr;
    if (guides_) guides_->remove(), guides_ = nullptr;
    for (JigsawPiece* piece : all_) {
        if (piece->hint) piece->hint->remove();
        piece->remove();
    }
    // Emptied so that leaving doesn't reach for pieces that have been removed.
    all_.clear();
}

void OldJigsawScene::show_next_card()
{
    const int count = static_cast<int>(themeConf().jigsaw.size());
    // After the last picture comes the first: 10 of 10 leads to 1, and 4 leads to 5.
    const int next = index_ >= count ? 1 : index_ + 1;
    const JigsawEntry entry = entry_at(next);
    // The card is placed from the right edge of the final image, so finish must have set `final_`
    // first. Taps count only after the callback has marked the card ready.
    card_ = &add_next_card(services_, view(), entry, "Assets/Interface/slider-big-green.png",
                           final_->x() + final_->frame_width(), [this] { card_ready_ = true; });
    card_->name = "next";
    card_->on_touch([this, next, entry](const TouchEvent& e) {
        if (e.phase == zr::Phase::ended && card_ready_) {
            card_ready_ = false;  // one tap leaves once
            services_.sound_controls.play_effect("button");
            services_.director.animateFadeTo(kReentryScene,
                                             SceneParams{.next_scene = std::string(kReentryScene),
                                                         .selected_object_index = next,
                                                         .selected_object_data = entry});
        }
        return true;
    });
}

void OldJigsawScene::entered(const std::any&)
{
    on_screen_ = true;
    // Coming back to the app returns the player to the menu. The `on_screen_` test stops a resume
    // from starting another transition when the scene is already leaving.
    services_.engine.keys.events.connect(view(), [this](SystemEvent e) {
        if (e == SystemEvent::resume && on_screen_) go_back();
    });
}

void OldJigsawScene::go_back()
{
    services_.director.animateBottomTo(kMenuScene, SceneParams{.selected_object_index = index_});
}

void OldJigsawScene::leaving()
{
    on_screen_ = false;
    // The pieces stop answering touches before the transition, so none can be dragged or placed
    // during it.
    for (JigsawPiece* piece : all_) piece->clear_touch_listeners();
    if (final_) final_->clean();
    // The celebration layer sits above the scene, on the stage: it goes with the scene.
    if (fx_) fx_->remove(), fx_ = nullptr;
}

// Drops the scene's references without removing any node through them.
void OldJigsawScene::destroy()
{
    all_.clear();
    tray_list_.clear();
    final_ = nullptr, card_ = nullptr, tray_ = nullptr, panel_ = nullptr;
    piece_layer_ = nullptr, guides_ = nullptr, hint_.forget();
}

}  // namespace zr::jigsaw
