#pragma once

#include "platform/display/node.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/gfx/effect.hpp"

#include <array>

namespace zr {

// A picture, or one frame of a sheet. Its size is settable apart from its scale. A trimmed frame is placed
// by its source box but bounded by its pixels. The four corners can be moved (and tweened) apart.
class Picture : public Node {
public:
    explicit Picture(PictureRef picture);
    Picture(PictureRef picture, float width, float height);
    Picture(SheetRef sheet, int frame);
    Picture(SheetRef sheet, const std::string& frame_name);

    float width() const override { return width_; }
    float height() const override { return height_; }
    void set_width(float w) override { assign(width_, w); }
    void set_height(float h) override { assign(height_, h); }
    void set_size(float w, float h) { set_width(w), set_height(h); }
    Rect local_bounds() const override;
    bool hit_by_bounds() const override { return true; }
    bool wants_default_anchor() const override { return true; }

    // Shows another frame of the same sheet, keeping the size it was given.
    void set_frame(int frame);
    int frame() const { return frame_; }
    const PictureRef& picture() const { return picture_; }
    const SheetRef& sheet() const { return sheet_; }

    // Corner offsets, clockwise from the top left, in the picture's units.
    enum Corner { top_left, top_right, bottom_right, bottom_left };
    void set_corner(Corner corner, Vec2 offset);
    Vec2 corner(Corner corner) const { return corners_[corner]; }

    // Tweenable corner offsets: Prop::picture_first + 2 * corner (+1 for y).
    static constexpr Prop corner_prop(Corner c, bool y)
    {
        return static_cast<Prop>(static_cast<int>(Prop::picture_first) + 2 * static_cast<int>(c) +
                                 (y ? 1 : 0));
    }
    float get(Prop prop) const override;
    void set(Prop prop, float value) override;

    // A fill effect (radial gradient, blur, grayscale, linear wipe) on the picture.
    const std::optional<gfx::Effect>& effect() const { return effect_; }
    void set_effect(std::optional<gfx::Effect> effect);
    // Tweenable effect values: the wipe's progress, a blur's vertical (and, second, horizontal) reach, a
    // gradient's outer (and, second, inner) radius; third, a blur's sigma.
    static constexpr Prop kEffectFirst = static_cast<Prop>(static_cast<int>(Prop::picture_first) + 8);
    static constexpr Prop kEffectSecond = static_cast<Prop>(static_cast<int>(Prop::picture_first) + 9);
    static constexpr Prop kEffectThird = static_cast<Prop>(static_cast<int>(Prop::picture_first) + 10);
    // Which effect value a property moves (0, 1 or 2), or -1 when it moves none.
    static constexpr int effect_slot(Prop prop)
    {
        const int i = static_cast<int>(prop) - static_cast<int>(kEffectFirst);
        return i >= 0 && i <= 2 ? i : -1;
    }

    void draw(DrawContext& context) const override;
    NodeInfo info() const override;

private:
    const Frame* current_frame() const { return sheet_ ? sheet_->frame(frame_) : nullptr; }

    PictureRef picture_;
    SheetRef sheet_;
    int frame_ = 0;
    float width_ = 0, height_ = 0;
    std::array<Vec2, 4> corners_{};
    std::optional<gfx::Effect> effect_;
};

// The effect value a tween moves, for pictures and shapes alike.
float effect_value(const std::optional<gfx::Effect>& effect, int slot);
void set_effect_value(std::optional<gfx::Effect>& effect, int slot, float value);

}  // namespace zr
