/*
 * Puts the pony together from sheet pictures, adds one hidden silhouette for each kind and
 * variant, and later swaps her own dress, mane or tail for the pieces she is given. Silhouettes
 * and worn pieces both take their coordinates from spot(), so a piece lands where its silhouette
 * was. showShadow and hideShadow switch a silhouette, while addClothes records the piece, places
 * it and restacks what she wears. The wave and the jump are chains of delayed tweens that each end
 * in a signal.
 */
#include "Classes/Games/DressUp/Pony.hpp"

#include "Classes/Games/DressUp/Clothes.hpp"
#include "Classes/Games/DressUp/DressUpConfig.hpp"
#include "common/cheers.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

namespace zr::dressup {
namespace {

constexpr float kShadowAlpha = .45f;
constexpr Colour kShadowTint{.23f, .16f, .36f, 1};  // a deep plum that reads as a shadow on any piece
// The alpha of her own dress, mane or tail once a silhouette of the same kind is shown over it.
constexpr float kFadedDefault = .5f;
constexpr Ms kWaveStep = 500ms;
// Angles for one step each, read with a single index in moveHands, so both arrays must keep the
// same length.
constexpr std::array kLeftWave{-5.0f, 5.0f, -5.0f, 5.0f};
constexpr std::array kRightWave{-5.0f, 0.0f, -5.0f, 0.0f};
constexpr Ms kHopStep = 350ms;
// Offsets, not positions: they add up to 0, so she lands where she started. A changed hop needs
// its matching fall.
constexpr std::array kHops{-30.0f, 30.0f, -50.0f, 50.0f};
// Worn pieces are raised in this order, so that what sits on top of what is always the same.
constexpr std::array<std::string_view, 9> kWornOrder{"tail", "dress",   "hair",    "earring", "sunglasses",
                                                     "bags", "braclet", "balloon", "tiara"};

// Anchors at the top-left corner, so a position set later is that of the corner unless the caller
// changes the anchor, as for the left hand.
Picture& part(Group& parent, const SheetRef& sheet, const char* frame)
{
    auto& picture = parent.add<Picture>(sheet, frame);
    picture.name = frame;
    picture.set_anchor(0, 0);
    return picture;
}

}  // namespace

Pony::Pony(Services& services) : services_(services)
{
    name = "pony";
    namespace lay = layout;
    const SheetRef sheet = services.pictures.sheet(kSheet);
    body_ = &add<Group>();
    body_->name = "pony-body-group";
    hands_ = &body_->add<Group>();
    hands_->name = "pony-hands";
    left_hand_ = &part(*hands_, sheet, "pony-left-hand");
    left_hand_->set_anchor(1, .5f);
    left_hand_->set_position(lay::kLeftHandX, lay::kLeftHandY);
    right_hand_ = &part(*hands_, sheet, "pony-right-hand");
    right_hand_->set_position(right_hand_->width() + lay::kRightHandGap, lay::kRightHandY);
    body_picture_ = &part(*body_, sheet, "pony-body");
    body_picture_->set_scale(lay::kBodyScale);

    dress_ = &part(*this, sheet, "dress-default");
    dress_->set_position(lay::kDressX, lay::kDressY);
    dress_->set_scale(lay::kDressScaleX, lay::kDressScaleY);
    head_ = &part(*this, sheet, "pony-head");
    head_->set_position(lay::kHeadX, lay::head_y(body_picture_->height(), head_->height()));
    hair_ = &part(*this, sheet, "hair-default");
    // Measured from the head, so the head must have its position first.
    hair_->set_position(head_->x() + lay::kHairX, head_->y() + lay::kHairY);
    tail_ = &part(*this, sheet, "tail-default");
    tail_->set_scale(lay::kTailScale);
    tail_->set_position(tail_->width() - lay::kTailInset, lay::kTailDrop * tail_->height());
    tail_->to_back();

    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        const std::string kind(kKinds[k]);
        for (int v = 1; v <= kVariants; ++v) {
            // The bracelet's silhouette is cut from its front picture: variant 2 gives
            // "braclet-2-front", where a dress gives "dress-2".
            const std::string frame =
                kind == "braclet" ? fmt::format("braclet-{}-front", v) : fmt::format("{}-{}", kind, v);
            auto& shade = add<Picture>(sheet, frame);
            shade.name = "shadow-" + frame;
            shade.set_anchor(0, 0);
            const Spot& s = spot(k, v);
            shade.set_position(s.x, s.y);
            shade.set_scale(s.scale);
            shade.set_rotation(s.rotation);
            shade.set_tint(kShadowTint);
            shade.set_alpha(kShadowAlpha);
            shade.set_visible(false);
            // Variants count from 1 and slots from 0. Each array has 3 slots, so kVariants must
            // not go above 3.
            shadowClothes_[kind][static_cast<std::size_t>(v - 1)] = &shade;
        }
    }
    // Runs after the loop because raising or lowering a silhouette has to take in every part and
    // silhouette already added.
    adjustShadowIndexes();
}

// An index of 1 raises a silhouette, -1 lowers it, and with another value it stays where it is.
// The silhouettes must exist before this runs: the map's operator[] would add an array of null
// pointers for a missing kind.
void Pony::adjustShadowIndexes()
{
    for (std::size_t k = 0; k < kKinds.size(); ++k)
        for (int v = 1; v <= kVariants; ++v) {
            const int index = spot(k, v).index;
            Picture& shade = *shadowClothes_[std::string(kKinds[k])][static_cast<std::size_t>(v - 1)];
            if (index == 1) shade.to_front();
            if (index == -1) shade.to_back();
        }
}

