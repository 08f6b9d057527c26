#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <array>
#include <string>
#include <vector>

namespace zr::dressup {

// One piece of clothing in the wardrobe: a picture that remembers its kind, its variant, its sizes and the
// place its last drag began.
class ClothPiece : public Picture {
public:
    ClothPiece(SheetRef sheet, const std::string& frame, std::string kind, int variant, float pony_scale);

    void initBack() { back_ = position(); }
    void putBack() { set_position(back_.x, back_.y); }

    const std::string& kind() const { return kind_; }
    int variant() const { return variant_; }
    float scaleFactor() const { return scale_factor_; }  // its size on screen once worn
    float boardScale() const { return board_scale_; }
    float wardrobe_scale() const { return scale_factor_ * board_scale_; }
    Picture* front = nullptr;  // the bracelet's part over the wrist
    bool started = false;      // a drag began on it and has not ended

private:
    std::string kind_;
    int variant_;
    float scale_factor_, board_scale_;
    Vec2 back_{};
};

struct ShadowEvent {
    std::string cname;
    ClothPiece* target;
    int index;
};
struct DropEvent {
    std::string cname;
    ClothPiece* target;
    int index;
    float scale;             // the piece's wardrobe size
    bool cancelled = false;  // the touch was taken away: never a drop
};

// The wardrobe: each turn offers the three variants of one kind in a column on the right; the child drags
// one of them. The kinds come in a random order, one per turn.
class Clothes : public Group {
public:
    Clothes(Services& services, float pony_scale);

    std::string showNextClothes();
    int hasMoreClothes() const { return static_cast<int>(offers_.size()); }
    void hideAll();
    // Where an offered piece comes to rest in the column (at its wardrobe size).
    float rest_x(const ClothPiece& piece) const;

    const std::vector<ClothPiece*>& pieces() const { return pieces_; }

    Signal<const ShadowEvent&> onShowShadow;
    Signal<const DropEvent&> onClothesDropped;

private:
    bool drag(ClothPiece& piece, const TouchEvent& e);

    Services& services_;
    std::vector<ClothPiece*> pieces_;
    std::vector<std::array<ClothPiece*, 3>> offers_;
    bool may_hint_ = true;  // the next drag may ask for a silhouette
};

}  // namespace zr::dressup
