/*
 * Draws a picture, or one frame of a sheet, as a quad with four movable corners and an optional
 * effect. The constructors settle the size, and local_bounds() fits the frame's trimmed pixels
 * into it. draw() joins that box, the corner offsets and the tint into one mesh() call. get() and
 * set() open the corners and the effect's values to tweens and leave other properties to Node.
 */
#include "platform/display/picture.hpp"

#include "platform/display/draw_context.hpp"

namespace zr {

Picture::Picture(PictureRef picture) : picture_(std::move(picture))
{
    if (picture_) width_ = picture_->width(), height_ = picture_->height();
}

Picture::Picture(PictureRef picture, float width, float height)
    : picture_(std::move(picture)), width_(width), height_(height)
{
}

Picture::Picture(SheetRef sheet, int frame) : sheet_(std::move(sheet)), frame_(frame)
{
    if (!sheet_) return;
    picture_ = sheet_->picture;
    if (const Frame* f = current_frame()) width_ = f->source.x, height_ = f->source.y;
}

// The sheet is copied, not moved, into the first argument: the second reads it too, and arguments
// have no fixed order.
Picture::Picture(SheetRef sheet, const std::string& frame_name)
    : Picture(sheet, sheet ? sheet->number(frame_name) : 0)
{
}

void Picture::set_frame(int frame)
{
    // An unknown frame keeps the current one. The size is not touched, so a frame with another
    // source size is stretched to the same box.
    if (!sheet_ || !sheet_->frame(frame)) return;
    assign(frame_, frame);
}

void Picture::set_corner(Corner corner, Vec2 offset)
{
    if (corners_[corner] == offset) return;
    corners_[corner] = offset;
    changed();
}

Rect Picture::local_bounds() const
{
    const Rect box{-width_ * anchor_x(), -height_ * anchor_y(), width_, height_};
    const Frame* f = current_frame();
    if (!f || f->source.x <= 0 || f->source.y <= 0) return box;
    // Bounded by its pixels: the trimmed part of the source box, at the size the picture was given.
    const float sx = width_ / f->source.x, sy = height_ / f->source.y;
    // The anchor applies to the whole source box, so frames trimmed differently stay in line. At
    // width 200, anchor 0.5, source 100, offset 10 and trimmed width 50, x is -100 + 10 * 2 = -80
    // and w is 100.
    return {box.x + f->offset.x * sx, box.y + f->offset.y * sy, f->rect.w * sx, f->rect.h * sy};
}

// Slot 1 is an effect's second value and slot 2 a blur's sigma. Without an effect, or for a slot
// it lacks, the answer is 0.
float effect_value(const std::optional<gfx::Effect>& effect, int slot)
{
    if (!effect) return 0;
    const bool second = slot == 1;
    if (const auto* b = std::get_if<gfx::Blur>(&*effect))
        return slot == 2 ? b->sigma : second ? b->horizontal : b->vertical;
    if (slot == 2) return 0;
    if (const auto* w = std::get_if<gfx::LinearWipe>(&*effect)) return second ? w->smoothness : w->progress;
    if (const auto* g = std::get_if<gfx::RadialGradient>(&*effect))
        return second ? g->radius_inner : g->radius_outer;
    return 0;
}

void set_effect_value(std::optional<gfx::Effect>& effect, int slot, float value)
{
    if (!effect) return;
    const bool second = slot == 1;
    if (auto* b = std::get_if<gfx::Blur>(&*effect))
        (slot == 2 ? b->sigma : second ? b->horizontal : b->vertical) = value;
    if (slot == 2) return;
    if (auto* w = std::get_if<gfx::LinearWipe>(&*effect)) (second ? w->smoothness : w->progress) = value;
    if (auto* g = std::get_if<gfx::RadialGradient>(&*effect))
        (second ? g->radius_inner : g->radius_outer) = value;
}

void Picture::set_effect(std::optional<gfx::Effect> effect)
{
    effect_ = std::move(effect);
    changed();
}

float Picture::get(Prop prop) const
{
    if (const int slot = effect_slot(prop); slot >= 0) return effect_value(effect_, slot);
    const int i = static_cast<int>(prop) - static_cast<int>(Prop::picture_first);
    // Each corner takes two properties, x then y: picture_first + 5 gives i = 5, the y of corner
    // 2.
    if (i >= 0 && i < 8) return i % 2 ? corners_[i / 2].y : corners_[i / 2].x;
    return Node::get(prop);
}

void Picture::set(Prop prop, float value)
{
    if (const int slot = effect_slot(prop); slot >= 0) {
        set_effect_value(effect_, slot, value);
        changed();
        return;
    }
    const int i = static_cast<int>(prop) - static_cast<int>(Prop::picture_first);
    if (i < 0 || i >= 8) return Node::set(prop, value);
    // Works on a copy, so that set_corner() can compare it with the stored offset and report the
    // change.
    Vec2 c = corners_[i / 2];
    (i % 2 ? c.y : c.x) = value;
    set_corner(static_cast<Corner>(i / 2), c);
}

void Picture::draw(DrawContext& context) const
{
    if (picture_ && picture_->width() > 0) {
        const Rect box = local_bounds();
        Rect uv{0, 0, 1, 1};
        if (const Frame* f = current_frame()) {
            // Pixels become fractions of the picture: a frame 32 wide at x 64 in a picture 256
            // wide gets u 0.25 and width 0.125.
            uv = {f->rect.x / picture_->width(), f->rect.y / picture_->height(),
                  f->rect.w / picture_->width(), f->rect.h / picture_->height()};
        }
        const Vec2 positions[] = {Vec2{box.x, box.y} + corners_[top_left],
                                  Vec2{box.x + box.w, box.y} + corners_[top_right],
                                  Vec2{box.x + box.w, box.y + box.h} + corners_[bottom_right],
                                  Vec2{box.x, box.y + box.h} + corners_[bottom_left]};
        const Vec2 uvs[] = {
            {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
        static constexpr std::uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};
        const Colour c = tint();
        // The mesh() that takes an effect wants a colour for each corner, so the tint is repeated.
        const Colour colours[] = {c, c, c, c};
        context.mesh(positions, uvs, kQuad, picture_.get(), colours, effect_ ? &*effect_ : nullptr);
    }
    draw_children(context);
}

NodeInfo Picture::info() const
{
    NodeInfo i;
    if (picture_) i.picture = picture_->name();
    if (const Frame* f = current_frame()) i.frame = f->name;
    return i;
}

}  // namespace zr
