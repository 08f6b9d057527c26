// The thirty puzzle pictures: each shows the thing it is named after, large, with one of the cast or a
// friend beside it, on a round patch of sky and grass. Characters, poses, directions and props differ from
// picture to picture so that a child tells the thumbnails apart.
#include "pictures.hpp"

#include "kit/controls.hpp"
#include "kit/dragon.hpp"
#include "kit/framing.hpp"
#include "kit/monsters.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"
#include "kit/wardrobe.hpp"
#include "subjects.hpp"

#include <fmt/format.h>

namespace zr::puzzle {

using namespace kit;

namespace {

// Where a drawing goes on the picture, in fractions of the picture: centre and height.
struct Spot {
    // Fractions let one spot hold on a canvas of any size. No width is given, as it follows from
    // the drawing's own proportions.
    double x, y, height;
    bool flip = false;
};

// Carries the size into the compose functions, so that one arrangement serves the picture, the
// thumbnail and the moving parts alike.
struct Canvas {
    double w, h;

    Drawing put(const Drawing& drawing, Rect bounds, Spot spot) const
    {
        // Height alone sets the scale. The kite's bounds are 660 high and its spot is .66, so on a
        // canvas 1000 high the scale is .66 * 1000 / 660 = 1. The bounds must have a height above
        // 0.
        const double scale = spot.height * h / bounds.height;
        const double cx = bounds.x + bounds.width / 2, cy = bounds.y + bounds.height / 2;
        // The middle of the bounds goes to the origin first, so that scaling and flipping leave it
        // there and the spot's x and y still name the middle afterwards.
        const Drawing centred = place(drawing, -cx, -cy);
        return place(centred, {.x = spot.x * w, .y = spot.y * h, .scale = scale, .flip = spot.flip});
    }
};

// The outline of a round patch filling most of the picture.
std::string round_patch(const Canvas& c)
{
    // The radius leaves 1.5% of the width free on each side. That is just what the outer half of
    // patch()'s white rim takes, as the rim is 3% of the width.
    const double rx = c.w * .485, ry = c.h * .485;
    // Two half ellipses, left to right and back again: an SVG arc whose start and end are the same
    // point draws nothing.
    return fmt::format("M{},{}A{},{} 0 1 0 {},{}A{},{} 0 1 0 {},{}Z", c.w / 2 - rx, c.h / 2, rx, ry,
                       c.w / 2 + rx, c.h / 2, rx, ry, c.w / 2 - rx, c.h / 2);
}

// The outline of a soft-cornered patch reaching almost to the picture's edges: a thumbnail in a square box
// shows as a picture that fills its window, not as an oval floating in it.
std::string card_patch(const Canvas& c)
{
    // Taken from the shorter side so that the margin is equal all round. A canvas of 1072 by 846
    // gets an inset of 12.69 and corners of 169.2.
    const double inset = std::min(c.w, c.h) * .015;
    return rounded_box(inset, inset, c.w - 2 * inset, c.h - 2 * inset, std::min(c.w, c.h) * .2);
}

// A patch of sky over a grassy hill, filling most of the picture, so that every piece holds a part of it.
Drawing patch(const Canvas& c, Colour sky_top, Colour sky_low, const std::string& outline)
{
    Drawing inside = box(0, 0, c.w, c.h, Gradient{sky_top, sky_low});
    // Both hills are centred below the canvas and are wider than it, so only their crowns show and
    // no side ends within the picture. The far one tops out at 1.02 - .3 = .72 of the height, the
    // near one at 1.06 - .27 = .79, which leaves a band of the lighter green behind.
    inside += oval(c.w * .5, c.h * 1.02, c.w * .75, c.h * .3, Colour{0x9CDD84});
    inside += oval(c.w * .5, c.h * 1.06, c.w * .7, c.h * .27, Colour{0x86CF73});
    // The order matters. The white shape goes down first with its broad rim, the clipped scene
    // then hides the rim's inner half, and the thin line comes last to cover the join between
    // them.
    return fill(outline, colour::white, {colour::white, c.w * .03}) + clip(outline, inside) +
           stroke(outline, Colour{0xE8D6F2}, c.w * .008);
}

using Compose = Drawing (*)(const Canvas&);

// One row of the table: the backdrop's two colours and the function that sets the figures on it.
// The figures know nothing of the backdrop, which is why the same function works with either
// outline.
struct Picture {
    Colour sky_top, sky_low;
    Compose compose;
};

Drawing unicorn(const Canvas& c)
{
    // This puzzle's pieces are given, and hold no backdrop: the unicorn alone fills them. They leave the
    // top corners and a notch left of the head uncovered, so the unicorn stands where its mane and muzzle
    // keep clear of those, rather than being cut straight there.
    return c.put(side_pony(cast::hero, pose::prance, Expression::happy), kSidePonyBounds, {.497, .51, .844}) +
           c.put(flower(tone::aqua), {-30, -30, 60, 60}, {.14, .88, .12}) +
           c.put(flower(tone::pink), {-30, -30, 60, 60}, {.86, .86, .14});
}
Drawing pony(const Canvas& c)
{
    // The trailing true flips the pony. In this and the other compose functions, what is added
    // later lies over what came before.
    return c.put(side_pony(cast::toffee, pose::prance, Expression::laughing), kSidePonyBounds,
                 {.5, .52, .86, true});
}
Drawing foal(const Canvas& c)
{
    return c.put(side_pony(cast::colt, pose::stand, Expression::smile), kSidePonyBounds, {.46, .6, .66}) +
           c.put(stemmed_flower(tone::gold, 120), {-40, -140, 80, 150}, {.84, .78, .3});
}
Drawing pegasus(const Canvas& c)
{
    // The clouds come first, so the jumping pony passes in front of them.
    return c.put(cloud(), kCloudBounds, {.25, .28, .2}) + c.put(cloud(), kCloudBounds, {.8, .8, .16}) +
           c.put(side_pony(cast::mint, pose::jump, Expression::laughing), kSidePonyBounds, {.5, .48, .82});
}
Drawing dragon(const Canvas& c)
{
    return c.put(sitting_dragon(DragonFace::laughing, 20), kSittingDragonBounds, {.5, .52, .9});
}
// Kept apart from the pony so that moving_parts() can hand out the two separately; sun() joins the
// same two functions, so the still picture and the animation can't drift apart.
Drawing sun_alone(const Canvas& c)
{
    return c.put(prop(PropKind::sun), kPropBounds, {.76, .24, .4});
}
Drawing sunny_pony(const Canvas& c)
{
    return c.put(sitting_pony(cast::hero, FrontFace::happy), kSittingPonyBounds, {.42, .58, .8});
}
Drawing castle_picture(const Canvas& c)
{
    // The pony stands in front of the castle's lower right: it reaches from .55 to .97 of the
    // height, and the castle from .06 to .80.
    return c.put(castle(), kCastleBounds, {.5, .43, .74}) +
           c.put(sitting_pony(cast::lavender, FrontFace::happy), kSittingPonyBounds, {.74, .76, .42});
}
Drawing rainbow(const Canvas& c)
{
    return c.put(rainbow_arch(), {-320, -320, 640, 340}, {.5, .36, .5}) +
           c.put(side_pony(cast::ice, pose::stand, Expression::happy), kSidePonyBounds, {.5, .72, .52, true});
}
Drawing balloons(const Canvas& c)
{
    const Tone tones[] = {tone::red, tone::sky, tone::gold};
    Drawing art;
    // The balloons stand at .3, .5 and .7 across, with the middle one a little higher: .28, .23,
    // .28. They must be added before the pony to stay behind it.
    for (int i = 0; i < 3; ++i)
        art += c.put(balloon(tones[i]), {-60, -90, 120, 300}, {.3 + .2 * i, .28 - .05 * (i % 2), .48});
    return art + c.put(upright_pony(cast::blossom, {}, {ArmPose::wave, ArmPose::down}), kUprightPonyBounds,
                       {.5, .66, .62});
}
Drawing cake_picture(const Canvas& c)
{
    return c.put(upright_pony(cast::toffee, chef_outfit(), {ArmPose::carry, ArmPose::down}),
                 kUprightPonyBounds, {.36, .5, .88}) +
           c.put(cake(), {-180, -320, 360, 390}, {.72, .66, .5});
}
Drawing flowers(const Canvas& c)
{
    // Both blossoms lie behind the pony, the larger on the right and the smaller on the left.
    return c.put(flower(tone::rose), {-30, -30, 60, 60}, {.78, .3, .34}) +
           c.put(flower(tone::gold), {-30, -30, 60, 60}, {.22, .34, .22}) +
           c.put(sitting_pony(cast::lavender, FrontFace::smile), kSittingPonyBounds, {.48, .58, .8});
}
Drawing butterfly_picture(const Canvas& c)
{
    return c.put(side_pony(cast::mint, pose::reach, Expression::happy), kSidePonyBounds,
                 {.44, .58, .78, true}) +
           c.put(butterfly(tone::pink), {-160, -120, 320, 240}, {.8, .24, .36});
}
Drawing carriage_picture(const Canvas& c)
{
    // The carriage is added first, so the pony stays whole where the two overlap.
    return c.put(carriage(), {-160, -210, 320, 330}, {.6, .62, .62}) +
           c.put(upright_pony(cast::hero, party_outfit(), {ArmPose::wave, ArmPose::down}), kUprightPonyBounds,
                 {.24, .5, .76});
}
Drawing crown(const Canvas& c)
{
    // The head comes in two layers, which must be joined back before front. The crown follows
    // both: it spans .02 to .38 of the height and the head .27 to .97, so the crown's lower part
    // sits over the top of the head.
    const Layers head = front_head(cast::blossom, FrontFace::happy);
    return c.put(head.back + head.front, kFrontHeadBounds, {.5, .62, .7}) +
           c.put(prop(PropKind::crown), kPropBounds, {.5, .2, .36});
}
Drawing apple(const Canvas& c)
{
    // Tree, pony, apple, from back to front. The loose apple is last so that neither of the others
    // can cover it.
    return c.put(tree(tone::leaf, true), kTreeBounds, {.3, .46, .86}) +
           c.put(side_pony(cast::toffee, pose::stand, Expression::eating), kSidePonyBounds,
                 {.66, .64, .6, true}) +
           c.put(prop(PropKind::apple), kPropBounds, {.84, .86, .2});
}
Drawing carrot(const Canvas& c)
{
    return c.put(side_pony(cast::colt, pose::stand, Expression::eating), kSidePonyBounds, {.42, .58, .74}) +
           c.put(prop(PropKind::carrot), kPropBounds, {.82, .46, .46});
}
Drawing garden_picture(const Canvas& c)
{
    // Here the pony is added first, and the garden covers its lower part: the pony ends at .78 of
    // the height and the garden begins at .63.
    return c.put(sitting_pony(cast::blossom, FrontFace::happy), kSittingPonyBounds, {.5, .46, .64}) +
           c.put(garden(), {-300, -220, 600, 280}, {.5, .8, .34});
}
Drawing star_picture(const Canvas& c)
{
    return c.put(star(), {-60, -60, 120, 120}, {.72, .26, .4}) +
           c.put(upright_pony(cast::lavender, {}, {ArmPose::down, ArmPose::out}), kUprightPonyBounds,
                 {.38, .55, .84});
}
Drawing moon_picture(const Canvas& c)
{
    return c.put(moon(), {-130, -150, 260, 300}, {.72, .3, .44}) +
           c.put(side_pony(cast::mint, pose::lie, Expression::asleep), kSidePonyBounds, {.42, .7, .62});
}
// The sun goes first and the pony over it, in the same order as the parts for puzzle 19.
Drawing sun(const Canvas& c)
{
    return sun_alone(c) + sunny_pony(c);
}
Drawing cloud_picture(const Canvas& c)
{
    // The cloud's top is at .54 of the height and the pony's bounds end at .71, so the pony
    // overlaps the cloud in front.
    return c.put(cloud(), kCloudBounds, {.5, .72, .36}) +
           c.put(side_pony(cast::blossom, pose::jump, Expression::happy), kSidePonyBounds,
                 {.5, .38, .66, true});
}
Drawing tree_picture(const Canvas& c)
{
    return c.put(tree(tone::blossom_leaf), kTreeBounds, {.66, .46, .88}) +
           c.put(side_pony(cast::ice, pose::stand, Expression::smile), kSidePonyBounds, {.34, .68, .56});
}
Drawing house_picture(const Canvas& c)
{
    return c.put(house(), {-180, -300, 360, 310}, {.34, .5, .56}) +
           c.put(upright_pony(cast::toffee, day_outfit(), {ArmPose::down, ArmPose::wave}), kUprightPonyBounds,
                 {.74, .55, .78});
}
Drawing boat_picture(const Canvas& c)
{
    const Spot boat_spot{.5, .52, .84};
    // The boat's bounds run from -350 to 60, so their middle is at -145, while the hull's middle
    // is at 0. With .84 / 410, about .00205 per unit, the hull belongs 145 units lower, at about
    // .817, and is about .246 high.
    const double unit = boat_spot.height / 410;  // picture heights per boat unit; the boat's centre is 145 up
    // The hull is drawn a second time, exactly over the boat's own, with the pony in between, so
    // that the pony seems to sit inside. A change to boat_spot's height carries over to the hull,
    // but its .5 and .52 are repeated by hand and must follow any move of the boat.
    return c.put(boat(), {-230, -350, 460, 410}, boat_spot) +
           c.put(sitting_pony(cast::lavender, FrontFace::wink), kSittingPonyBounds, {.62, .66, .4}) +
           c.put(boat_hull(), {-230, -60, 460, 120}, {.5, .52 + 145 * unit, 120 * unit});
}
Drawing kite_picture(const Canvas& c)
{
    // The bounds are this tall, 660, so the kite takes up .03 to .69 of the height; the pony is
    // added after it and lies in front.
    return c.put(kite(), {-150, -210, 300, 660}, {.74, .36, .66}) +
           c.put(side_pony(cast::colt, pose::prance, Expression::laughing), kSidePonyBounds, {.36, .66, .6});
}
Drawing ball_picture(const Canvas& c)
{
    return c.put(side_pony(cast::hero, pose::prance, Expression::happy), kSidePonyBounds,
                 {.62, .52, .82, true}) +
           c.put(ball(), {-155, -155, 310, 310}, {.2, .78, .3});
}
Drawing bird_picture(const Canvas& c)
{
    return c.put(side_pony(cast::ice, pose::lie, Expression::happy), kSidePonyBounds, {.38, .62, .86}) +
           c.put(bird(tone::sky), {-190, -130, 360, 220}, {.8, .3, .34, true});
}
Drawing kitten_picture(const Canvas& c)
{
    return c.put(sitting_pony(cast::blossom, FrontFace::smile), kSittingPonyBounds, {.34, .5, .8}) +
           c.put(kitten(tone::orange), {-120, -290, 250, 340}, {.74, .7, .5});
}
Drawing bunny_picture(const Canvas& c)
{
    // The monster peeps from behind: its bounds end at .45 of the height, just below the bunny's
    // top at .44.
    return c.put(monster(MonsterKind::sprout), kMonsterBounds, {.5, .3, .3}) +
           c.put(bunny(tone::snow), {-120, -420, 240, 470}, {.5, .7, .52});
}
Drawing fish_picture(const Canvas& c)
{
    return c.put(monster(MonsterKind::bean), kMonsterBounds, {.24, .6, .62}) +
           c.put(fish(tone::coral), {-260, -160, 490, 250}, {.66, .44, .4});
}
Drawing present_picture(const Canvas& c)
{
    // The two monsters go first, one on each side, so that the present in the middle covers them
    // where they meet.
    return c.put(monster(MonsterKind::fluff), kMonsterBounds, {.22, .62, .5}) +
           c.put(monster(MonsterKind::bun), kMonsterBounds, {.8, .64, .46}) +
           c.put(present(tone::lilac, tone::gold), {-170, -300, 340, 370}, {.5, .5, .62});
}

// In id order, "01" first.
const Picture kPictures[kPuzzleCount] = {
    {{0x8FD3F7}, {0xE3F5FD}, unicorn},
    {{0xFFD6E6}, {0xFFF3F7}, pony},
    {{0xBFF0D4}, {0xF2FFF6}, foal},
    {{0x7FC7F2}, {0xD6F0FF}, pegasus},
    {{0xFFD9A8}, {0xFFF4E3}, dragon},
    {{0xCDB8F5}, {0xF1EBFF}, castle_picture},
    {{0x9ED8FA}, {0xF3FBFF}, rainbow},
    {{0xFFE39A}, {0xFFF8E1}, balloons},
    {{0xFFC7D9}, {0xFFEFF4}, cake_picture},
    {{0xD8F5B8}, {0xF6FFEC}, flowers},
    {{0xB5ECF2}, {0xEDFCFF}, butterfly_picture},
    {{0xE6C9F7}, {0xFBF3FF}, carriage_picture},
    {{0xFFE9A8}, {0xFFFAE6}, crown},
    {{0xA7E3F7}, {0xE9F8FF}, apple},
    {{0xFFD2B0}, {0xFFF1E6}, carrot},
    {{0xC6F2C4}, {0xF2FFF1}, garden_picture},
    {{0x3D3A8C}, {0x8F7BD6}, star_picture},
    {{0x2E3478}, {0x6E6AB8}, moon_picture},
    {{0xFFE07A}, {0xFFF6D1}, sun},
    {{0x8ACCF5}, {0xE4F4FF}, cloud_picture},
    {{0xFFD6EA}, {0xFFF5FA}, tree_picture},
    {{0xB8E6FF}, {0xF0FAFF}, house_picture},
    {{0x79C5F0}, {0x3E9AD6}, boat_picture},
    {{0x9DD9F9}, {0xFFFFFF}, kite_picture},
    {{0xFFCFC2}, {0xFFF2EE}, ball_picture},
    {{0xC4E9FF}, {0xFFF9EC}, bird_picture},
    {{0xF5D5FF}, {0xFFF5FF}, kitten_picture},
    {{0xD2F7E0}, {0xF5FFF9}, bunny_picture},
    {{0x6FD1E8}, {0x2F8FC8}, fish_picture},
    {{0xFFD0E0}, {0xFFF3E0}, present_picture},
};

}  // namespace

// The number must be 1 to 30, as it picks the row number - 1 without a check. Puzzle 1 gets an
// empty drawing in place of the backdrop.
Drawing picture(int number, double width, double height)
{
    const Canvas canvas{width, height};
    const Picture& p = kPictures[number - 1];
    return (number == 1 ? Drawing{} : patch(canvas, p.sky_top, p.sky_low, round_patch(canvas))) +
           p.compose(canvas);
}

// Differs from picture() only in the patch's outline. The figures land on the same places for the
// same size, so a cutting plan made for the picture fits the thumbnail too.
Drawing thumbnail(int number, double width, double height)
{
    const Canvas canvas{width, height};
    const Picture& p = kPictures[number - 1];
    return (number == 1 ? Drawing{} : patch(canvas, p.sky_top, p.sky_low, card_patch(canvas))) +
           p.compose(canvas);
}

std::vector<Drawing> moving_parts(int number, double width, double height)
{
    const Canvas canvas{width, height};
    const Picture& p = kPictures[number - 1];
    // The first part is the backdrop for every puzzle. For puzzle 1 it is an empty drawing rather
    // than left out, so the figures start at index 1 throughout.
    std::vector<Drawing> parts{number == 1 ? Drawing{}
                                           : patch(canvas, p.sky_top, p.sky_low, round_patch(canvas))};
    // This number is tied to sun()'s place in kPictures, the nineteenth row; moving that row means
    // changing it here. Puzzle 19 yields three parts and the others two.
    if (number == 19) {
        parts.push_back(sun_alone(canvas));
        parts.push_back(sunny_pony(canvas));
    } else {
        // Stacked in order, the parts give the same image as picture(), since both use the round
        // patch and the same compose function.
        parts.push_back(p.compose(canvas));
    }
    return parts;
}

}  // namespace zr::puzzle
