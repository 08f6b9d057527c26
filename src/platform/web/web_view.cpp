/*
 * Lays the page out once, in the constructor, and draws it strip by strip into pictures stacked
 * down the scrolling content. The laid-out page is kept afterwards, because a tap asks it which
 * link lies under the finger.
 */
#include "platform/web/web_view.hpp"

#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr::web {
namespace {

constexpr float kStrip = 512;  // units of page a picture holds

}  // namespace

WebView::WebView(const TextContext& text, float width, float height, const std::string& html,
                 const std::string& style)
    : ScrollView(width, height, ScrollAxis::vertical)
{
    if (!text.fonts) return;
    page_ = Page::layout(*text.fonts, html, style, width);
    if (!page_) return;
    set_content_length(page_->height());
    for (float top = 0; top < page_->height(); top += kStrip) {
        // The last strip is cut to what is left: a page 1200 units tall gives strips of 512, 512
        // and 176.
        const float h = std::min(kStrip, page_->height() - top);
        PictureRef strip =
            PictureCache::adopt("page", page_->draw(top, h, text.pixel_scale), text.pixel_scale);
        auto& picture = content().add<Picture>(strip, width, h);
        picture.set_anchor(0, 0);
        picture.set_position(0, top);
    }
    on_tap([this](const TapEvent& e) {
        if (!page_) return false;
        const Vec2 local = content().to_local(e.position);
        if (auto link = page_->link_at(local)) {
            if (on_link) on_link(*link);
            return true;
        }
        return false;
    });
}

}  // namespace zr::web
