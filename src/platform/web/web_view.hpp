#pragma once

#include "platform/display/text.hpp"
#include "platform/web/page.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zr::web {

// A page in a scrolling window. It is drawn in strips, so a long page needs no huge picture, and a tap on a
// link hands its address to `on_link`.
class WebView : public ScrollView {
public:
    WebView(const TextContext& text, float width, float height, const std::string& html,
            const std::string& style = default_style());

    bool loaded() const { return page_ != nullptr; }
    float page_height() const { return page_ ? page_->height() : 0; }
    std::function<void(const std::string&)> on_link;

private:
    std::unique_ptr<Page> page_;
};

}  // namespace zr::web
