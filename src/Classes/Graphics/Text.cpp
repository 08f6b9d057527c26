/*
 * Turns words and a style record into a group of one or two text nodes: an optional black shadow,
 * then the main text. The constructor settles font, colour, wrapping and gradient in one style,
 * copies it for the shadow and adds the outline only afterwards. Later changes of the words go to
 * both nodes, so the shadow keeps matching.
 */
#include "Classes/Graphics/Text.hpp"

#include "Classes/Text.hpp"

#include <array>
#include <cctype>

namespace zr::graphics {
namespace {

constexpr float kShadowAlpha = 0.8f;
constexpr float kSheenLift = 0.45f;  // how much lighter the top of a sheen is

}  // namespace

text::Rgba hex_colour(const std::string& hex)
{
    const std::string h = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
    if (h.size() != 6 && h.size() != 8) return {0, 0, 0, 1};
    std::array<float, 4> c{0, 0, 0, 1};
    for (std::size_t i = 0; i < h.size() / 2; ++i) {
        // Two digits make one component: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.5.
        int v = 0;
        for (const char d : h.substr(i * 2, 2)) {
            const int n = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                          : std::isxdigit(static_cast<unsigned char>(d))
                              ? std::tolower(static_cast<unsigned char>(d)) - 'a' + 10
                              : -1;
            // One bad digit turns the whole colour opaque black, components already read included.
            if (n < 0) return {0, 0, 0, 1};
            v = v * 16 + n;
        }
        c[i] = static_cast<float>(v) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

StyledText::StyledText(Services& services, const std::string& words, float size, const TextOptions& o)
{
    // The random generator is drawn from only when the options name no colour.
    const std::string hex =
        o.color ? *o.color
                : colors[static_cast<std::size_t>(services.engine.random.between(0, colors.size() - 1))];
    const text::Rgba colour = hex_colour(hex);
    text::TextStyle style{.font = o.font, .size = size, .color = colour};
    if (o.align) style.align = *o.align;
    if (o.width) style.wrap_width = *o.width;
    if (o.gradient) {
        // Moves a component 45 % of the way to 1, so it cannot overshoot: 0.2 becomes 0.2 + 0.8 *
        // 0.45 = 0.56.
        const auto lift = [](float c) { return c + (1 - c) * kSheenLift; };
        style.gradient =
            text::VerticalGradient{{lift(colour.r), lift(colour.g), lift(colour.b), colour.a}, colour};
    }
    const Vec2 anchor = o.anchor.value_or(Vec2{0, 0});
    if (o.shadow) {
        text::TextStyle dark = style;
        dark.color = {0, 0, 0, 1};
        dark.gradient.reset();
        shadow_ = &add<Text>(services.text, words, dark);
        shadow_->name = "shadow";
        shadow_->set_anchor(anchor.x, anchor.y);
        shadow_->set_position(o.shadowX, o.shadowY);
        shadow_->set_alpha(kShadowAlpha);
    }
    // Set after the shadow took its copy, so only the main text gets the rim.
    style.outline = o.outline;
    main_ = &add<Text>(services.text, words, style);
    main_->set_anchor(anchor.x, anchor.y);
}

void StyledText::setText(const std::string& words)
{
    main_->set_text(words);
    if (shadow_) shadow_->set_text(words);
}

void StyledText::setTextColor(const std::string& hex)
{
    main_->set_colour(hex_colour(hex));
}

StyledText& renderWithStyle(Services& services, Node& parent, const std::string& text, float size,
                            const TextOptions& options)
{
    return parent.add<StyledText>(services, text, size, options);
}

}  // namespace zr::graphics
