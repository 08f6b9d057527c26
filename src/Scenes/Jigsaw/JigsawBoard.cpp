#include "Scenes/Jigsaw/JigsawBoard.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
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
constexpr Ms kHintWait = 2000ms;
constexpr const char* kStar = "Assets/jigsaw/Common/star.png";
constexpr Ms kHintBlink = 1000ms;
constexpr Colour kPictureAreaColour{215 / 255.f, 196 / 255.f, 185 / 255.f, 1};
// Opened without a picture, the board shows the theme's first one.
JigsawEntry first_entry()
{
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
        entry_ = p->selected_object_data.value_or(first_entry());
    } else {
        index_ = 1;
        entry_ = first_entry();
    }
    animations_ = std::make_unique<Animations>(services_.engine, services_.layout.W, services_.layout.H);
    flat_ = flat_picture(services_, entry_, true);

    view().add<Background>(services_, Background::Kind::plain);
    build_panel();
    const float W = services_.layout.W, H = services_.layout.H;
    yoffset_ = (H - BoardGeometry::kPanelHeight - 20) / 2;
    loffsetx_ = (W - BoardGeometry::kPanelWidth - kTrayWidth) / 2;
    services_.settings.yoffset = yoffset_;
    services_.settings.loffsetx = loffsetx_;
    panel_->set_position(loffsetx_ + 10, yoffset_);

    piece_layer_ = &view().add<Group>();
    outline_layer_ = &piece_layer_->add<Group>();
    make_pieces();
    services_.engine.random.shuffle(pieces_);
    tray_ = &view().add<PieceMenu>(services_, pieces_, g_.piece_height, g_.tray_scale);
    tray_->set_position(W - PieceMenu::kWidth, 0);
    const float t = g_.allowance;
    piece_layer_->set_position(loffsetx_ + 17.5f - t / 2, 37.5f - t / 2);
    piece_layer_->to_front();
    fx_ = &view().add<Fx>(services_);

    SheetButton& back = view().add<SheetButton>(
        services_, SheetButtonOptions{.off = "button-back", .on = "button-back", .sc = 1});
    back.set_anchor_children(false);
    const Rect box = back.local_bounds();
    back.set_position(10 - box.x, H - box.h - 5 - box.y);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == zr::Phase::ended) {
            services_.director.animateTopTo(kMenuScene, SceneParams{.selected_object_index = index_});
        }
        return true;
    });
    build_time_ = std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - started);
}

void JigsawBoard::build_panel()
{
    constexpr float m = BoardGeometry::kMargin;
    panel_ = &view().add<Group>();
    RectShape& base = panel_->add<RectShape>(BoardGeometry::kPictureWidth, BoardGeometry::kPictureHeight);
    base.set_anchor(0, 0);
    base.set_position(m, m);
    // The picture shows in the frame around the picture area, where the panel's shape is opaque.
    Group& frame = panel_->add<Group>();
    add_flat(frame, flat_, BoardGeometry::kPanelWidth, BoardGeometry::kPanelHeight);
    if (PictureRef shape = services_.pictures.picture("Assets/jigsaw/panel.png")) {
        frame.set_mask({.picture = shape,
                        .x = BoardGeometry::kPanelWidth / 2,
                        .y = BoardGeometry::kPanelHeight / 2,
                        .x_scale = BoardGeometry::kPanelWidth / shape->width(),
                        .y_scale = BoardGeometry::kPanelHeight / shape->height()});
    }
    RectShape& area = panel_->add<RectShape>(BoardGeometry::kPictureWidth, BoardGeometry::kPictureHeight);
    area.set_anchor(0, 0);
    area.set_position(m, m);
    area.set_fill_colour(kPictureAreaColour);
    if (services_.settings.config.overlay) {
        // The faint copy of the picture, 3.75 units of it cut off on every side.
        Container& window =
            panel_->add<Container>(BoardGeometry::kPictureWidth, BoardGeometry::kPictureHeight);
        window.set_anchor(0, 0);
        window.set_position(m, m);
        Picture& faint =
            add_flat(window, flat_, BoardGeometry::kPictureWidth + m, BoardGeometry::kPictureHeight + m);
        faint.set_position(-m / 2, -m / 2);
        window.set_alpha(0.2f);
    }
}

