/*
 * Runs the dressing stage as a chain of one piece at a time. offer() waits, advances the cursor
 * and brings the panel and the next piece in; touch() drags that piece, and snap() fixes it, sends
 * the panel away and calls offer() again. Once the cursor passes the third piece, offer() emits
 * the end signal instead. The cursor is 0 before the first offer and then counts from 1, so the
 * current piece sits at index cursor_ - 1.
 */
#include "Classes/Games/Cleaning/Accessories.hpp"

#include "Classes/Games/Cleaning/CleaningSheet.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "platform/engine.hpp"

#include <cmath>

namespace zr::cleaning {
namespace {

constexpr float kDesignWidth = 864, kDesignHeight = 486;
constexpr float kSnapReach = 10;
constexpr float kPanelSide = 167.2f;
constexpr float kPanelInset = 50, kPanelTravel = 150;
constexpr float kOnPanelScale = 1.5f;
constexpr float kHeldOutline = 0.5f;
constexpr Ms kSlide = 400ms, kGrowDelay = 400ms, kGrow = 550ms, kSettle = 350ms;
constexpr Ms kNextPiece = 1000ms;

// In the order they are offered, each with its outline's point in the design space and its nudge on the
// panel.
struct Wear {
    const char* frame;
    Vec2 target;
    Vec2 nudge;
};
constexpr std::array<Wear, 3> kWear{
    {{"uacc1", {406, 328}, {0, 0}}, {"uacc3", {407, 253}, {0, -20}}, {"uacc2", {334, 97}, {10, -30}}}};

}  // namespace

Accessories::Accessories(Services& services) : services_(services)
{
    name = "accessories";
    const float W = services.layout.W, H = services.layout.H;
    const SheetRef sheet = services.pictures.sheet(kCleaningSheet);
    std::array<Picture*, 3> outlines{};
    // The outlines get their own loop so that they are all added before, and so lie beneath, the
    // pieces.
    for (std::size_t i = 0; i < kWear.size(); ++i) {
        auto& outline = add<Picture>(sheet, kWear[i].frame);
        outline.name = std::string("outline-") + kWear[i].frame;
        // Each axis is scaled on its own: on a 1728 by 972 screen, the point (406, 328) lands at
        // (812, 656).
        outline.set_position(kWear[i].target.x / kDesignWidth * W, kWear[i].target.y / kDesignHeight * H);
        outline.set_tint({0, 0, 0, 1});
        outline.set_alpha(0);
        outlines[i] = &outline;
    }
    for (std::size_t i = 0; i < kWear.size(); ++i) {
        auto& piece = add<Accessory>(sheet, kWear[i].frame);
        piece.name = kWear[i].frame;
        piece.frame_name = kWear[i].frame;
        piece.outline = outlines[i];
        piece.set_visible(false);
        piece.on_touch([this, &piece](const TouchEvent& e) { return touch(piece, e); });
        pieces_[i] = &piece;
    }
    const float side = kPanelSide * services.layout.globalScale;
    panel_ = &add<Picture>(services.pictures.picture(kShadowPanel), side, side);
    panel_->name = "accessories-panel";
    panel_home_ = {kPanelInset, H - kPanelInset};
    // The hidden place is 150 left of and 150 below the home place, so the panel slides in
    // diagonally from the corner.
    panel_away_ = {panel_home_.x - kPanelTravel, panel_home_.y + kPanelTravel};
    panel_->set_position(panel_away_.x, panel_away_.y);
    offer(0ms);
}

Accessory* Accessories::offered() const
{
    // Gives null before the first offer, after the last, and in the pause after a piece has
    // snapped on. During the grow delay it already returns the piece, although that is not visible
    // yet.
    if (cursor_ < 1 || cursor_ > 3) return nullptr;
    Accessory* piece = pieces_[static_cast<std::size_t>(cursor_ - 1)];
    return piece->inPlace ? nullptr : piece;
}

void Accessories::offer(Ms delay)
{
    services_.engine.tweens.wait(*this, delay, [this] {
        ++cursor_;
        if (cursor_ > 3) {
            if (!ended_) onAccessoriesEnd.emit();
            ended_ = true;
            return;
        }
        show_panel();
        Accessory& piece = *pieces_[static_cast<std::size_t>(cursor_ - 1)];
        const Wear& wear = kWear[static_cast<std::size_t>(cursor_ - 1)];
        // For a piece 100 wide and 200 high on a screen 486 high, this gives (85, 296) before the
        // nudge.
        piece.waiting = {piece.width() * 0.75f + 10 + wear.nudge.x,
                         services_.layout.H - piece.height() * 0.95f + wear.nudge.y};
        piece.set_position(piece.waiting.x, piece.waiting.y);
        piece.to_front();
        piece.set_scale(piece.x_scale() * 0.01f, piece.y_scale() * 0.01f);
        // The grow delay equals the panel's slide time, so the piece appears as the panel arrives.
        // It stays hidden until then, already shrunk to a hundredth.
        services_.engine.tweens.to(
            piece, {.x_scale = kOnPanelScale, .y_scale = kOnPanelScale},
            {.time = kGrow, .delay = kGrowDelay, .ease = Ease::out_back, .on_start = [this, &piece] {
                 piece.set_visible(true);
                 services_.sound_controls.play_effect_single("appear");
             }});
    });
}

void Accessories::show_panel()
{
    services_.sound_controls.play_effect("circle-come");
    services_.engine.tweens.to(*panel_, {.x = panel_home_.x, .y = panel_home_.y},
                               {.time = kSlide, .ease = Ease::out_expo});
}

void Accessories::hide_panel()
{
    services_.engine.tweens.to(*panel_, {.x = panel_away_.x, .y = panel_away_.y},
                               {.time = kSlide, .ease = Ease::out_expo});
}

// Held, the piece rides under the finger by its middle; a cancelled touch lets go as a release does.
bool Accessories::touch(Accessory& piece, const TouchEvent& e)
{
    Tweens& tweens = services_.engine.tweens;
    switch (e.phase) {
    case Phase::began:
        // Stops a grow or return tween that is still running, which would otherwise work against
        // the finger.
        tweens.cancel(piece);
        piece.to_front();
        piece.hasBegan = true;
        // With the focus set, the drag goes on reaching this piece even when the finger leaves its
        // bounds.
        services_.engine.touch.set_focus(piece);
        piece.outline->set_alpha(kHeldOutline);
        services_.sound_controls.play_effect("button");
        return true;
    case Phase::moved: {
        if (!piece.hasBegan) return true;
        const Vec2 at = to_local(e.position);
        piece.set_position(at.x, at.y);
        services_.engine.touch.set_focus(piece);
        const Vec2 gap = piece.position() - piece.outline->position();
        // The reach is 10 screen units, not scaled: a gap of (6, 7) is about 9.2 and snaps, (8, 8)
        // is about 11.3 and does not. The check runs on each move, so the piece locks on without
        // being released.
        if (std::hypot(gap.x, gap.y) < kSnapReach) snap(piece);
        return true;
    }
    case Phase::ended:
    case Phase::cancelled:
        // snap() clears hasBegan, so the end of a successful drag stops here and does not send the
        // piece back.
        if (!piece.hasBegan) return true;
        services_.engine.touch.release_focus();
        piece.hasBegan = false;
        if (!piece.inPlace) {
            services_.sound_controls.play_effect("wrong");
            tweens.to(piece, {.x = piece.waiting.x, .y = piece.waiting.y},
                      {.time = kSettle, .ease = Ease::out_back});
        }
        return true;
    }
    return true;
}

void Accessories::snap(Accessory& piece)
{
    services_.sound_controls.play_effect("click");
    // No listener is added again, so the piece cannot be dragged off its outline.
    piece.clear_touch_listeners();
    piece.hasBegan = false;
    piece.set_position(piece.outline->x(), piece.outline->y());
    // Returns the piece from its enlarged panel size to the scale the outline is drawn at.
    services_.engine.tweens.to(piece, {.x_scale = 1.0f, .y_scale = 1.0f},
                               {.time = kSettle, .ease = Ease::out_back});
    piece.outline->set_alpha(0);
    services_.engine.touch.release_focus();
    games::CartoonFx(services_).emitSmallStarsFromPointWithColor(*this, piece.outline->x(),
                                                                 piece.outline->y(), "");
    // Set before the next offer, so offered() gives null during the one-second pause.
    piece.inPlace = true;
    hide_panel();
    offer(kNextPiece);
}

}  // namespace zr::cleaning
