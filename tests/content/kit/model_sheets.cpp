/*
 * Lays out three large SVG pictures by joining strings of markup. Each helper returns a Drawing,
 * place() moves and scales it into sheet coordinates, and += appends it, so whatever is added
 * later paints over what came before. The panel functions build the parts of cast_sheet(), while
 * pony_sheet() and scene_sheet() lay out theirs inline. All three call reset_ids() before drawing
 * anything and pass the finished string to document() last. Positions are absolute sheet units, so
 * panels, their contents and the page height have to be changed together.
 */
#include "model_sheets.hpp"

#include "kit/cast.hpp"
#include "kit/controls.hpp"
#include "kit/dragon.hpp"
#include "kit/monsters.hpp"
#include "kit/pony.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"
#include "kit/wardrobe.hpp"

#include <array>
#include <fmt/format.h>

namespace zr::kit::review {
namespace {

constexpr Colour kPaper{0xEDE6F8};
constexpr Colour kHeading{0x7A5A9A};
constexpr Colour kCaption{0x8A73A6};
constexpr Colour kSwatchRim{0xDDD2EA};
const Gradient kDawn{Colour{0xC4E9FB}, Colour{0xF1F3FF}, Colour{0xFFEAF2}};

constexpr std::array<std::array<double, 3>, 6> kHeroSparkles{
    {{90, 150, 18}, {140, 100, 10}, {620, 110, 16}, {600, 470, 12}, {590, 60, 8}, {60, 240, 8}}};
constexpr std::array<std::array<double, 3>, 4> kSkySparkles{
    {{1050, 130, 10}, {1166, 62, 12}, {640, 70, 9}, {1410, 60, 9}}};
// Drawn twice on the RIG panel, once as the spine of a lock and once as the line over it, so both
// follow the same points.
constexpr std::string_view kSampleSpine = "0,0 40,-70 130,-30 170,30 230,0";

// Holds references, so the pony and the pose must outlive the row; a temporary Pose would not do.
// The caption may be left out, as the CAST rows do, since only the POSES loop prints it.
struct Appearance {
    const Pony& pony;
    const Pose& pose;
    Expression expression;
    std::string_view caption = {};
};

// Lettering for the sheets' headings and captions.
Drawing label(double x, double y, std::string_view words, double size, Colour colour,
              std::string_view anchor = "middle", std::string_view weight = "normal")
{
    // Coordinates are rounded to whole units. The words go into the markup as they are, so a
    // caption must be plain text with no & or <. The result owns its characters, which lets
    // callers pass a temporary string, as gallop_panel() does.
    return fmt::format(
        "<text x=\"{:.0f}\" y=\"{:.0f}\" font-family=\"DejaVu Sans\" font-weight=\"{}\" font-size=\"{}\" "
        "fill=\"{}\" text-anchor=\"{}\">{}</text>",
        x, y, weight, size, colour.hex(), anchor, words);
}

Drawing panel(double x, double y, double width, double height, std::string_view title,
              const Paint& paint = colour::white)
{
    return box(x, y, width, height, paint, 28) + label(x + 24, y + 32, title, 17, kHeading, "start", "bold");
}

Drawing caption(double x, double y, std::string_view words)
{
    return label(x, y, words, 14, kCaption);
}

// A row of dots in a pony's colours.
Drawing swatches(const Pony& pony, double x, double y)
{
    // Six dots 21 apart, so the last centre lies at x + 105. An oval of radius 9 goes under each
    // one of radius 8, which leaves a rim one unit wide and keeps a pale colour visible on a white
    // panel.
    const std::array<Colour, 6> colours{pony.coat.fill,    pony.coat.shade,   pony.coat.line,
                                        pony.hair[0].fill, pony.hair[1].fill, pony.hoof.fill};
    Drawing art;
    for (std::size_t i = 0; i < colours.size(); ++i)
        art += oval(x + 21.0 * i, y, 9, 9, kSwatchRim) + oval(x + 21.0 * i, y, 8, 8, colours[i]);
    return art;
}

// The small apple beside the eating face.
Drawing snack()
{
    Drawing art = form(kSmallApple, tone::red, {2, -3}, oval(7, -3, 2.2, 3.4, colour::white, 0, .8), 1.7);
    art += lock("0,-10 4,-19 14,-19", 6, tone::jade,
                {.peak = .5, .side = 1, .root = .2, .weight = 1.4, .glossy = false});
    // This placement is in the head's own units, because pony_sheet() joins the apple to the face
    // before scaling both by .46. On the sheet the apple ends up 69 right of and about 48 below
    // the head's origin, at 2.3 * .46, or roughly 1.06.
    return place(art + ink("0,-7 0,-14 -3,-18", 3, Colour{0x724435}), 150, 104, 2.3, 12);
}

template <std::size_t N> Drawing sparkles(const std::array<std::array<double, 3>, N>& rows)
{
    Drawing art;
    for (const auto& [x, y, radius] : rows) art += sparkle(x, y, radius);
    return art;
}

// The sitting pony and its faces.
Drawing front_panel()
{
    constexpr std::array<std::pair<FrontFace, std::string_view>, 8> faces{{{FrontFace::smile, "smile"},
                                                                           {FrontFace::wink, "wink"},
                                                                           {FrontFace::open, "open"},
                                                                           {FrontFace::no, "no"},
                                                                           {FrontFace::chew_1, "chew 1"},
                                                                           {FrontFace::chew_2, "chew 2"},
                                                                           {FrontFace::chew_3, "chew 3"},
                                                                           {FrontFace::dizzy, "dizzy"}}};
    Drawing art = panel(16, 16, 1010, 410, "FRONT", kDawn) +
                  place(sitting_pony(cast::hero, FrontFace::happy), 186, 404, .68);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Remainder and integer division turn the index into a grid four wide. For i = 5 that
        // gives column 1 and row 1, so x = 458 + 160 = 618 and y = 128 + 196 = 324, with the
        // caption at 408, still inside the panel, which ends at 426.
        const double x = 458 + double(i % 4) * 160, y = 128 + double(i / 4) * 196;
        const Layers head = front_head(cast::hero, faces[i].first);
        // The back layer goes first so that the front layer covers it.
        art += place(head.back + head.front, x, y, .365) + caption(x, y + 84, faces[i].second);
    }
    return art;
}

// The upright pony in three outfits.
Drawing dress_up_panel()
{
    struct Dressed {
        const Pony& pony;
        Outfit outfit;
        Arms arms;
        FrontFace face;
        std::string_view words;
    };
    const std::array<Dressed, 3> dress_up{{
        {cast::hero, day_outfit(), {ArmPose::down, ArmPose::wave}, FrontFace::happy, "dress"},
        {cast::ice,
         party_outfit(),
         {ArmPose::carry, ArmPose::out},
         FrontFace::smile,
         "tiara, sunglasses, bag"},
        {cast::toffee, chef_outfit(), {ArmPose::down, ArmPose::carry}, FrontFace::wink, "chef"},
    }};
    Drawing art = panel(1040, 16, 744, 410, "UPRIGHT");
    for (std::size_t i = 0; i < dress_up.size(); ++i) {
        // Gives 1166, 1404 and 1642 in a panel that runs from 1040 to 1784. A fourth outfit would
        // land at 1880, off the page, so the step would have to shrink.
        const double x = 1166 + double(i) * 238;
        const Dressed& one = dress_up[i];
        art += place(upright_pony(one.pony, one.outfit, one.arms, one.face), x, 392, .51);
        art += caption(x, 416, one.words);
    }
    return art;
}

// Standing and running away.
Drawing behind_panel()
{
    constexpr std::array<std::pair<Stride, std::string_view>, 3> strides{
        {{stride::stand, "stand"}, {stride::run_1, "run 1"}, {stride::run_2, "run 2"}}};
    Drawing art = panel(16, 440, 640, 290, "BEHIND", kDawn);
    for (std::size_t i = 0; i < strides.size(); ++i) {
        const double x = 176 + double(i) * 186;
        art +=
            place(rear_pony(cast::hero, strides[i].first), x, 698, .43) + caption(x, 722, strides[i].second);
    }
    return art;
}

// The sitting dragon and its faces.
Drawing dragon_panel()
{
    constexpr std::array<std::pair<DragonFace, std::string_view>, 4> faces{
        {{DragonFace::calm, "calm"},
         {DragonFace::puffing, "puffing"},
         {DragonFace::laughing, "laughing"},
         {DragonFace::dizzy, "dizzy"}}};
    Drawing art = panel(670, 440, 1114, 290, "DRAGON") + place(sitting_dragon(), 866, 708, .74);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const double x = 1128 + double(i) * 182;
        art += place(dragon_head(faces[i].first), x, 590, .68) + caption(x, 722, faces[i].second);
    }
    return art;
}

