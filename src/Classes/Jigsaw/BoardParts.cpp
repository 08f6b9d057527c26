/*
 * Builds the nodes of a jigsaw board and plays its set moments, from the fresh cut to the solved
 * picture. cut_pieces stores each piece's goal in end_x and end_y, and near_its_place and
 * edge_burst work from those same numbers, as do the outline and the hint laid there. The
 * functions keep nothing between calls: nodes stay with the parent they are added to, and what
 * comes later is left to timers and tweens. HintBlink alone has state, for one waiting or blinking
 * hint at a time.
 */
#include "Classes/Jigsaw/BoardParts.hpp"

#include "Classes/Button.hpp"
#include "Classes/Fx/emitter.hpp"
#include "Classes/Jigsaw/PuzzleImage.hpp"
#include "common/cheers.hpp"
#include "platform/display/container.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>
#include <memory>

namespace zr::jigsaw {
namespace {

constexpr Ms kHintBlink = 1000ms;
constexpr Ms kFinalAfter =
    350ms;  // from the call to the start of the solved picture's fade and the tray's slide
constexpr const char* kStar = "Assets/jigsaw/Common/star.png";
constexpr float kCardWidth = 93, kCardHeight = 70;
constexpr Colour kPictureAreaColour{215 / 255.f, 196 / 255.f, 185 / 255.f, 1};

}  // namespace

Group& add_board_panel(Services& services, Node& parent, const PictureRef& flat)
{
    constexpr float m = BoardGeometry::kMargin;
    Group& panel = parent.add<Group>();
    RectShape& base = panel.add<RectShape>(BoardGeometry::kPictureWidth, BoardGeometry::kPictureHeight);
    base.set_anchor(0, 0);
    base.set_position(m, m);
    // The picture shows in the frame around the picture area, where the panel's shape is opaque.
    Group& frame = panel.add<Group>();
    add_flat(frame, flat, BoardGeometry::kPanelWidth, BoardGeometry::kPanelHeight);
    // Without the shape the frame stays unmasked. With it, the mask is stretched from its own size
    // to the panel's 535 x 405.
    if (PictureRef shape = services.pictures.picture("Assets/jigsaw/panel.png")) {
        frame.set_mask({.picture = shape,
                        .x = BoardGeometry::kPanelWidth / 2,
                        .y = BoardGeometry::kPanelHeight / 2,
                        .x_scale = BoardGeometry::kPanelWidth / shape->width(),
                        .y_scale = BoardGeometry::kPanelHeight / shape->height()});
    }
    // Added after the framed picture to cover its middle, so that the picture shows only around
    // the edge.
    RectShape& area = panel.add<RectShape>(BoardGeometry::kPictureWidth, BoardGeometry::kPictureHeight);
    area.set_anchor(0, 0);
    area.set_position(m, m);
    area.set_fill_colour(kPictureAreaColour);
    if (services.settings.config.overlay) {
        // The faint copy of the picture, 3.75 units of it cut off on every side.
        Container& window = panel.add<Container>(BoardGeometry::kPictureWidth, BoardGeometry::kPictureHeight);
        window.set_anchor(0, 0);
        window.set_position(m, m);
        // 527.5 x 397.5 inside a window of 520 x 390, shifted by half the surplus of 7.5.
        Picture& faint =
            add_flat(window, flat, BoardGeometry::kPictureWidth + m, BoardGeometry::kPictureHeight + m);
        faint.set_position(-m / 2, -m / 2);
        window.set_alpha(0.2f);
    }
    return panel;
}

std::vector<JigsawPiece*> cut_pieces(Services& services, const BoardGeometry& g, const GridSize& size,
                                     const PictureRef& flat, PieceLayers layers, float yoffset,
                                     const PieceTouch& touch)
{
    const std::vector<Edges> cut = cut_grid(g.columns, g.rows, services.engine.random);
    const Config& config = services.settings.config;
    std::vector<JigsawPiece*> pieces;
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            // Row by row, as cut_grid fills it: with 4 columns, row 1 and column 2 read index 6.
            const Edges& e = cut[static_cast<std::size_t>(r * g.columns + c)];
            const PictureRef mask = services.pictures.picture(mask_path(size, e));
            const PictureRef edge = services.pictures.picture(edge_path(size, e));
            JigsawPiece& piece = layers.pieces.add<JigsawPiece>(g, flat, mask, edge, c, r);
            piece.set_anchor(0, 0);  // after it is added, which gives it the default anchor
            // With cells of 130 x 130 and a yoffset of 100, row 1 and column 2 give 260 and 200.
            // The piece itself starts at the tray's scale, while its outline and hint lie on the
            // goal at full size.
            piece.end_x = g.cell_width * static_cast<float>(c);
            piece.end_y = g.cell_height * static_cast<float>(r) + yoffset - 30;
            piece.set_scale(g.tray_scale);
            piece.proxy = &layers.outlines.add<Picture>(edge, g.piece_width, g.piece_height);
            piece.proxy->set_anchor(0, 0);
            piece.proxy->set_position(piece.end_x, piece.end_y);
            piece.proxy->set_alpha(0.5f);
            piece.proxy->set_blend(Blend::add);
            piece.proxy->set_visible(config.border);
            piece.hint = &layers.pieces.add<Picture>(mask, g.piece_width, g.piece_height);
            piece.hint->set_anchor(0, 0);
            piece.hint->set_position(piece.end_x, piece.end_y);
            piece.hint->set_tint(0.5f, 0, 0);
            piece.hint->set_alpha(0.5f);
            piece.hint->set_blend(Blend::multiply);
            // Stays hidden until HintBlink shows it; its alpha then starts from 0, not from the
            // 0.5 set here.
            piece.hint->set_visible(false);
            // `touch` is copied, because the caller's function may be gone when a touch arrives.
            piece.on_touch([touch, &piece](const TouchEvent& ev) { return touch(piece, ev); });
            pieces.push_back(&piece);
        }
    }
    return pieces;
}

