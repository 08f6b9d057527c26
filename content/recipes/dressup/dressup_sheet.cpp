// The dress-up sheet. Every frame is cut from the dressed figure where the game puts it: a piece's frame
// starts at its spot and is drawn already turned back and scaled down by its spot's turn and scale, so that
// placed with them it lands on the figure exactly. Pieces' frames are sized to what they hold; the parts
// whose sizes the layout reads have sizes of their own.
#include "dressup_art.hpp"

#include "Classes/Games/DressUp/DressUpConfig.hpp"
#include "bake/recipe.hpp"
#include "kit/cutting.hpp"
#include "kit/raster.hpp"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace zr::dressup_art {
namespace {

using namespace kit;
namespace lay = dressup::layout;

// How a frame sits on the figure: its anchor point goes to `at`, then it is scaled and turned about it.
struct Placement {
    Point at;
    double scale_x = 1, scale_y = 1, angle = 0;
    Point anchor{0, 0};
};

// The figure drawn into a frame's own units.
Drawing into_frame(const Drawing& art, const Placement& p, double width, double height)
{
    return fmt::format(
        "<g transform=\"translate({:g} {:g}) scale({:g} {:g}) rotate({:g}) translate({:g} {:g})\">{}</g>",
        p.anchor.x * width, p.anchor.y * height, 1 / p.scale_x, 1 / p.scale_y, -p.angle, -p.at.x, -p.at.y,
        art);
}

// Measures where a drawing falls in frame units, at a quarter of the size.
Area reach(const Drawing& art, const Placement& p, double width = 0, double height = 0)
{
    constexpr int kRoom = 1200, kMargin = 200, kShrink = 4;
    const std::string svg =
        document(kRoom, kRoom, place(into_frame(art, p, width, height), kMargin, kMargin));
    const Image image = rasterize(svg, kRoom / kShrink, kRoom / kShrink);
    const auto bounds = opaque_bounds(image);
    if (!bounds) throw std::logic_error("a dress-up frame draws nothing");
    return {bounds->x * kShrink - kMargin, bounds->y * kShrink - kMargin, bounds->width * kShrink,
            bounds->height * kShrink};
}

bake::FrameRecipe cut_frame(std::string name, Drawing (*art)(), Placement p, int width, int height)
{
    const Area area = reach(art(), p, width, height);
    if (area.x < -4 || area.y < -4 || area.x + area.width > width + 4 || area.y + area.height > height + 4)
        throw std::logic_error(fmt::format("{} spills out of its {}x{} frame: {},{} {}x{}", name, width,
                                           height, area.x, area.y, area.width, area.height));
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .svg = [=] { return document(width, height, into_frame(art(), p, width, height)); },
            .trim = false};
}

// A frame that starts at its placement and reaches as far as its drawing does.
bake::FrameRecipe fitted_frame(std::string name, std::function<Drawing()> art, Placement p)
{
    const Area area = reach(art(), p);
    if (area.x < -4 || area.y < -4)
        throw std::logic_error(fmt::format("{} reaches {},{} before its corner", name, area.x, area.y));
    const int width = area.x + area.width + 4, height = area.y + area.height + 4;
    return {.name = std::move(name),
            .width = width,
            .height = height,
            .svg = [=] { return document(width, height, into_frame(art(), p, width, height)); },
            .trim = false};
}

// The parts' own sizes: the layout places the head, the right hand and the tail by them.
constexpr int kBodyWidth = 200, kBodyHeight = 300;
constexpr int kHeadWidth = 272, kHeadHeight = 340;
constexpr int kLeftHandWidth = 152, kLeftHandHeight = 96;
constexpr int kRightHandWidth = 145, kRightHandHeight = 96;
constexpr int kTailWidth = 190, kTailHeight = 117;
// The bracelet's front keeps the size it took in the wardrobe (board scale x worn scale x the pony's
// scale); it is drawn for a pony scale between the two the game uses.
constexpr double kFrontScale = 1.5 * .4 * .7;

std::vector<bake::FrameRecipe> frames()
{
    const float head_y = lay::head_y(kBodyHeight, kHeadHeight);
    std::vector<bake::FrameRecipe> all;
    auto add_piece = [&](std::string_view kind, int variant, bool front) {
        const auto& s = dressup::spot(*dressup::kind_number(kind), variant);
        const Placement p = front ? Placement{{s.x, s.y}, kFrontScale, kFrontScale}
                                  : Placement{{s.x, s.y}, s.scale, s.scale, s.rotation};
        all.push_back(fitted_frame(
            fmt::format("{}-{}{}", kind, variant, front ? "-front" : ""),
            [kind = std::string(kind), variant, front] { return piece(kind, variant, front); }, p));
    };
    for (const std::string_view name : dressup::kFrames) {
        if (name == "pony-body")
            all.push_back(cut_frame(std::string(name), body, {{0, 0}, lay::kBodyScale, lay::kBodyScale},
                                    kBodyWidth, kBodyHeight));
        else if (name == "pony-head")
            all.push_back(
                cut_frame(std::string(name), head, {{lay::kHeadX, head_y}}, kHeadWidth, kHeadHeight));
        else if (name == "pony-left-hand")
            all.push_back(cut_frame(std::string(name), left_arm,
                                    {{lay::kLeftHandX, lay::kLeftHandY}, 1, 1, 0, {1, .5}}, kLeftHandWidth,
                                    kLeftHandHeight));
        else if (name == "pony-right-hand")
            all.push_back(cut_frame(std::string(name), right_arm,
                                    {{kRightHandWidth + lay::kRightHandGap, lay::kRightHandY}},
                                    kRightHandWidth, kRightHandHeight));
        else if (name == "tail-default")
            all.push_back(cut_frame(std::string(name), default_tail,
                                    {{kTailWidth - lay::kTailInset, lay::kTailDrop * kTailHeight},
                                     lay::kTailScale,
                                     lay::kTailScale},
                                    kTailWidth, kTailHeight));
        else if (name == "dress-default")
            all.push_back(fitted_frame(std::string(name), default_dress,
                                       {{lay::kDressX, lay::kDressY}, lay::kDressScaleX, lay::kDressScaleY}));
        else if (name == "hair-default")
            all.push_back(fitted_frame(std::string(name), default_hair,
                                       {{lay::kHeadX + lay::kHairX, head_y + lay::kHairY}}));
        else {
            const auto dash = name.find('-');
            const std::string_view kind = name.substr(0, dash);
            const int variant = name[dash + 1] - '0';
            add_piece(kind, variant, name.ends_with("-front"));
        }
    }
    return all;
}

void add_sheet(bake::Registry& registry)
{
    registry.add(bake::SheetRecipe{.path = dressup::kSheet, .frames = frames()});
    registry.add(bake::PictureRecipe{.path = dressup::kBackground,
                                     .width = 1200,
                                     .height = 600,
                                     .svg = [] { return document(1200, 600, dressing_room(1200, 600)); },
                                     .jpeg = false});
}

const bake::Recipes sheet(add_sheet);

}  // namespace
}  // namespace zr::dressup_art