// The six frames of a stride, in order.
Drawing gallop_panel()
{
    Drawing art = panel(16, 744, 1768, 240, "GALLOP");
    for (std::size_t i = 0; i < kGallop.size(); ++i) {
        // Frame 6 lands at 246 + 5 * 282 = 1656. The captions count from one while the array
        // counts from zero.
        const double x = 246 + double(i) * 282;
        art += place(side_pony(cast::hero, kGallop[i]), x, 955, .34) + caption(x, 977, std::to_string(i + 1));
    }
    return art;
}

// The dizzy face, the colt and the monsters.
Drawing friends_panels()
{
    // These three panels share one row with gaps of 14: 16 + 280 = 296 leads to 310, and 310 + 450
    // = 760 leads to 774. Widening one means moving those to its right.
    const Layers dizzy = head(cast::hero, Expression::dizzy);
    Drawing art = panel(16, 998, 280, 220, "DIZZY") + place(dizzy.back + dizzy.front, 176, 1134, .46);
    art += panel(310, 998, 450, 220, "COLT") + place(side_pony(cast::colt, pose::prance), 466, 1202, .36);
    art += place(sitting_pony(cast::colt), 648, 1202, .375);
    art += panel(774, 998, 1010, 220, "MONSTERS");
    for (std::size_t i = 0; i < kMonsters.size(); ++i)
        art += place(monster(kMonsters[i]), 894 + double(i) * 192, 1198, .66);
    return art;
}

