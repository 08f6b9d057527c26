#pragma once

#include "Classes/services.hpp"
#include "platform/display/text.hpp"

#include <optional>
#include <string>

namespace zr::graphics {

using TextAlign = text::TextStyle::Align;

// The style of a games' label. The record is only read, so one record may style many labels.
struct TextOptions {
    std::string font = "Roboto-Bold.ttf";
    std::optional<Vec2> anchor;  // of the main text and the shadow; without it their top-left corner
    bool shadow = true;
    float shadowX = 1, shadowY = 1;
    bool gradient = false;
    std::optional<std::string> color;      // RRGGBB or RRGGBBAA; else one of the text colours at random
    std::optional<TextAlign> align;        // of the lines of a wrapping box
    std::optional<float> width;            // a wrapping box; else a single line
    std::optional<text::Outline> outline;  // a rim round the main text, for pale text on a pale ground
};

// The games' label: a firmer drop shadow (black at 80 %) than the interface's, and wrapping boxes.
// From back to front: the shadow, the main text. The group's origin is the main text's reference point.
class StyledText : public Group {
public:
    StyledText(Services& services, const std::string& text, float size, const TextOptions& options);

    // Replaces the text of the main text and of the shadow.
    void setText(const std::string& text);
    // Recolours the main text (RRGGBB or RRGGBBAA); the shadow stays black.
    void setTextColor(const std::string& hex);
    const std::string& text() const { return main_->text(); }
    Text* main() const { return main_; }
    Text* shadow() const { return shadow_; }

private:
    Text* main_ = nullptr;
    Text* shadow_ = nullptr;
};

StyledText& renderWithStyle(Services& services, Node& parent, const std::string& text, float size,
                            const TextOptions& options = {});

// Colour components 0..1 of six or eight hexadecimal digits (alpha last, 1 when absent); opaque black for
// anything else.
text::Rgba hex_colour(const std::string& hex);

}  // namespace zr::graphics
