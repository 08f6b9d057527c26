// The treasure sheet: nine cloud puffs, the bag, the key drawn whole and cut into seven pieces that rejoin
// when centred on their places at three quarters of their size, the scroll's rolls, the castle's open door,
// the crown on its pillar and the dark cloud of the duel.
#include "clouds_art.hpp"

#include "kit/controls.hpp"
#include "kit/framing.hpp"
#include "kit/props.hpp"

#include <fmt/format.h>

#include <array>

namespace zr::clouds_art {
namespace {

using namespace kit;

// Each function draws one picture as vector markup, later shapes covering earlier ones, and
// add_treasure wraps the pictures in named frames and registers them as a single sheet. The key's
// pieces are all drawn at their places in the whole key, so whole_key only has to string them
// together. The kKeyParts table then tells add_treasure how far to shift each piece so that it
// sits in the middle of its own frame. The frames hold drawing functions, so whatever those need
// is captured by value.
constexpr Tone kGold = tone::gold;
constexpr double kLine = 3.5;

// The key upright, in the units of its pieces' frames, about the middle of its shaft. The pieces' centres
// are their places' offsets divided by the three quarters they are drawn at.
struct KeyPart {
    // Serves both as the frame's name in the sheet and as the key that key_part looks up, so the
    // two must agree.
    const char* name;
    // For example, key-5's -228 times three quarters is -171, the offset of its place.
    Point centre;
    int width, height;
};
constexpr std::array<KeyPart, 7> kKeyParts{{
    {"key-1", {-37.2, 97.2}, 52, 64},
    {"key-2", {40.8, 97.7}, 52, 64},
    {"key-3", {0, 0}, 44, 226},
    {"key-4", {0, -210.7}, 152, 152},
    {"key-5", {0, -228}, 178, 214},
    {"key-6", {0, -207}, 86, 86},
    {"key-7", {1.2, -119.5}, 84, 52},
}};
// The ring and heart are drawn from this point, but the crown, the collar and the highlights use
// fixed coordinates and would have to be moved by hand with it.
constexpr Point kBow{0, -210};

// A ring's outline: the outer circle and the hole, filled even-odd.
std::string annulus(double x, double y, double outer, double inner)
{
    // An SVG arc whose ends coincide draws nothing, so each circle is a large arc that stops 0.1
    // short of its start and is closed by Z. For y -210 and radii 69 and 42 the circles start at
    // -279 and -252. The hole lies inside both circles, so the even-odd rule leaves it empty.
    return fmt::format("M{0},{1}a{3},{3} 0 1,0 0.1,0Z M{0},{2}a{4},{4} 0 1,1 -0.1,0Z", x, y - outer,
                       y - inner, outer, inner);
}

Drawing even_odd(const std::string& outline, Colour colour)
{
    return fmt::format("<path d=\"{}\" fill=\"{}\" fill-rule=\"evenodd\"/>", outline, colour.hex());
}

Drawing key_ring()
{
    // Three rings stacked from dark to light stand in for an outline. The dark one is 3 wider on
    // both edges and sits 1 lower, so its rim shows 2 at the top and 4 at the bottom; the light
    // one is shifted up and left, leaving the shade on the lower right.
    return even_odd(annulus(kBow.x, kBow.y + 1, 72, 39), kGold.line) +
           even_odd(annulus(kBow.x, kBow.y, 69, 42), kGold.shade) +
           even_odd(annulus(kBow.x - 2, kBow.y - 3, 64, 46), kGold.fill) +
           shine("-44,-252 -28,-266 -8,-272", 7, .8) + shine("44,-184 54,-198", 5, .6);
}

Drawing key_crown()
{
    // A little crown on top of the ring and a curl either side of it.
    const std::string_view kTop = "M-34,-276L-40,-318L-18,-296L0,-326L18,-296L40,-318L34,-276Z";
    Drawing art = form(kTop, kGold, {2, -4}, shine("-26,-292 -30,-306", 3), kLine);
    art += bead(0, -326, 7, tone::rose) + bead(-40, -318, 6, tone::aqua) + bead(40, -318, 6, tone::aqua);
    const std::string_view kCurl =
        "M66,-228C78,-236 84,-214 76,-204C68,-198 70,-188 78,-186C66,-180 56,-196 62,-210Z";
    Drawing curl = form(kCurl, kGold, {1, -3}, {}, kLine);
    // The key's axis is x = 0, so mirroring the right-hand curl puts its twin in place without a
    // shift.
    art += curl + mirrored(curl);
    return art;
}

Drawing key_heart()
{
    // Enlarging the finished heart by 1.9 thickens its line as well, so the line is thinned first:
    // 3.5 / 1.5 * 1.9 is about 4.4 instead of 6.65.
    return place(form(kHeart, tone::rose, {1, -3}, shine("-14,-8 -10,-13", 3), kLine / 1.5), kBow.x,
                 kBow.y + 2, 1.9) +
           sparkle(-14, -216, 5);
}

Drawing key_collar()
{
    // The box runs from y -137, where the ring's dark rim ends, to -103, one unit past the shaft's
    // top at -104, so it bridges the two.
    return form(rounded_box(-29, -137, 60, 34, 12), kGold, {2, -5}, shine("-20,-128 10,-130", 3), kLine) +
           bead(1, -120, 7, tone::aqua);
}

Drawing key_shaft()
{
    // With half its line added, the shaft reaches from about -106 to 112, inside its frame's -113
    // to 113. Any change of shape has to stay within the size given in kKeyParts.
    return form(rounded_box(-15, -104, 30, 214, 14), kGold, {4, -2}, shine("-8,-90 -8,40", 5, .7), kLine);
}

Drawing key_bit(bool right)
{
    // A tooth with two prongs, standing out from the shaft's foot.
    const std::string_view kTooth = "M-16,70L-56,70C-60,70 -60,76 -60,80V92H-48V104H-60V118C-60,124 -56,126 "
                                    "-52,126H-16Z";
    Drawing art = form(kTooth, kGold, {3, -4}, shine("-56,78 -24,78", 3), kLine);
    // The shift is applied before the flip, so the 1.4 to the right ends up as 1.4 to the left,
    // towards the shaft.
    return right ? mirrored(place(art, 1.4, 0)) : art;
}

Drawing key_part(const std::string& name)
{
    if (name == "key-1") return key_bit(false);
    if (name == "key-2") return key_bit(true);
    if (name == "key-3") return key_shaft();
    if (name == "key-4") return key_ring();
    if (name == "key-5") return key_crown();
    if (name == "key-6") return key_heart();
    // key-7 arrives here by default, and so would any name not listed above.
    return key_collar();
}

Drawing whole_key()
{
    Drawing art;
    // The order is by depth, not by number: the shaft goes underneath, and the collar comes last
    // to cover the joint between shaft and ring.
    for (const char* piece : {"key-3", "key-1", "key-2", "key-4", "key-5", "key-6", "key-7"})
        art += key_part(piece);
    return art;
}

Drawing bag(bool open)
{
    constexpr Tone kSack{{0xC89BE8}, {0xAE7CDA}, {0x6E45A0}};
    Drawing art = oval(53.5, 92, 44, 6, colour::ground_shadow, 0, .16);
    if (!open) {
        art += form("M22,38C6,54 6,88 30,92H78C102,88 102,54 86,38Z", kSack, {5, -8},
                    place(form(kHeart, tone::gold, {1, -2}, {}, 2.5), 54, 66, .9) + shine("22,52 18,70", 4));
        art += form("M30,38C26,24 40,16 46,22L54,28L62,22C68,16 82,24 78,38Z", kSack, {2, -3}, {}, 3);
        art += form(rounded_box(34, 32, 40, 10, 5), tone::rose, {1, -2}, {}, 2.5);
        return art;
    }
    // The glow goes down before the sack, so it shows only above and around it, as if rising from
    // the mouth.
    art += glow(53.5, 40, 46, 34, Colour{0xFFF3B0}, .8);
    art += form("M14,78C4,104 14,130 32,134H76C94,130 104,104 94,78Z", kSack, {5, -8},
                place(form(kHeart, tone::gold, {1, -2}, {}, 2.5), 54, 108, .9) + shine("18,92 16,110", 4));
    // The opening is drawn twice, first in the line colour and then 6 narrower on each side, which
    // leaves a rim.
    art += fill("M12,78C14,62 94,62 96,78C94,92 14,92 12,78Z", kSack.line);
    art += fill("M18,78C20,68 88,68 90,78C88,86 20,86 18,78Z", Colour{0x4A2A70});
    art += sparkle(30, 40, 7, Colour{0xFFF6C0}) + sparkle(78, 30, 9, Colour{0xFFF6C0}) + sparkle(56, 16, 6);
    return art;
}

Drawing platform()
{
    // A bank of cloud tops over a rainbow band: it is stretched across the screen, so it is drawn flat.
    Drawing art;
    const double bands = 6, top = 62;
    // Each band is 55 / 6, about 9.2, high but drawn one unit taller; the next band covers the
    // extra, so no gap shows between them.
    for (int i = 0; i < 6; ++i)
        art += box(0, top + i * (117 - top) / bands, 540, (117 - top) / bands + 1,
                   kRainbow[static_cast<std::size_t>(i)]);
    std::string tops = "M0,117L0,56";
    for (int i = 0; i < 12; ++i) {
        const double x = i * 45.0;
        // Twelve scallops of 45 span the 540 width. A quadratic curve rises only halfway to its
        // control point, so controls at 30 and 22 give crests at 43 and 39 by turns.
        tops += fmt::format("Q{:.1f},{} {:.1f},{}", x + 22.5, i % 2 ? 22 : 30, x + 45, 56);
    }
    tops += "L540,74Q270,90 0,74Z";
    art += fill(tops, Colour{0xFFFFFF}, {Colour{0xB9A6E0}, 3});
    art += fill("M0,74Q270,90 540,74L540,80Q270,96 0,80Z", Colour{0xE6DDF8});
    for (int i = 0; i < 12; ++i)
        art += shine(fmt::format("{},{} {},{}", i * 45 + 12, 46, i * 45 + 24, 36), 4, .8);
    return art;
}

Drawing paper_roll(double width, double height)
{
    constexpr Tone kWood{{0xE8B47E}, {0xD2955F}, {0x8C5335}};
    const double r = height / 2;
    Drawing art = form(rounded_box(10, 4, width - 20, height - 8, (height - 8) / 2), tone::cream, {0, -8},
                       shine(fmt::format("24,{} {},{}", height * .3, width - 24, height * .3), 6, .7), 4);
    // The paper starts 10 in from each side and the end caps are 18 wide, so drawing them
    // afterwards hides the paper's ends.
    art += form(rounded_box(0, 0, 18, height, 9), kWood, {2, -6}, {}, 3.5);
    art += form(rounded_box(width - 18, 0, 18, height, 9), kWood, {2, -6}, {}, 3.5);
    (void)r;
    return art;
}

Drawing open_door()
{
    constexpr Tone kWood{{0xE3AC80}, {0xCE8F64}, {0x8C5335}};
    Drawing art = fill(archway(74.5, 101, 84, 96), Colour{0xFFE7A8}, {Colour{0x8C5335}, 4});
    art += glow(74.5, 70, 40, 32, Colour{0xFFFFFF}, .7);
    // The two leaves, swung open to either side.
    const std::string_view kLeaf = "M30,100L4,92L4,22C4,16 10,12 16,14L30,18Z";
    const Drawing leaf = form(kLeaf, kWood, {2, -4},
                              ink("12,24 12,88", 2.5, kWood.line) + ink("22,20 22,94", 2.5, kWood.line) +
                                  oval(24, 60, 3, 3, tone::gold.line),
                              3.5);
    // Mirroring flips the leaf to negative x, and adding the frame's width of 149 brings it back:
    // the hinge edge at 30 lands at 119.
    art += leaf + place(mirrored(leaf), 149, 0);
    return art + sparkle(60, 40, 6) + sparkle(92, 58, 5);
}

Drawing crown_pillar()
{
    constexpr Tone kMarble{{0xF6EEFF}, {0xDCCDF4}, {0x8A72B8}};
    Drawing art = form("M14,150L106,150L98,134L22,134Z", kMarble, {0, -4}, {}, 3.5);
    art += form(rounded_box(30, 40, 60, 96, 8), kMarble, {4, -2},
                ink("44,52 44,126", 3, kMarble.shade) + ink("60,52 60,126", 3, kMarble.shade) +
                    ink("76,52 76,126", 3, kMarble.shade),
                3.5);
    art += form("M10,42L110,42L100,26L20,26Z", kMarble, {0, -4}, {}, 3.5);
    art += form("M22,28C22,8 98,8 98,28Z", tone::rose, {2, -4}, shine("34,18 60,12", 4), 3.5);
    return art;
}

Drawing dark_cloud()
{
    constexpr Tone kStorm{{0x8E82C4}, {0x7468AE}, {0x4A3E82}};
    const std::string outline = puff(
        "-190,50 -200,10 -160,-30 -110,-56 -50,-66 10,-60 70,-64 130,-44 180,-14 200,30 170,60 0,66 -120,64",
        .6);
    return form(outline, kStorm, {6, -12}, shine("-150,-10 -110,-34 -70,-42", 8, .35), 4);
}

Drawing banner(const Tone& tone)
{
    return ink("6,4 6,96", 5, tone::cocoa.fill) +
           form("M8,8L56,14L40,30L56,46L8,52Z", tone, {2, -4}, shine("14,16 34,18", 3), 3.5);
}

void add_treasure(bake::Registry& registry)
{
    std::vector<bake::FrameRecipe> frames;
    frames.push_back(frame("bag-closed", 107, 98, {0, 0}, [] { return bag(false); }));
    frames.push_back(frame("bag-open", 107, 140, {0, 0}, [] { return bag(true); }));
    frames.push_back(frame("castle-banner-darck1", 60, 100, {0, 0}, [] { return banner(tone::lilac); }));
    frames.push_back(frame("castle-banner-darck2", 60, 100, {0, 0}, [] { return banner(tone::rose); }));
    frames.push_back(frame("castle-banner-darck3", 60, 100, {0, 0}, [] { return banner(tone::sky); }));
    frames.push_back(fitted("castle-cloud-dark", 420, 160, {-215, -90, 430, 172}, dark_cloud, 0));
    frames.push_back(frame("castle-dor-open", 149, 103, {0, 0}, open_door));
    frames.push_back(frame("castle-soldier-light", 80, 80, {40, 40},
                           [] { return glow(0, 0, 38, 38, Colour{0xFFF3B0}, .9); }));
    constexpr std::array<Tone, 9> kCloudTones{tone::snow,     tone::ice,  tone::blossom,
                                              tone::lavender, tone::snow, tone::mint,
                                              tone::honey,    tone::snow, tone::ice};
    for (int i = 1; i <= 9; ++i)
        frames.push_back(frame(fmt::format("cloud-{}", i), 170, 124, {85, 62}, [i, kCloudTones] {
            // Clouds are numbered from 1 but the tones from 0, so cloud-9 takes the last entry,
            // ice.
            return puff_cloud(kCloudTones[static_cast<std::size_t>(i - 1)], i - 1, true);
        }));
    // The pillar is drawn 120 wide and squeezed sideways only, so its height of 152 is kept.
    frames.push_back(
        frame("crown-pillar", 70, 152, {0, 0}, [] { return stretch(crown_pillar(), 70.0 / 120, 1); }));
    frames.push_back(fitted(
        "crown", 160, 130, kPropBounds, [] { return prop(PropKind::crown); }, 0));
    for (const KeyPart& part : kKeyParts) {
        const std::string name = part.name;
        // The origin is where the drawing's zero point lands in the frame. For key-1 that is 26 +
        // 37.2 = 63.2 and 32 - 97.2 = -65.2, which puts its centre at (26, 32), the middle of 52
        // by 64.
        frames.push_back(frame(name, part.width, part.height,
                               {part.width / 2.0 - part.centre.x, part.height / 2.0 - part.centre.y},
                               [name] { return key_part(name); }));
    }
    // The box runs from y -340 to 136, enough for the crown's top bead at -333 and the teeth's
    // foot at 126. It is given twice, to the fitting and to the silhouette, and both must stay the
    // same.
    frames.push_back(fitted("key-shadow", 120, 240, {-110, -340, 220, 476}, [] {
        return silhouette(whole_key(), colour::ink, {-110, -340, 220, 476});
    }));
    frames.push_back(frame("paper-end-bottom", 434, 80, {0, 0}, [] { return paper_roll(434, 80); }));
    frames.push_back(frame("paper-end-top", 470, 103, {0, 0}, [] { return paper_roll(470, 103); }));
    frames.push_back(frame("rainbow-platform", 540, 117, {0, 0}, platform));
    registry.add(
        bake::SheetRecipe{.path = "Assets/Images/Games/Clouds/treasure.png", .frames = std::move(frames)});
}

const bake::Recipes treasure(add_treasure);

}  // namespace
}  // namespace zr::clouds_art