// Every prop in one row.
Drawing props_panel()
{
    Drawing art = panel(16, 1232, 1768, 154, "PROPS");
    for (int i = 0; i < kPropCount; ++i) {
        const double x = 82 + i * 109.0;
        // Relies on the PropKind values running from 0 to kPropCount - 1 without a gap. At 109
        // apart, i = 15 lands at 1717 and i = 16 would land at 1826, beyond the panel's right edge
        // at 1784.
        const auto kind = static_cast<PropKind>(i);
        art += place(prop(kind), x, 1315, .66) + caption(x, 1378, prop_name(kind));
    }
    return art;
}

}  // namespace

std::string pony_sheet()
{
    reset_ids();
    Drawing art = box(0, 0, 1800, 1200, kPaper) + panel(16, 16, 660, 690, "HERO", kDawn);
    art += sparkles(kHeroSparkles);
    art += place(side_pony(cast::hero, pose::prance), 385, 664, 1.07);

    art += panel(690, 16, 1094, 690, "CAST");
    const std::array<Appearance, 6> line_up{{{cast::hero, pose::stand, Expression::smile},
                                             {cast::toffee, pose::stand, Expression::happy},
                                             {cast::lavender, pose::prance, Expression::smile},
                                             {cast::mint, pose::stand, Expression::happy},
                                             {cast::ice, pose::prance, Expression::laughing},
                                             {cast::blossom, pose::stand, Expression::happy}}};
    for (std::size_t i = 0; i < line_up.size(); ++i) {
        // Three to a row: i = 4 gives column 1 and row 1, so x = 915 + 348 = 1263 and y = 326 +
        // 338 = 664. Its swatches then run from 1203 to 1308 at y = 688, above the panel's lower
        // edge at 706.
        const double x = 915 + double(i % 3) * 348, y = 326 + double(i / 3) * 338;
        const Appearance& one = line_up[i];
        art += place(side_pony(one.pony, one.pose, one.expression), x, y, .52) +
               swatches(one.pony, x - 60, y + 24);
    }

    art += panel(16, 720, 1768, 246, "POSES");
    const std::array<Appearance, 7> pose_row{{{cast::hero, pose::stand, Expression::smile, "stand"},
                                              {cast::hero, pose::reach, Expression::happy, "gallop: reach"},
                                              {cast::hero, pose::land, Expression::happy, "gallop: land"},
                                              {cast::hero, pose::gather, Expression::happy, "gallop: gather"},
                                              {cast::mint, pose::jump, Expression::laughing, "jump"},
                                              {cast::ice, pose::rear, Expression::laughing, "rear"},
                                              {cast::lavender, pose::lie, Expression::asleep, "lie"}}};
    for (std::size_t i = 0; i < pose_row.size(); ++i) {
        const double x = 190 + double(i) * 246;
        const Appearance& one = pose_row[i];
        art +=
            place(side_pony(one.pony, one.pose, one.expression), x, 936, .335) + caption(x, 957, one.caption);
    }

    art += panel(16, 980, 1130, 206, "FACES");
    const std::array<std::pair<Expression, std::string_view>, 5> faces{{{Expression::happy, "happy"},
                                                                        {Expression::laughing, "laughing"},
                                                                        {Expression::eating, "eating"},
                                                                        {Expression::sad, "sad"},
                                                                        {Expression::asleep, "asleep"}}};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const double x = 215 + double(i) * 208;
        const Layers layers = head(cast::hero, faces[i].first);
        // The apple comes after the front layer so that it lies over the face; every other
        // expression adds an empty string.
        const Drawing face =
            layers.back + layers.front + (faces[i].first == Expression::eating ? snack() : "");
        art += place(face, x, 1094, .46) + caption(x + 10, 1176, faces[i].second);
    }

    art += panel(1160, 980, 624, 206, "RIG");
    art +=
        place(side_pony(cast::blossom, pose::prance, Expression::smile, {.guides = true}), 1345, 1170, .325);
    const Drawing spine = stroke(through(spline(kSampleSpine)), colour::guide_blue, 2.5, "round", "2 7");
    // The line is added after the lock so that it shows on top.
    art += place(lock(kSampleSpine, 60, tone::rose, {.peak = .42}) + spine, 1470, 1095, .68);
    art += caption(1545, 1176, "lock on its spine");
    art += place(eye(Eye::open, cast::hero.iris, cast::hero.coat), 1716, 1090, 1.15) +
           caption(1712, 1176, "eye");
    return document(1800, 1200, art);
}

