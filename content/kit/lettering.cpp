/*
 * Writes captions as SVG text elements, escaping both the words and the face list on their way
 * into the markup.
 */
#include "kit/lettering.hpp"

#include <fmt/format.h>

namespace zr::kit {
namespace {

std::string_view anchor_name(Anchor anchor)
{
    switch (anchor) {
    case Anchor::start:
        return "start";
    case Anchor::end:
        return "end";
    case Anchor::middle:
        break;
    }
    return "middle";
}

}  // namespace

std::string escaped(std::string_view words)
{
    std::string result;
    result.reserve(words.size());
    // Going byte by byte suits UTF-8, since the bytes of a multi-byte character are all 0x80 or
    // above and match no case. The single pass also means that the ampersands it adds are not
    // escaped again.
    for (const char c : words) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        case '\'':
            result += "&apos;";
            break;
        default:
            result += c;
        }
    }
    return result;
}

Drawing caption(double x, double y, std::string_view words, const Lettering& style)
{
    const std::string text = escaped(words);
    const std::string face = escaped(style.face);
    const std::string common = fmt::format(
        "x=\"{}\" y=\"{}\" font-family=\"{}\" font-size=\"{}\" font-weight=\"{}\" text-anchor=\"{}\"", x, y,
        face, style.size, style.bold ? "bold" : "normal", anchor_name(style.anchor));
    Drawing art;
    // A stroke is centred on the letter's edge, so its inner half is covered by the fill painted
    // afterwards. Doubling the width, 6 to 12, leaves 6 showing outside.
    if (style.outline)
        art += fmt::format(
            "<text {} fill=\"{}\" stroke=\"{}\" stroke-width=\"{}\" stroke-linejoin=\"round\">{}</text>",
            common, style.outline->hex(), style.outline->hex(), 2 * style.outline_width, text);
    return art + fmt::format("<text {} fill=\"{}\">{}</text>", common, style.colour.hex(), text);
}

}  // namespace zr::kit
