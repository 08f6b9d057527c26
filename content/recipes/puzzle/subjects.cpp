// The things the puzzle pictures are named after, where the kit has none of its own. Each stands on, or is
// centred on, its origin and is drawn in the kit's manner: outlined, shaded forms with a highlight.
#include "subjects.hpp"

#include "kit/controls.hpp"
#include "kit/face.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"

#include <fmt/format.h>

namespace zr::puzzle {

using namespace kit;

namespace {

// Draws a pair of eyes centred on (x, y), with their centres `apart` from each other. Animals seen
// from the side pass 0.1: the fish's eyes fall at x = -110.05 and -109.95, so they coincide and
// read as one.
Drawing eyes(double x, double y, double apart, double r)
{
    Drawing art;
    for (double side : {-1.0, 1.0}) {
        art += oval(x + side * apart / 2, y, r, r * 1.25, colour::pupil);
        art += oval(x + side * apart / 2 + r * .3, y - r * .4, r * .35, r * .35, colour::white);
    }
    return art;
}

}  // namespace

Drawing rainbow_arch()
{
    Drawing art;
    for (std::size_t i = 0; i < kRainbow.size(); ++i) {
        // Radii step by 26 while each band is 28 wide, so neighbours overlap by 2 and no gap
        // shows: 300, 274, 248 and so on. The ends are cut flat on y = 0, and the clouds come last
        // to lie over them.
        const double r = 300 - 26.0 * static_cast<double>(i);
        art += stroke(fmt::format("M{},0A{},{} 0 0 1 {},0", -r, r, r, r), kRainbow[i], 28, "butt");
    }
    return art + place(cloud(), -270, -10, .75) + place(cloud(), 270, -10, .75);
}

Drawing butterfly(const Tone& wings)
{
    Drawing art;
    // Only the right-hand wings are spelled out; the left ones are their mirror image about x = 0.
    // The body has to follow, since it covers the seam where the two sides meet.
    for (bool flip : {false, true}) {
        Drawing side = form("M0,-10C40,-120 150,-110 130,-30C120,10 60,20 0,0Z", wings);
        side += form("M0,5C50,10 110,40 80,90C55,120 10,80 0,20Z", wings);
        side += oval(75, -50, 18, 18, tone::gold.fill) + oval(50, 60, 12, 12, colour::white, 0, .8);
        art += flip ? mirrored(side) : side;
    }
    art += form("M-10,-40Q0,-55 10,-40L8,70Q0,80 -8,70Z", tone::plum);
    art += stroke("M-4,-48Q-20,-90 -34,-98", tone::plum.line, 4) +
           stroke("M4,-48Q20,-90 34,-98", tone::plum.line, 4);
    return art + eyes(0, -36, 10, 3);
}

Drawing carriage()
{
    Drawing art = form("M-150,-40C-150,-170 150,-170 150,-40C150,30 100,60 0,60C-100,60 -150,30 -150,-40Z",
                       tone::blossom);
    art += form("M-60,-110Q0,-130 60,-110L60,-20Q0,-10 -60,-20Z", tone::ice);
    art += stroke("M0,-122V-16", tone::ice.line, 4);
    // Standing on the left of the sum, the star is painted first, so the body lies over it
    // wherever they meet.
    art = place(form(star_outline(26), tone::gold), 0, -175) + art;
    for (double x : {-100.0, 100.0}) {
        art = art + place(form(circle(48), tone::gold) + form(circle(16), tone::cream), x, 70);
    }
    return art;
}

Drawing moon()
{
    // One closed outline makes the crescent: two curves go down its outer edge and two climb back
    // along the inner. At the eye's height it spans roughly x = -120 to -60, hence a face near
    // -85.
    Drawing art = form("M40,-140C-60,-140 -120,-60 -120,10C-120,100 -40,150 40,140C-30,110 -60,50 -60,0"
                       "C-60,-60 -20,-120 40,-140Z",
                       tone::gold);
    art += eyes(-85, -10, 0.1, 6) + stroke("M-100,30Q-88,40 -76,30", tone::gold.line, 4);
    return art + sparkle(60, -60, 22, Colour{0xFFF2A8}) + sparkle(90, 60, 16, Colour{0xFFF2A8});
}

Drawing house()
{
    Drawing art = form("M-140,-150H140V0H-140Z", tone::cream);
    // The roof goes under the walls: it reaches down to y = -140 and they begin at -150, so its
    // lower edge is hidden between them.
    art = form("M-175,-140L0,-290L175,-140Z", tone::coral) + art;
    art += form("M-30,0V-90Q0,-120 30,-90V0Z", tone::cocoa);
    for (double x : {-95.0, 95.0}) art += form(rounded_box(x - 30, -120, 60, 55, 8), tone::sky);
    art += place(flower(tone::pink), -120, -10, .6) + place(flower(tone::lilac), 120, -10, .6);
    return art;
}

Drawing boat()
{
    Drawing art = form("M-20,-60V-330L170,-80Z", tone::snow);
    art += form("M-30,-70V-280L-180,-80Z", tone::rose);
    // The mast covers the gap between the sails' edges at x = -30 and -20. Its foot at y = -50 is
    // level with the top of boat_hull(), so the two join when placed alike.
    art += stroke("M-25,-50V-340", tone::cocoa.line, 9);
    return art;
}

Drawing boat_hull()
{
    Drawing art = form("M-220,-50H220C190,30 120,50 0,50C-120,50 -190,30 -220,-50Z", tone::sky);
    for (int i = 0; i < 3; ++i) art += oval(-90 + 90 * i, -10, 14, 14, tone::snow.fill);
    return art;
}

Drawing kite()
{
    Drawing art = stroke("M0,170C40,220 -40,260 10,320C50,360 -20,400 20,440", tone::plum.line, 5);
    for (int i = 0; i < 3; ++i)
        art += place(bow(i % 2 ? tone::gold : tone::aqua), i % 2 ? -10 : 18, 230 + 80 * i, .5);
    art += form("M0,-200L140,-20L0,170L-140,-20Z", tone::coral);
    // Two rectangles meeting at (0, -20) recolour the upper right and lower left quarters. They
    // spill past the diamond, so the clip must repeat the outline above exactly; the spars then
    // cover the joins.
    art += clip("M0,-200L140,-20L0,170L-140,-20Z",
                box(0, -200, 160, 180, tone::gold.fill) + box(-160, -20, 160, 200, tone::gold.fill));
    art += stroke("M0,-200V170M-140,-20H140", tone::coral.line, 5);
    return art;
}

Drawing ball()
{
    Drawing art = form(circle(150), tone::snow);
    art += clip(circle(150), fill("M-160,-60Q0,20 160,-60V-20Q0,60 -160,-20Z", tone::red.fill) +
                                 fill("M-160,50Q0,130 160,50V90Q0,170 -160,90Z", tone::sky.fill) +
                                 fill("M-20,-160Q60,0 -20,160H20Q100,0 20,-160Z", tone::gold.fill));
    return art + shine("-90,-80 -60,-115 -20,-125", 14);
}

Drawing bird(const Tone& feathers)
{
    Drawing art = form("M-140,-20C-120,-110 40,-120 90,-60C130,-10 100,70 20,80C-60,90 -120,50 -180,60"
                       "C-150,30 -145,10 -140,-20Z",
                       feathers);
    art += form("M-60,-10C-20,-60 50,-40 40,10C20,40 -40,40 -60,-10Z", dimmed(feathers));
    art += form("M100,-70L160,-50L100,-30Z", tone::gold);
    return art + eyes(70, -65, 0.1, 9) + cheek(55, -35, .7);
}

Drawing kitten(const Tone& fur)
{
    Drawing art = lock("60,40 150,20 160,-80 120,-110", 40, fur);
    art += form("M-90,40C-100,-60 -60,-110 0,-110C60,-110 100,-60 90,40Q0,60 -90,40Z", fur);
    art += form("M-100,-160L-110,-260L-40,-210Z", fur) + form("M100,-160L110,-260L40,-210Z", fur);
    art = art + place(form(circle(105), fur) + form("M-100,-60L-110,-150L-40,-100Z", fur) +
                          form("M100,-60L110,-150L40,-100Z", fur),
                      0, -150);
    // The face is given in the whole kitten's coordinates, not the head's: the eyes at y = -160
    // are 10 above the head's centre. If the head moves, the face and whiskers must move with it.
    art += eyes(0, -160, 80, 14) + oval(0, -125, 12, 8, tone::pink.fill) + cheek(-60, -120) + cheek(60, -120);
    art += stroke("M-20,-110Q-10,-100 0,-110Q10,-100 20,-110", fur.line, 4);
    for (double side : {-1.0, 1.0})
        art += stroke(
            fmt::format("M{},-125L{},-135M{},-115L{},-112", side * 40, side * 110, side * 40, side * 112),
            fur.line, 3);
    return art;
}

Drawing bunny(const Tone& fur)
{
    Drawing art = form("M-100,40C-110,-60 -60,-100 0,-100C60,-100 110,-60 100,40Q0,60 -100,40Z", fur);
    art += oval(110, 10, 30, 30, colour::white);
    Drawing head =
        form("M-50,-80C-70,-230 -20,-260 -10,-90Z", fur) + form("M50,-80C70,-230 20,-260 10,-90Z", fur);
    head += fill("M-40,-95C-52,-200 -25,-220 -18,-95Z", tone::inner_ear.fill) +
            fill("M40,-95C52,-200 25,-220 18,-95Z", tone::inner_ear.fill);
    // The circle follows the ears to cover their roots: the corner at (50, -80) is about 94 from
    // the centre, inside the radius of 95. This face is in the head's own coordinates and moves
    // with it.
    head += form(circle(95), fur) + eyes(0, -10, 70, 12) + oval(0, 22, 11, 8, tone::pink.fill);
    head += cheek(-55, 30) + cheek(55, 30) + stroke("M-16,38Q0,50 16,38", fur.line, 4);
    return art + place(head, 0, -150);
}

Drawing fish(const Tone& scales)
{
    // The tail fin comes first because its tip at x = 120 has to disappear under the body, which
    // reaches 140.
    Drawing art = form("M120,0L220,-80Q200,0 220,80Z", scales);
    art += form("M-180,0C-140,-110 60,-120 140,0C60,120 -140,110 -180,0Z", scales);
    art += form("M-40,-80Q20,-150 60,-70Z", dimmed(scales));
    // Each line bows toward the tail, but a quadratic curve goes only halfway to its control
    // point: the first starts at x = -10, aims at 15 and peaks at 2.5.
    for (int i = 0; i < 3; ++i)
        art += stroke(fmt::format("M{},-50Q{},0 {},50", -10 + 40 * i, 15 + 40 * i, -10 + 40 * i), scales.line,
                      4);
    art += eyes(-110, -15, 0.1, 12) + stroke("M-165,20Q-150,30 -135,22", scales.line, 4);
    return art + place(bead(0, 0, 14, tone::snow), -230, -90) + place(bead(0, 0, 9, tone::snow), -250, -140);
}

Drawing present(const Tone& paper, const Tone& ribbon)
{
    Drawing art = form("M-140,-160H140V60H-140Z", paper);
    art += form("M-165,-210H165V-150H-165Z", paper);
    art += fill("M-22,-210H22V60H-22Z", ribbon.fill) + stroke("M-22,-210V60M22,-210V60", ribbon.line, 3);
    return art + place(bow(ribbon), 0, -215, 1.8);
}

Drawing cake()
{
    Drawing art = form("M-170,-80H170V60H-170Z", tone::biscuit);
    art += form("M-120,-190H120V-80H-120Z", tone::blossom);
    // The icing hides the joint between the tiers at y = -80: it starts at -96 and its drips hang
    // to -60, halfway to their control points.
    art += fill("M-175,-80Q-130,-40 -85,-80Q-40,-40 0,-80Q40,-40 85,-80Q130,-40 175,-80V-96H-175Z",
                tone::snow.fill);
    art += fill("M-125,-190Q-85,-150 -40,-190Q0,-150 40,-190Q85,-150 125,-190V-204H-125Z", tone::snow.fill);
    for (int i = 0; i < 3; ++i) art += bead(-80 + 80 * i, -130, 14, tone::red);
    art += form("M-10,-280H10V-204H-10Z", tone::sky);
    return art + place(form(kDrop, tone::gold), 0, -300, 1.4);
}

Drawing garden()
{
    Drawing art = place(bush(tone::leaf), -180, 40, 1.1) + place(bush(tone::near_leaf), 200, 50, 1.2);
    const Tone petals[] = {tone::pink, tone::gold, tone::lilac, tone::coral, tone::aqua};
    // The count must not exceed the length of `petals`, or the loop reads past its end. Stem
    // heights cycle through 130, 170 and 210.
    for (int i = 0; i < 5; ++i)
        art += place(stemmed_flower(petals[i], 130 + 40 * (i % 3)), -220 + 110 * i, 70);
    return art;
}

}  // namespace zr::puzzle