std::string scene_sheet()
{
    reset_ids();
    // Order is depth here: the backdrop first, then balloons, ponies, dragon and star, then
    // foreground() over all of them, and the buttons and cards last so that nothing in the scene
    // covers them.
    Drawing art = sky() + distance() + meadow();
    art += place(balloon(tone::lilac), 318, 232, .68, 10);
    art += place(balloon(tone::coral), 246, 176, .82, -8);
    art += place(side_pony(cast::hero, pose::prance, Expression::happy, {.shadow = Colour{0x1E6A48}}), 470,
                 812, .82);
    art += place(side_pony(cast::blossom, pose::reach, Expression::laughing, {.shadow = Colour{0x2E7A50}}),
                 {.x = 1160, .y = 770, .scale = .72, .flip = true});
    art += place(flying_dragon(), {.x = 1280, .y = 150, .scale = .72, .angle = 6, .flip = true});
    art += place(star(), 1112, 124, .76, -12) + sparkles(kSkySparkles);
    art += foreground();
    art += place(button(ButtonKind::home), 78, 76) + place(button(ButtonKind::replay), 1522, 76);
    art += place(button(ButtonKind::back), 78, 204) + place(button(ButtonKind::play), 820, 800, 1.3);
    Drawing pattern;
    for (const double x : {-36.0, 0.0, 36.0})
        for (const double y : {-52.0, 50.0}) pattern += sparkle(x, y, 6, Colour{0xE6D8FF});
    pattern += place(form(kHeart, tone::pink, {1, -3}, {}, 1.8), 0, 3, 1.8);
    art += place(card(tone::lilac, tone::lilac.fill, pattern), 1404, 812, .86, -9);
    // Drawn in the card's own units and scaled again with it, so the pony ends up at .31 * .86,
    // about .27 of full size. Its shadow is switched off with std::nullopt, unlike those of the
    // ponies on the meadow.
    const Drawing portrait = place(
        side_pony(cast::toffee, pose::stand, Expression::happy, {.shadow = std::nullopt}), -21, 104, .31);
    art += place(card(tone::pink, Colour{0xFFF3CF}, portrait), 1520, 808, .86, 7);
    return document(1600, 900, art);
}

std::string cast_sheet()
{
    reset_ids();
    // Panel rows are stacked with gaps of 14: they end at 426, 730, 984, 1218 and 1386, and the
    // page at 1400. A taller row means moving each row below it and raising the page height, both
    // here and in the kSheets table of the test.
    Drawing art =
        box(0, 0, 1800, 1400, kPaper) + front_panel() + dress_up_panel() + behind_panel() + dragon_panel();
    return document(1800, 1400, art + gallop_panel() + friends_panels() + props_panel());
}

}  // namespace zr::kit::review
