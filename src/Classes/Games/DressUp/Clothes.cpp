/*
 * Makes every piece hidden at the start, groups them in threes by kind, shuffles the groups and
 * slides one group in from the right per turn. A drag moves the piece and reports through two
 * signals, one asking for a silhouette at pick-up and one at release. Whether the piece is worn or
 * goes back is left to whoever listens to the drop.
 */
#include "Classes/Games/DressUp/Clothes.hpp"

#include "Classes/Games/DressUp/DressUpConfig.hpp"
#include "Classes/utils.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace zr::dressup {
namespace {

constexpr float kColumn = .8f, kBalloonColumn = .7f;
constexpr std::array kRows{.25f, .5f, .75f};
constexpr float kRowLift = 50, kEntryGap = 100;
constexpr Ms kSlide = 400ms;

}  // namespace

ClothPiece::ClothPiece(SheetRef sheet, const std::string& frame, std::string kind, int variant,
                       float pony_scale)
    : Picture(std::move(sheet), frame), kind_(std::move(kind)), variant_(variant)
{
    // The kind must be one of kKinds and the variant 1 to 3, as neither is checked here. It reads
    // the member because the parameter has been moved from.
    const Spot& s = spot(*kind_number(kind_), variant);
    // A dress on a pony scaled .65 is worn at 2 * .65 = 1.3 and hangs in the wardrobe at 1.3 * .45
    // = .585.
    scale_factor_ = s.scale * pony_scale;
    board_scale_ = s.boardScale;
    name = frame;
    set_anchor(0, 0);
    set_visible(false);
}

Clothes::Clothes(Services& services, float pony_scale) : services_(services)
{
    name = "wardrobe";
    const SheetRef sheet = services.pictures.sheet(kSheet);
    for (const std::string_view kind : kKinds) {
        std::array<ClothPiece*, 3> triple{};
        for (int v = 1; v <= kVariants; ++v) {
            auto& piece =
                add<ClothPiece>(sheet, fmt::format("{}-{}", kind, v), std::string(kind), v, pony_scale);
            // The front is a separate child of the wardrobe, tied to its bracelet only by this
            // pointer.
            if (kind == "braclet") {
                piece.front = &add<Picture>(sheet, fmt::format("braclet-{}-front", v));
                piece.front->name = fmt::format("braclet-{}-front", v);
                piece.front->set_anchor(0, 0);
                piece.front->set_visible(false);
            }
            piece.on_touch([this, &piece](const TouchEvent& e) { return drag(piece, e); });
            pieces_.push_back(&piece);
            triple[static_cast<std::size_t>(v - 1)] = &piece;
        }
        offers_.push_back(triple);
    }
    services.utils.tableShuffle(offers_);
}

std::string Clothes::showNextClothes()
{
    // With no kind left the result is an empty string and nothing is shown.
    if (offers_.empty()) return {};
    const auto triple = offers_.front();
    offers_.erase(offers_.begin());
    const float W = services_.layout.W, H = services_.layout.H;
    for (std::size_t k = 0; k < triple.size(); ++k) {
        ClothPiece& piece = *triple[k];
        piece.set_visible(true);
        piece.set_scale(piece.wardrobe_scale());
        if (piece.front) piece.front->set_scale(piece.wardrobe_scale());
        // Pieces start beyond the right edge. At H 600 the rows lie at y 100, 250 and 400.
        piece.set_position(W + kEntryGap, kRows[k] * H - kRowLift);
        services_.engine.tweens.to(
            piece, {.x = rest_x(piece)},
            {.time = kSlide,
             .delay = kSlide * static_cast<int>(k),
             .ease = Ease::out_expo,
             .on_start = [this] { services_.sound_controls.play_effect("appearing"); }});
    }
    return triple.front()->kind();
}

float Clothes::rest_x(const ClothPiece& piece) const
{
    const bool wide = piece.kind() == "balloon" && piece.variant() == 2;
    return (wide ? kBalloonColumn : kColumn) * services_.layout.W;
}

void Clothes::hideAll()
{
    // Going through the children rather than pieces_ also hides the bracelet fronts, and leaves
    // alone a piece that has moved to another parent.
    for (const auto& child : children()) child->set_visible(false);
}

bool Clothes::drag(ClothPiece& piece, const TouchEvent& e)
{
    auto& touch = services_.engine.touch;
    switch (e.phase) {
    case Phase::began: {
        services_.sound_controls.play_effect("pick-up");
        // The place must be stored before the first move, since putBack returns the piece to it.
        piece.initBack();
        piece.set_rotation(spot(*kind_number(piece.kind()), piece.variant()).rotation);
        piece.to_front();
        // While dragged, the piece has its worn turn and size; a refused drop has to undo both.
        piece.set_scale(piece.scaleFactor());
        piece.started = true;
        // The flag is shared by all pieces, so a second drag begun before a drop gets no
        // silhouette of its own.
        if (may_hint_) {
            may_hint_ = false;
            onShowShadow.emit(ShadowEvent{piece.kind(), &piece, piece.variant()});
        }
        touch.set_focus(piece);
        break;
    }
    case Phase::moved:
        if (piece.started) {
            const Vec2 at = to_local(e.position);
            // The piece is centred under the finger: with width 100 and height 60, a touch at
            // (400, 300) puts its corner at (350, 270).
            piece.set_position(at.x - piece.width() / 2, at.y - piece.height() / 2);
            touch.set_focus(piece);
        }
        break;
    case Phase::ended:
    case Phase::cancelled:
        if (piece.started) {
            // Cleared before the signal, so a further end of the same drag reports nothing.
            piece.started = false;
            onClothesDropped.emit(DropEvent{piece.kind(), &piece, piece.variant(), piece.wardrobe_scale(),
                                            e.phase == Phase::cancelled});
            may_hint_ = true;
            if (touch.focus() == &piece) touch.release_focus();
        }
        break;
    }
    return true;
}

}  // namespace zr::dressup