// Queues the whole wave at once: the steps start at 0, 500, 1000 and 1500 ms, and onPonyReady goes
// out when the last turn of the right hand ends, at about 2000 ms.
void Pony::moveHands()
{
    auto& tweens = services_.engine.tweens;
    for (std::size_t i = 0; i < kLeftWave.size(); ++i) {
        const Ms delay = kWaveStep * static_cast<int>(i);
        tweens.to(*left_hand_, {.rotation = kLeftWave[i]}, {.time = kWaveStep, .delay = delay});
        const bool last = i + 1 == kRightWave.size();
        tweens.to(*right_hand_, {.rotation = kRightWave[i]},
                  {.time = kWaveStep, .delay = delay, .on_complete = [this, last] {
                       if (last) onPonyReady.emit();
                   }});
    }
}

void Pony::jump()
{
    // The same key is prepared again with a newly drawn path on each jump, so this has to come
    // before the play call.
    services_.sound_controls.prepare_effect({{"object_name", dino_sound_path(services_.engine.random)}});
    services_.sound_controls.play_effect("object_name");
    auto& tweens = services_.engine.tweens;
    for (std::size_t i = 0; i < kHops.size(); ++i) {
        const bool last = i + 1 == kHops.size();
        // With delta set, y is a change from where she is: 30 up, 30 down, 50 up, 50 down, in 350
        // ms steps, 1400 ms in all.
        tweens.to(*this, {.y = kHops[i]},
                  {.time = kHopStep,
                   .delay = kHopStep * static_cast<int>(i),
                   .ease = Ease::out_quint,
                   .delta = true,
                   .on_complete = [this, last] {
                       if (last) onPonyCompleted.emit();
                   }});
    }
}

// The kind must be a known one, since its number is used without a check, and variants count from
// 1.
Vec2 Pony::getPieceCoords(const std::string& kind, int variant) const
{
    const Spot& s = spot(*kind_number(kind), variant);
    return {s.x, s.y};
}

Picture& Pony::shadow(const std::string& kind, int variant) const
{
    // An unknown kind throws std::out_of_range from at(), but the variant is not checked: 0 would
    // wrap to a huge index.
    return *shadowClothes_.at(kind)[static_cast<std::size_t>(variant - 1)];
}

// Null for the kinds she has no part of her own for, such as "tiara"; callers test for it.
Picture* Pony::defaultPart(const std::string& kind) const
{
    if (kind == "dress") return dress_;
    if (kind == "hair") return hair_;
    if (kind == "tail") return tail_;
    return nullptr;
}

ClothPiece* Pony::worn(const std::string& kind) const
{
    // Looks up with find, since operator[] would leave a null entry behind for a kind she does not
    // wear.
    const auto it = clothes_.find(kind);
    return it == clothes_.end() ? nullptr : it->second;
}

void Pony::showShadow(const std::string& kind, int variant)
{
    Picture& shade = shadow(kind, variant);
    shade.set_visible(true);
    shade.to_front();
    if (Picture* own = defaultPart(kind)) own->set_alpha(kFadedDefault);
}

void Pony::hideShadow(const std::string& kind, int variant)
{
    shadow(kind, variant).set_visible(false);
}

void Pony::hideDefault(const std::string& kind)
{
    if (Picture* own = defaultPart(kind)) own->set_visible(false);
}

void Pony::hideDefaults()
{
    for (const char* kind : {"dress", "hair", "tail"}) hideDefault(kind);
}

void Pony::headToFront()
{
    head_->to_front();
    hair_->to_front();
}

// The piece must be in clothes_ before adjustIndexes runs, or it would be left out of the
// stacking. The map holds a plain pointer, one per kind, so a later piece of the same kind takes
// over the entry.
void Pony::addClothes(ClothPiece& piece, int variant)
{
    const std::string& kind = piece.kind();
    piece.move_to(*this);
    clothes_[kind] = &piece;
    hideDefault(kind);
    hideShadow(kind, variant);
    // Brings the head and mane back above the new dress. It comes before adjustIndexes, or the
    // head would end up covering the tiara.
    if (kind == "dress") headToFront();
    const Vec2 at = getPieceCoords(kind, variant);
    if (piece.front) {
        piece.front->move_to(*this);
        piece.front->set_position(at.x, at.y);
        piece.front->set_visible(true);
        piece.set_visible(false);
    }
    piece.set_position(at.x, at.y);
    // Divides out the pony's own scale, under which the piece is now drawn: a piece at 1.0 on a
    // pony at 0.5 gets 2.0 and keeps its size.
    piece.set_scale(piece.x_scale() / x_scale(), piece.y_scale() / y_scale());
    adjustIndexes(variant);
}

// The argument is not used: each worn piece is looked up with its own variant. Every raise goes
// above the one before, so later names in kWornOrder end up higher, and the tiara is raised
// whatever its index says.
void Pony::adjustIndexes(int)
{
    for (const std::string_view kind : kWornOrder) {
        ClothPiece* piece = worn(std::string(kind));
        if (!piece) continue;
        const int index = spot(*kind_number(kind), piece->variant()).index;
        if (index == 1 || kind == "tiara") piece->to_front();
        if (index == -1) piece->to_back();
    }
    // The hands are a child of the body group, beside the body picture, and not a direct child of
    // the pony like the clothes.
    hands_->to_front();
}

}  // namespace zr::dressup
