// The app shell's controls. The interface sheet holds the round buttons, the footer's pills, the slider's
// arrows and dots and the frames of the home cards: frame names and sizes are what the screens ask for, the
// packing is the baker's. The six balloons of the balloon shower are round and glossy, with a knot and a
// long wavy string, in the picture's fixed size: the balloon is drawn a little smaller to make room for the
// string, and a touch anywhere on the picture, string included, pops it.
#include "shell_art.hpp"

#include "bake/kit_frames.hpp"
#include "bake/recipe.hpp"
#include "kit/controls.hpp"
#include "kit/framing.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::shell {
namespace {

using namespace kit;

// The fat white symbols, drawn about the middle of a round button, about 52 across.
Drawing info_symbol(Colour colour)
{
    return place(fill(circle(8.5), colour), 0, -21) +
           fill(rounded_box(-8, -7, 16, 33, 7), colour, {colour, 2});
}

Drawing heart_symbol(Colour colour)
{
    return place(fill(kHeart, colour, {colour, 6}), 0, 3, 1.75);
}

// Two notes joined by a beam.
Drawing note_symbol(Colour colour)
{
    Drawing art = oval(-13, 17, 10.5, 8, colour, -20) + oval(15, 12, 10.5, 8, colour, -20);
    art += stroke("M-5,15V-13", colour, 7) + stroke("M23,10V-21", colour, 7);
    return art + fill("M-8.5,-12L26.5,-22V-10L-8.5,0Z", colour, {colour, 3});
}

Drawing note_off_symbol(Colour colour, Colour strike_line)
{
    return note_symbol(colour) + stroke("M-27,-25L27,27", strike_line, 13) +
           stroke("M-27,-25L27,27", colour, 7);
}

Drawing round(const Tone& tone, const std::function<Drawing(Colour)>& symbol)
{
    return fit(round_button(tone, symbol), kButtonBounds, 42, 43);
}

Drawing kit_button(ButtonKind kind)
{
    return fit(button(kind), kButtonBounds, 42, 43);
}

// A row of four rounded tiles and a plus: more games to play.
Drawing more_apps()
{
    constexpr double width = 123, height = 36;
    Drawing art = pill_button(tone::orange, width, height);
    constexpr std::array<Colour, 3> tiles{{{0xFF94C2}, {0x86D6F7}, {0xBDE877}}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const double x = 28 + 22.0 * i;
        art += fill(rounded_box(x - 8, 8, 16, 16, 5), colour::white, {Colour{0xBC5A2C}, 2});
        art += fill(rounded_box(x - 5, 11, 10, 10, 3), tiles[i]);
    }
    constexpr std::string_view plus = "M-2.5,-8H2.5V-2.5H8V2.5H2.5V8H-2.5V2.5H-8V-2.5H-2.5Z";
    return art + place(fill(plus, Colour{0xBC5A2C}, {Colour{0xBC5A2C}, 6}), 97, 16.5) +
           place(fill(plus, colour::white, {colour::white, 2.5}), 97, 16);
}

// A chunky rounded arrowhead pointing right, 22 x 27.
Drawing slider_arrow(bool right)
{
    constexpr std::string_view arrow = "M-7,-11Q-7,-14 -4,-12.5L9,-2Q11,0 9,2L-4,12.5Q-7,14 -7,11Z";
    const Tone& tone = tone::pink;
    Drawing art = place(fill(arrow, colour::ink, {colour::ink, 8}, .18), .5, 2);
    art += fill(arrow, colour::white, {colour::white, 7});
    art += fill(arrow, Gradient{mix(tone.fill, colour::white, .2), tone.shade}, {tone.line, 1.5});
    art += fill("M-4.5,-8L2,-3Q0,-4 -4.5,-2Z", colour::white, {}, .55);
    return place(right ? art : mirrored(art), 11, 12.8, .76);
}

Drawing slider_dot(bool on)
{
    if (!on)
        return oval(7, 7.6, 6, 6, colour::ink, 0, .15) + oval(7, 7, 5.6, 5.6, colour::white, 0, .85) +
               stroke("M1.9,7A5.1,5.1 0 1 1 12.1,7A5.1,5.1 0 1 1 1.9,7", Colour{0xC3A0F7}, 1.6);
    const Tone& tone = tone::pink;
    return oval(7, 7.8, 6.6, 6.6, colour::ink, 0, .18) + oval(7, 7, 6.6, 6.6, colour::white) +
           oval(7, 7, 4.8, 4.8, Gradient{mix(tone.fill, colour::white, .15), tone.shade}) +
           oval(6, 5, 2.2, 1.4, colour::white, -25, .7);
}

// A home card frame: a white border with a coloured edge and inner line around a see-through window.
Drawing card_frame(const Tone& tone)
{
    constexpr Rect outer{1.5, 1, 117, 186};
    constexpr Rect window{9, 8.5, 102, 171};
    constexpr Rect lip{6.5, 6, 107, 176};
    Drawing art = place(fill(framed_window(outer, 15, window, 9), colour::ink, {}, .2), 0, 3);
    art += fill(framed_window(outer, 15, window, 9), colour::white, {tone.line, 2});
    art += fill(framed_window(lip, 11, window, 9), tone.fill);
    art += fill(framed_window(Rect{7.5, 7, 105, 174}, 10.5, window, 9), Gradient{tone.fill, tone.shade});
    art += stroke(rounded_box(window.x, window.y, window.width, window.height, 9), tone.line, 1.4);
    art += fill(rounded_box(14, 2.2, 92, 2.4, 1.2), colour::white, {}, .7);
    art += place(fill(kHeart, tone.shade), 60, 183.2, .22);
    return art;
}

Drawing language_pill()
{
    return pill_button({{0x8456D2}, {0x6238B4}, {0x45287E}}, 120, 41);
}

constexpr bake::KitFrames frame{.trim = false};

bake::FrameRecipe button_frame(std::string name, std::function<Drawing()> art)
{
    return frame(std::move(name), 42, 43, std::move(art));
}

void add_ui_sheet(bake::Registry& registry)
{
    const Tone music_off{{0xD6D0E4}, {0xB4ABCB}, {0x746A94}};
    registry.add(bake::SheetRecipe{
        .path = "Assets/Interface/ui.png",
        .frames = {button_frame("button-back", [] { return kit_button(ButtonKind::back); }),
                   button_frame("button-home", [] { return kit_button(ButtonKind::home); }),
                   button_frame("button-info", [] { return round(tone::aqua, info_symbol); }),
                   button_frame("button-like", [] { return round(tone::coral, heart_symbol); }),
                   button_frame("button-music-off",
                                [music_off] {
                                    return round(music_off, [music_off](Colour colour) {
                                        return note_off_symbol(colour, music_off.line);
                                    });
                                }),
                   button_frame("button-music-on", [] { return round(tone::lilac, note_symbol); }),
                   button_frame("button-next", [] { return kit_button(ButtonKind::play); }),
                   frame("button-language", 120, 41, language_pill),
                   frame("button-more-apps", 123, 36, more_apps),
                   frame("button-pagination-left", 22, 27, [] { return slider_arrow(false); }),
                   frame("button-pagination-right", 22, 27, [] { return slider_arrow(true); }),
                   frame("button-pagination-off", 14, 14, [] { return slider_dot(false); }),
                   frame("button-pagination-on", 14, 14, [] { return slider_dot(true); }),
                   frame("home-1", 120, 191, [] { return card_frame(tone::rose); }),
                   frame("home-2", 120, 191, [] { return card_frame(tone::sky); }),
                   frame("home-3", 120, 191, [] { return card_frame(tone::gold); }),
                   frame("home-4", 120, 191, [] { return card_frame(tone::lilac); })},
        .padding = 2,
        .width = 293,
        .height = 512});
}

const bake::Recipes ui_sheet(add_ui_sheet);

// The balloons.

constexpr std::string_view kBalloonBody =
    "M0,56C-30,48 -56,20 -56,-12C-56,-76 56,-76 56,-12C56,20 30,48 0,56Z";
constexpr std::string_view kBalloonKnot = "M0,50L9,65Q0,69 -9,65Z";
constexpr std::string_view kBalloonString = "M0,64C-13,80 13,96 0,111S-11,136 2,154";
constexpr Rect kBalloonRoom{-70, -66, 140, 222};

constexpr std::array<Tone, 6> kBalloonColours{tone::rose, tone::sky,   tone::gold,
                                              tone::lime, tone::lilac, tone::coral};

Drawing balloon_picture(const Tone& tone)
{
    const Drawing gloss = shine("14,-50 36,-42 43,-18", 11) + oval(42, -2, 3.5, 5, colour::white, 0, .8) +
                          oval(-26, 24, 14, 9, colour::white, -35, .14);
    Drawing art = stroke(kBalloonString, mix(tone.line, colour::white, .3), 4.5);
    art += form(kBalloonKnot, tone, kLight, {}, 3);
    return art + form(kBalloonBody, tone, {8, -9}, gloss, 3.5);
}

void add_balloons(bake::Registry& registry)
{
    for (std::size_t i = 0; i < kBalloonColours.size(); ++i) {
        const Tone tone = kBalloonColours[i];
        registry.add(bake::PictureRecipe{
            .path = fmt::format("Assets/Ziroza/baloons/baloon{}.png", i + 1),
            .width = 85,
            .height = 113,
            .svg = [tone] { return document(85, 113, fit(balloon_picture(tone), kBalloonRoom, 85, 113)); }});
    }
}

const bake::Recipes balloons(add_balloons);

}  // namespace
}  // namespace zr::shell