bool near_its_place(const JigsawPiece& piece, float reach)
{
    // Each axis is tested by itself and the limit is excluded: with a reach of 20, offsets of 19
    // and 19 pass, 20 and 0 do not.
    return std::abs(piece.x() - piece.end_x) < reach && std::abs(piece.y() - piece.end_y) < reach;
}

void edge_burst(Services& services, Group& layer, const BoardGeometry& g, const JigsawPiece& piece)
{
    // The burst's sizes scale with the allowance: at 50 a star is 16 units wide, at 25 it is 8.
    const float t = g.allowance;
    auto burst =
        std::make_shared<fx::EdgeStarBurst>(services, fx::EmitterOptions{.radiusRange = 1.2f * t,
                                                                         .thickness = 1,
                                                                         .particleDuration = 800ms,
                                                                         .initAlpha = 1,
                                                                         .endAlpha = 0.3f,
                                                                         .particleImage = kStar,
                                                                         .particleImageWidth = 16 * t / 50,
                                                                         .particleImageHeight = 16 * t / 50});
    burst->setColor(fx::kRandomTint);
    const float cx = piece.end_x + g.piece_width / 2, cy = piece.end_y + g.piece_height / 2;
    const float w = g.piece_width / 2, h = g.piece_height / 2;
    // The callback holds the burst by shared pointer, as this function has returned by then, and
    // takes copies of the goal's centre and half sizes, so it does not read the piece.
    services.engine.timers.after(
        layer, 10ms,
        [&layer, burst, cx, cy, w, h](const TimerTick&) {
            for (int i = 0; i < 5; ++i) burst->emit(layer, cx, cy, w, h);
        },
        10);
}

void return_to_tray(Services& services, PieceMenu& tray, const BoardGeometry& g, JigsawPiece& piece)
{
    services.engine.touch.release_focus();
    piece.hasBegan = false;
    tray.to_front();
    services.sound_controls.play_effect("piece_missplace");
    // Taken before putBack, while the piece still has its old parent; set again in the tray's
    // coordinates, it makes the slide begin where the piece was let go.
    const Vec2 at = tray.content().to_local(piece.to_content({0, 0}));
    tray.putBack(piece);
    piece.set_position(at.x, at.y);
    services.engine.tweens.to(
        piece, {.x = piece.oldx, .y = piece.oldy, .x_scale = g.tray_scale, .y_scale = g.tray_scale},
        {.time = 500ms, .ease = Ease::out_quint, .on_complete = [&piece] {
             if (piece.shadow) piece.shadow->set_visible(true);
         }});
}

