#pragma once

#include "platform/display/node.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/text/render.hpp"

#include <string>

namespace zr {

// What text nodes need to lay themselves out: the app's fonts and how many pixels a content unit covers.
struct TextContext {
    const text::Fonts* fonts = nullptr;
    float pixel_scale = 1;
};

// A label. It is measured when its text or style changes and drawn into a picture the first time it is
// shown, at the screen's own pixel scale so that it stays sharp.
class Text : public Node {
public:
    Text(const TextContext& context, std::string utf8, text::TextStyle style);

    const std::string& text() const { return text_; }
    void set_text(std::string utf8);
    const text::TextStyle& style() const { return style_; }
    void set_style(text::TextStyle style);
    void set_colour(text::Rgba colour);

    float width() const override { return metrics_.width; }
    float height() const override { return metrics_.height; }
    Rect local_bounds() const override;
    bool hit_by_bounds() const override { return true; }
    bool wants_default_anchor() const override { return true; }
    const text::TextMetrics& metrics() const { return metrics_; }

    void draw(DrawContext& context) const override;
    NodeInfo info() const override { return {.text = text_}; }

private:
    void measure();

    TextContext context_;
    std::string text_;
    text::TextStyle style_;
    text::TextMetrics metrics_;
    mutable PictureRef picture_;
    mutable Vec2 picture_offset_{};
};

}  // namespace zr
