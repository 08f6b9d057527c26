#pragma once

#include "Classes/services.hpp"
#include "platform/display/text.hpp"

#include <optional>
#include <string>

namespace zr {

// The style of a styled label. Colours are six hexadecimal digits; with no colour one of the ten text
// colours is drawn at random.
struct TextStyleOptions {
    std::string font = "Roboto-Bold.ttf";
    float size = 20;
    std::optional<std::string> color;
    std::optional<Vec2> anchor;  // without it the text's top-left corner is at the origin
    bool shadow = true;
    float shadowX = 1, shadowY = 1;
    bool gradient = false;
};

// A label with an optional soft drop shadow (black at 20 %) and an optional sheen, whose text and colour
// can be changed later.
class StyledText : public Group {
public:
    StyledText(Services& services, std::string text, const TextStyleOptions& style);

    void setText(const std::string& text);
    void setTextColor(float r, float g, float b);
    const std::string& text() const { return main_->text(); }

private:
    Text* main_ = nullptr;
    Text* shadow_ = nullptr;
};

// `renderWithStyle`: makes a styled label inside a parent.
StyledText& renderWithStyle(Services& services, Node& parent, const std::string& text,
                            const TextStyleOptions& style);

// Colour components 0..1 of six hexadecimal digits; black for anything else.
std::array<float, 3> hex2rgb(const std::string& hex);

}  // namespace zr
