/*
 * Makes a label from one or two text nodes: the main text and, if asked for, a dark copy offset
 * behind it. The colour string is turned into components once, during construction, and feeds both
 * the plain colour and the sheen. Later text changes go to both nodes so that they stay alike,
 * while colour changes reach the main text alone.
 */
#include "Classes/Text.hpp"

#include <cctype>

namespace zr {

// A leading '#' is optional and case does not matter: "#FF8000" gives 1, 128 / 255 = 0.502 and 0.
// Three-digit forms such as "#fff" fail the length test and come out black.
std::array<float, 3> hex2rgb(const std::string& hex)
{
    std::string h = hex;
    if (!h.empty() && h[0] == '#') h.erase(0, 1);
    if (h.size() != 6) return {0, 0, 0};
    std::array<float, 3> out{};
    for (int i = 0; i < 3; ++i) {
        int v = 0;
        for (int j = 0; j < 2; ++j) {
            const char c = static_cast<char>(
                std::tolower(static_cast<unsigned char>(h[static_cast<std::size_t>(i * 2 + j)])));
            const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                                                                      : -1;
            // One bad digit makes the whole colour black, so no half-read colour gets out.
            if (d < 0) return {0, 0, 0};
            v = v * 16 + d;
        }
        out[static_cast<std::size_t>(i)] = static_cast<float>(v) / 255.0f;
    }
    return out;
}

StyledText::StyledText(Services& services, std::string text, const TextStyleOptions& o)
{
    const std::string colour =
        o.color ? *o.color
                : colors[static_cast<std::size_t>(services.engine.random.between(0, colors.size() - 1))];
    const auto [r, g, b] = hex2rgb(colour);
    text::TextStyle style{.font = o.font, .size = o.size, .color = {r, g, b, 1}};
    if (o.gradient) {
        // A sheen: lighter at the top, the colour itself at the bottom.
        style.gradient = text::VerticalGradient{
            {r + (1 - r) * 0.45f, g + (1 - g) * 0.45f, b + (1 - b) * 0.45f, 1}, {r, g, b, 1}};
    }
    // Without an anchor both texts sit by their top-left corner, whatever the vertical anchor says.
    const Vec2 anchor = o.anchor ? *o.anchor : Vec2{0, 0};
    if (o.shadow) {
        text::TextStyle dark = style;
        dark.color = {0, 0, 0, 1};
        // The copied style may carry the sheen, which has to go for the shadow to be plain black.
        dark.gradient.reset();
        // Added before the main text so that it lies behind it, and given `text` while it is still
        // whole, since the main text moves from it.
        shadow_ = &add<Text>(services.text, text, dark);
        shadow_->set_anchor(anchor.x, anchor.y);
        shadow_->set_position(o.shadowX, o.shadowY);
        shadow_->set_alpha(0.2f);
    }
    main_ = &add<Text>(services.text, std::move(text), style);
    main_->set_anchor(anchor.x, anchor.y);
}

void StyledText::setText(const std::string& text)
{
    main_->set_text(text);
    // The pointer is null when the style asked for no shadow.
    if (shadow_) shadow_->set_text(text);
}

void StyledText::setTextColor(float r, float g, float b)
{
    main_->set_colour({r, g, b, 1});
}

StyledText& renderWithStyle(Services& services, Node& parent, const std::string& text,
                            const TextStyleOptions& style)
{
    return parent.add<StyledText>(services, text, style);
}

}  // namespace zr
