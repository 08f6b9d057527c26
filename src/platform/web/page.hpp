#pragma once

#include "platform/display/geometry.hpp"
#include "platform/image.hpp"
#include "platform/text/fonts.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zr::web {

// An HTML page laid out at a width, with its text shaped by the app's own fonts. It draws itself into a
// picture and says which link lies under a point.
class Page {
public:
    // `style` is the page's default style sheet; the page's own styles come after it.
    static std::unique_ptr<Page> layout(const text::Fonts& fonts, const std::string& html,
                                        const std::string& style, float width);
    ~Page();

    float width() const;
    float height() const;
    std::string title() const;
    // The part of the page from `top`, `height` units tall, at a pixel scale.
    Image draw(float top, float height, float pixel_scale) const;
    // The address of the link under a point of the page, if any.
    std::optional<std::string> link_at(Vec2 point);

    struct Impl;

private:
    explicit Page(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The default style sheet of our pages: readable body text, headings in the display face.
const std::string& default_style();

}  // namespace zr::web