void JigsawBoard::make_pieces()
{
    const std::vector<Edges> cut = cut_grid(g_.columns, g_.rows, services_.engine.random);
    const Config& config = services_.settings.config;
    for (int r = 0; r < g_.rows; ++r) {
        for (int c = 0; c < g_.columns; ++c) {
            const Edges& e = cut[static_cast<std::size_t>(r * g_.columns + c)];
            const PictureRef mask = services_.pictures.picture(mask_path(size_, e));
            const PictureRef edge = services_.pictures.picture(edge_path(size_, e));
            JigsawPiece& piece = piece_layer_->add<JigsawPiece>(g_, flat_, mask, edge, c, r);
            piece.set_anchor(0, 0);  // after it is added, which gives it the default anchor
            piece.end_x = g_.cell_width * static_cast<float>(c);
            piece.end_y = g_.cell_height * static_cast<float>(r) + yoffset_ - 30;
            piece.set_scale(g_.tray_scale);
            piece.proxy = &outline_layer_->add<Picture>(edge, g_.piece_width, g_.piece_height);
            piece.proxy->set_anchor(0, 0);
            piece.proxy->set_position(piece.end_x, piece.end_y);
            piece.proxy->set_alpha(0.5f);
            piece.proxy->set_blend(Blend::add);
            piece.proxy->set_visible(config.border);
            piece.hint = &piece_layer_->add<Picture>(mask, g_.piece_width, g_.piece_height);
            piece.hint->set_anchor(0, 0);
            piece.hint->set_position(piece.end_x, piece.end_y);
            piece.hint->set_tint(0.5f, 0, 0);
            piece.hint->set_alpha(0.5f);
            piece.hint->set_blend(Blend::multiply);
            piece.hint->set_visible(false);
            piece.on_touch([this, &piece](const TouchEvent& ev) { return touch_piece(piece, ev); });
            pieces_.push_back(&piece);
            all_pieces_.push_back(&piece);
        }
    }
}

bool JigsawBoard::in_reach(const JigsawPiece& piece) const
{
    return std::abs(piece.x() - piece.end_x) < kSnapReach && std::abs(piece.y() - piece.end_y) < kSnapReach;
}

bool JigsawBoard::touch_piece(JigsawPiece& piece, const TouchEvent& e)
{
    TouchInput& touch = services_.engine.touch;
    const bool autosnap = services_.settings.config.autosnap;
    switch (e.phase) {
    case zr::Phase::began: {
        const Vec2 corner = piece_layer_->to_local(piece.to_content({0, 0}));
        const float shrink = 1 - g_.tray_scale;
        services_.engine.tweens.cancel(piece);
        piece.set_position(corner.x - g_.piece_width / 2 * shrink, corner.y - g_.piece_height / 2 * shrink);
        piece.markX = piece.x(), piece.markY = piece.y();
        piece.hasBegan = true;
        piece.set_scale(1);
        start_hint_wait(piece);
        piece.move_to(*piece_layer_);
        piece_layer_->to_front();
        touch.set_focus(piece);
        return true;
    }
    case zr::Phase::moved:
        if (!piece.hasBegan) return true;
        piece.set_position(e.position.x - e.start.x + piece.markX - kFingerLead,
                           e.position.y - e.start.y + piece.markY);
        piece.set_scale(1);
        if (piece.shadow) piece.shadow->set_visible(false);
        if (autosnap && in_reach(piece)) {
            place(piece);
            return false;
        }
        touch.set_focus(piece);
        return true;
    case zr::Phase::ended:
    case zr::Phase::cancelled:
        // A cancelled touch ends the drag as a release does, so that no piece is left hanging.
        if (!piece.hasBegan) return true;
        if (!autosnap && in_reach(piece)) {
            place(piece);
            return false;
        }
        drop_back(piece);
        return true;
    }
    return true;
}

void JigsawBoard::place(JigsawPiece& piece)
{
    services_.sound_controls.play_effect("piece_place");
    stop_hint_wait();
    piece.set_position(piece.end_x, piece.end_y);
    piece.clear_touch_listeners();
    piece.set_rotation(0);
    piece.hasBegan = false;
    piece.placed = true;
    services_.engine.touch.release_focus();
    edge_burst(piece);
    tray_->remove_piece(piece.index);
    if (remaining_ == 1) {
        remaining_ = 0;
        complete();
    } else {
        --remaining_;
    }
}