Group& add_next_card(Services& services, Node& parent, const JigsawEntry& entry, const char* frame,
                     float right, std::function<void()> ready)
{
    Group& card = parent.add<Group>();
    add_flat(card, flat_picture(services, entry, false), kCardWidth, kCardHeight);
    Picture& border = card.add<Picture>(services.pictures.picture(frame), 99, 74);
    border.set_anchor(0, 0);
    border.set_position(-2.5f, -2);
    SheetButton& button = card.add<SheetButton>(
        services, SheetButtonOptions{.off = "button-next", .on = "button-next", .sc = 1});
    // The box may not start at the button's origin, so its offset is subtracted: a box 53 wide
    // with x at -10 puts the button at 30 and its left edge at 20, centred under the card.
    const Rect box = button.local_bounds();
    button.set_position((kCardWidth - box.w) / 2 - box.x, box.h + 38 - box.y);
    // With `right` at 800 and a screen 1000 wide, the card's x is 800 + (200 - 93) / 2 = 853.5.
    card.set_position(right + (services.layout.W - right - kCardWidth) / 2,
                      (services.layout.H - kCardHeight) / 2);
    card.set_alpha(0);
    services.engine.tweens.to(card, {.alpha = 1.0f}, {.time = 300ms, .on_complete = std::move(ready)});
    return card;
}

void play_item_sound(Services& services)
{
    services.sound_controls.prepare_effect({{"item_sound", dino_sound_path(services.engine.random)}});
    services.sound_controls.play_effect_single("item_sound");
}

FinalImage& bring_in_final_image(Services& services, Node& parent, Animations& animations,
                                 const JigsawEntry& entry, Node& tray, Vec2 at, std::function<void()> shown)
{
    auto& image = parent.add<FinalImage>(services, animations, entry, BoardGeometry::kPanelWidth,
                                         BoardGeometry::kPanelHeight);
    image.set_position(at.x, at.y);
    image.set_alpha(0);
    image.onItemTouched.connect(image, [&services, &image] {
        play_item_sound(services);
        image.to_front();
    });
    Tweens& tweens = services.engine.tweens;
    // `shown` runs 850 ms after the call, while the tray goes on sliding until 1350 ms.
    tweens.to(image, {.alpha = 1.0f}, {.time = 500ms, .delay = kFinalAfter, .on_complete = std::move(shown)});
    tweens.to(tray, {.x = services.layout.W - 7},
              {.time = 1000ms, .delay = kFinalAfter, .ease = Ease::out_expo});
    return image;
}

void HintBlink::start(Node& owner, Picture& hint)
{
    if (!services_.settings.config.hint) return;
    // One hint at a time: an earlier wait or blink ends before the new one is set up.
    stop();
    Picture* shown = &hint;
    wait_ = services_.engine.tweens.wait(owner, kWait, [this, shown] {
        blinking_ = shown;
        // Watched from here on, so that stop can tell whether the picture still exists.
        alive_ = shown->watch();
        blink(*shown);
    });
}

void HintBlink::stop()
{
    if (wait_) services_.engine.tweens.cancel(wait_);
    wait_ = {};
    if (blinking_ && alive_.alive()) {
        // Cancelling the picture's tweens breaks the loop, as blink is started again only from
        // their completion.
        services_.engine.tweens.cancel(*blinking_);
        blinking_->set_visible(false);
    }
    blinking_ = nullptr;
}

// One round lasts two seconds, from 0 up to 0.5 and back, and then starts the next; it goes on
// until stop cancels it.
void HintBlink::blink(Picture& hint)
{
    hint.set_visible(true);
    hint.set_alpha(0);
    services_.engine.tweens.to(hint, {.alpha = 0.5f},
                               {.time = kHintBlink, .on_complete = [this, &hint] {
                                    services_.engine.tweens.to(
                                        hint, {.alpha = 0.0f},
                                        {.time = kHintBlink, .on_complete = [this, &hint] { blink(hint); }});
                                }});
}

}  // namespace zr::jigsaw
