// The figures that go missing from the slides. Each slide mixes three kinds (a pony, a creature, a thing)
// so that no two of its shadows could be mistaken for one another.
#include "slide_art.hpp"

#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/dragon.hpp"
#include "kit/framing.hpp"
#include "kit/monsters.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"

#include <cmath>

namespace zr::shadow_art {
namespace {

using namespace kit;

// Draws the thirty figures, three for each of ten slides, and registers each as a picture of its
// own. Two tables share the index (slide - 1, piece - 1): kBoxes gives the file name, place and
// size, and kFigures says what to draw. From a table entry, drawn makes the art with its natural
// bounds, and figure mirrors it if asked and fits it to the box. The slide thumbnails call figure
// and figure_boxes too, so a change to either table reaches them as well.
enum class Kind {
    side_pony,
    sitting_pony,
    sitting_dragon,
    flying_dragon,
    monster,
    prop,
    tree,
    flower,
    castle
};

// The meaning of variant depends on kind: an index into kCast for ponies, an enum value for
// monsters and props, a colour choice for trees. Dragons, the castle and the flower ignore it.
struct Figure {
    Kind kind;
    int variant = 0;  // the cast member, monster, prop or tone
    bool facing_left = false;
};

// Variants index this list, so its order matters: 0 is hero, 4 is ice, 6 is colt. For a side pony
// the same number also picks the pose.
constexpr std::array<const Pony*, 7> kCast{&cast::hero, &cast::toffee,  &cast::lavender, &cast::mint,
                                           &cast::ice,  &cast::blossom, &cast::colt};

// The boxes repeat the slide table that the game reads; a test compares the baked sizes with it.
constexpr std::array<std::array<FigureBox, 3>, kSlides> kBoxes{{
    {{{"1.png", 550, 223, 206, 291}, {"2.png", 701, 333, 252, 296}, {"3.png", 115, 262, 283, 291}}},
    {{{"1.png", 701, 358, 286, 244}, {"2.png", 118, 343, 289, 257}, {"3.png", 466, 161, 175, 315}}},
    {{{"1.png", 255, 382, 361, 242}, {"2.png", 119, 127, 254, 252}, {"3.png", 697, 267, 275, 233}}},
    {{{"1.png", 547, 401, 299, 237}, {"2.png", 222, 165, 251, 264}, {"3.png", 611, 146, 267, 269}}},
    {{{"1.png", 399, 123, 204, 291}, {"2.png", 781, 166, 217, 267}, {"3.png", 143, 319, 325, 249}}},
    {{{"1.png", 684, 288, 331, 278}, {"2.png", 102, 267, 309, 268}, {"3.png", 458, 379, 195, 243}}},
    {{{"1.png", 687, 253, 329, 275}, {"2.png", 93, 263, 243, 274}, {"3.png", 349, 273, 330, 331}}},
    {{{"3.png", 117, 263, 217, 231}, {"2.png", 445, 312, 254, 244}, {"1.png", 734, 172, 232, 238}}},
    {{{"1.png", 138, 194, 233, 240}, {"2.png", 714, 160, 235, 262}, {"3.png", 423, 371, 291, 208}}},
    {{{"1.png", 173, 275, 362, 216}, {"2.png", 786, 183, 237, 232}, {"3.png", 520, 355, 266, 239}}},
}};

// Lets the constexpr table store an enum value in the plain int variant; drawn casts it back.
constexpr int kProp(PropKind kind)
{
    return static_cast<int>(kind);
}
constexpr int kMonster(MonsterKind kind)
{
    return static_cast<int>(kind);
}

// Piece keys "1", "2", "3" of each slide, in the order of the boxes above.
constexpr std::array<std::array<Figure, 3>, kSlides> kFigures{{
    {{{Kind::sitting_pony, 0}, {Kind::monster, kMonster(MonsterKind::jelly)}, {Kind::sitting_dragon}}},
    {{{Kind::side_pony, 1, true}, {Kind::sitting_dragon}, {Kind::flower, 0}}},
    {{{Kind::side_pony, 5},
      {Kind::prop, kProp(PropKind::sun)},
      {Kind::monster, kMonster(MonsterKind::fluff)}}},
    {{{Kind::flying_dragon}, {Kind::sitting_pony, 2}, {Kind::prop, kProp(PropKind::cupcake)}}},
    {{{Kind::sitting_pony, 3}, {Kind::prop, kProp(PropKind::ice_cream)}, {Kind::side_pony, 4}}},
    {{{Kind::side_pony, 6, true},
      {Kind::monster, kMonster(MonsterKind::sprout)},
      {Kind::prop, kProp(PropKind::strawberry)}}},
    {{{Kind::monster, kMonster(MonsterKind::bean)}, {Kind::sitting_pony, 4}, {Kind::castle}}},
    {{{Kind::prop, kProp(PropKind::crown)},
      {Kind::monster, kMonster(MonsterKind::bun)},
      {Kind::sitting_pony, 1}}},
    {{{Kind::sitting_pony, 5}, {Kind::tree, 1}, {Kind::side_pony, 0, true}}},
    {{{Kind::side_pony, 2}, {Kind::prop, kProp(PropKind::rain_cloud)}, {Kind::sitting_dragon}}},
}};

struct Framed {
    Drawing art;
    Rect bounds;
};

Framed drawn(const Figure& f)
{
    // Looked up for every kind, though only the two pony cases use it. The remainder keeps the
    // index in range when variant is a monster or prop value: 9 would give entry 2.
    const Pony& pony = *kCast[static_cast<std::size_t>(f.variant) % kCast.size()];
    switch (f.kind) {
    case Kind::side_pony:
        // Odd variants prance and even ones stand, so toffee (1) prances and ice (4) stands. The
        // bounds run from -290 to 230 across, which is not symmetric about 0.
        return {side_pony(pony, f.variant % 2 ? pose::prance : pose::stand), Rect{-290, -540, 520, 560}};
    case Kind::sitting_pony:
        return {sitting_pony(pony), kSittingPonyBounds};
    case Kind::sitting_dragon:
        return {sitting_dragon(DragonFace::laughing), kSittingDragonBounds};
    case Kind::flying_dragon:
        return {flying_dragon(), kFlyingDragonBounds};
    case Kind::monster:
        return {monster(static_cast<MonsterKind>(f.variant)), kMonsterBounds};
    case Kind::prop:
        return {prop(static_cast<PropKind>(f.variant)), kPropBounds};
    case Kind::tree:
        // Variant 0 gives the green tree, any other value the blossom-coloured one; slide 9 uses
        // 1.
        return {tree(f.variant ? tone::blossom_leaf : tone::leaf, f.variant == 0), kTreeBounds};
    case Kind::castle:
        return {castle(), kCastleBounds};
    case Kind::flower: {
        // The bounds below follow from this length: the top is at -260 and the height is 272, so
        // the box ends 12 below the origin.
        constexpr double stem = 220;
        Drawing art = stemmed_flower(tone::pink, stem) +
                      place(stemmed_flower(tone::gold, stem * .7), -34, 6, .8) +
                      place(stemmed_flower(tone::lilac, stem * .6), 36, 8, .8);
        return {art, Rect{-80, -stem - 40, 160, stem + 52}};
    }
    }
    // Reached only if kind holds none of the values above; gives empty art with zero bounds.
    return {};
}

void add_figures(bake::Registry& registry)
{
    for (int slide = 1; slide <= kSlides; ++slide) {
        for (int piece = 1; piece <= 3; ++piece) {
            const FigureBox& box = figure_boxes(slide)[static_cast<std::size_t>(piece - 1)];
            // The file name comes from the box, not from piece. On slide 8 the first box is 3.png,
            // so piece 1, the crown, is written there. The lambda copies box, and the box sizes
            // are whole numbers, so the casts to int lose nothing.
            registry.add(bake::PictureRecipe{
                .path = slide_folder(slide) + box.file,
                .width = static_cast<int>(box.w),
                .height = static_cast<int>(box.h),
                .svg = [slide, piece, box] {
                    return document(static_cast<int>(box.w), static_cast<int>(box.h), figure(slide, piece));
                }});
        }
    }
}

const bake::Recipes figures(add_figures);

}  // namespace

// Takes a slide from 1 to 10. The reference points into a constant table, so it stays valid for
// the whole run.
const std::array<FigureBox, 3>& figure_boxes(int slide)
{
    return kBoxes[static_cast<std::size_t>(slide - 1)];
}

Drawing figure(int slide, int piece)
{
    const FigureBox& box = figure_boxes(slide)[static_cast<std::size_t>(piece - 1)];
    const Figure& f = kFigures[static_cast<std::size_t>(slide - 1)][static_cast<std::size_t>(piece - 1)];
    Framed framed = drawn(f);
    // Art and bounds must turn together, or fit would frame the wrong area. A box from -290 to 230
    // becomes -230 to 290, so its new x is 290 - 520 = -230.
    if (f.facing_left) {
        framed.art = mirrored(framed.art);
        framed.bounds.x = -framed.bounds.x - framed.bounds.width;
    }
    return fit(framed.art, framed.bounds, box.w, box.h, 4);
}

}  // namespace zr::shadow_art
