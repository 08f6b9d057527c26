/*
 * Measures a label at once but renders it late: a change of text or style updates the metrics and
 * drops the picture, and the next draw() makes a new one.
 */
#include "platform/display/text.hpp"

#include "platform/display/draw_context.hpp"

namespace zr {

Text::Text(const TextContext& context, std::string utf8, text::TextStyle style)
    : context_(context), text_(std::move(utf8)), style_(std::move(style))
{
    measure();
}

void Text::measure()
{
    picture_.reset();
    // Without fonts the metrics are default ones and draw() renders no picture.
    metrics_ = context_.fonts ? text::measure(*context_.fonts, text_, style_) : text::TextMetrics{};
    changed();
}

void Text::set_text(std::string utf8)
{
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    measure();
}

void Text::set_style(text::TextStyle style)
{
    style_ = std::move(style);
    measure();
}

// Colour does not affect the layout, so the metrics stay; the picture was rendered with the old
// style and has to go.
void Text::set_colour(text::Rgba colour)
{
    style_.color = colour;
    style_.gradient.reset();
    picture_.reset();
    changed();
}

Rect Text::local_bounds() const
{
    return {-metrics_.width * anchor_x(), -metrics_.height * anchor_y(), metrics_.width, metrics_.height};
}

void Text::draw(DrawContext& context) const
{
    if (!picture_ && context_.fonts && !text_.empty()) {
        text::Rendered r = text::render(*context_.fonts, text_, style_, context_.pixel_scale);
        if (!r.image.empty()) {
            picture_ = PictureCache::adopt("text:" + text_, std::move(r.image), r.pixel_scale);
            picture_offset_ = {r.image_x, r.image_y};
        }
    }
    if (picture_) {
        const Rect box = local_bounds();
        // The image has its own offset and size, so it is placed relative to the layout box's top
        // left corner.
        context.quad(
            {box.x + picture_offset_.x, box.y + picture_offset_.y, picture_->width(), picture_->height()},
            {0, 0, 1, 1}, picture_.get(), tint());
    }
    draw_children(context);
}

}  // namespace zr