void JigsawBoard::edge_burst(const JigsawPiece& piece)
{
    const float t = g_.allowance;
    auto burst = std::make_shared<fx::EdgeStarBurst>(services_,
                                                     fx::EmitterOptions{.radiusRange = 1.2f * t,
                                                                        .thickness = 1,
                                                                        .particleDuration = 800ms,
                                                                        .initAlpha = 1,
                                                                        .endAlpha = 0.3f,
                                                                        .particleImage = kStar,
                                                                        .particleImageWidth = 16 * t / 50,
                                                                        .particleImageHeight = 16 * t / 50});
    burst->setColor(fx::kRandomTint);
    const float cx = piece.end_x + g_.piece_width / 2, cy = piece.end_y + g_.piece_height / 2;
    const float w = g_.piece_width / 2, h = g_.piece_height / 2;
    services_.engine.timers.after(
        *piece_layer_, 10ms,
        [this, burst, cx, cy, w, h](const TimerTick&) {
            for (int i = 0; i < 5; ++i) burst->emit(*piece_layer_, cx, cy, w, h);
        },
        10);
}

void JigsawBoard::drop_back(JigsawPiece& piece)
{
    services_.engine.touch.release_focus();
    piece.hasBegan = false;
    tray_->to_front();
    services_.sound_controls.play_effect("piece_missplace");
    const Vec2 at = tray_->content().to_local(piece.to_content({0, 0}));
    tray_->putBack(piece);
    piece.set_position(at.x, at.y);
    services_.engine.tweens.to(
        piece, {.x = piece.oldx, .y = piece.oldy, .x_scale = g_.tray_scale, .y_scale = g_.tray_scale},
        {.time = 500ms, .ease = Ease::out_quint, .on_complete = [&piece] {
             if (piece.shadow) piece.shadow->set_visible(true);
         }});
    stop_hint_wait();
}

void JigsawBoard::start_hint_wait(JigsawPiece& piece)
{
    if (!services_.settings.config.hint) return;
    stop_hint_wait();
    Picture* hint = piece.hint;
    hint_wait_ = services_.engine.tweens.wait(*piece_layer_, kHintWait, [this, hint] {
        blinking_ = hint;
        blinking_alive_ = hint->watch();
        blink(*hint);
    });
}

void JigsawBoard::stop_hint_wait()
{
    if (!services_.settings.config.hint) return;
    if (hint_wait_) services_.engine.tweens.cancel(hint_wait_);
    hint_wait_ = {};
    if (blinking_ && blinking_alive_.alive()) {
        services_.engine.tweens.cancel(*blinking_);
        blinking_->set_visible(false);
    }
    blinking_ = nullptr;
}

void JigsawBoard::blink(Picture& hint)
{
    if (!services_.settings.config.hint) return;
    hint.set_visible(true);
    hint.set_alpha(0);
    services_.engine.tweens.to(hint, {.alpha = 0.5f},
                               {.time = kHintBlink, .on_complete = [this, &hint] {
                                    services_.engine.tweens.to(
                                        hint, {.alpha = 0.0f},
                                        {.time = kHintBlink, .on_complete = [this, &hint] { blink(hint); }});
                                }});
}

void JigsawBoard::entered(const std::any&)
{
    // A board left in the background is not waiting when the app comes back: the child starts from the menu.
    on_screen_ = true;
    services_.engine.keys.events.connect(view(), [this](SystemEvent e) {
        if (e == SystemEvent::resume && on_screen_) go_back();
    });
}

void JigsawBoard::go_back()
{
    services_.director.animateBottomTo(kMenuScene, SceneParams{.selected_object_index = index_});
}

void JigsawBoard::leaving()
{
    on_screen_ = false;
    for (JigsawPiece* piece : pieces_) piece->clear_touch_listeners();
}

void JigsawBoard::destroy()
{
    // Everything built here belongs to the view and goes with it; only the references are dropped.
    pieces_.clear();
    all_pieces_.clear();
    final_ = nullptr, label_ = nullptr, card_ = nullptr, fx_ = nullptr, tray_ = nullptr;
    panel_ = nullptr, piece_layer_ = nullptr, outline_layer_ = nullptr, blinking_ = nullptr;
}

}  // namespace zr::jigsaw
