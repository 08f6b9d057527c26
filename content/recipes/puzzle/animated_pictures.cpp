// The finished pictures that move: the same drawing as the still picture, cut into a backdrop and the
// figures standing on it, each on a bone of its own, with one looping animation. The skeleton is drawn so
// that, placed where the theme's table puts it, it covers the still picture exactly.
#include "bake/recipe.hpp"
#include "cutting_plan.hpp"
#include "kit/curves.hpp"
#include "pictures.hpp"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zr::puzzle {
namespace {

using nlohmann::json;

// How a moving figure is held and how it moves: its pivot in fractions of the picture, and keys of a turn
// (degrees), a lift (design units, up) and a squash (scale across, scale down) over one loop.
struct Key {
    double time, turn, lift, across, down;
};
struct Mover {
    double px, py;
    std::vector<Key> keys;
};

struct AnimatedPicture {
    int number;
    double s, dx, dy;  // the theme's placement of the animation: scale and offset
    std::vector<Mover> movers;
};

const std::vector<AnimatedPicture>& animated()
{
    static const std::vector<AnimatedPicture> list{
        {5,
         1,
         -53,
         0,
         {{.5,
           .93,
           {{0, 0, 0, 1, 1},
            {.25, 0, 0, .94 + .12, .9},
            {.5, -4, 60, .96, 1.06},
            {.75, 4, 20, 1.02, .98},
            {1, 0, 0, 1, 1}}}}},
        {19,
         .915,
         -15,
         -20,
         {{.76, .24, {{0, 0, 0, 1, 1}, {.5, -20, 0, 1.08, 1.08}, {1, 0, 0, 1, 1}}},
          {.42,
           .95,
           {{0, 0, 0, 1, 1}, {.3, -3, 0, 1, 1}, {.5, 0, 30, .98, 1.03}, {.7, 3, 0, 1, 1}, {1, 0, 0, 1, 1}}}}},
    };
    return list;
}

constexpr int kMargin = 60;  // room round the picture for the corner mark

struct Frame {
    int width, height;  // the canvas, in skeleton units
    double unit;        // skeleton units per design unit
};

Frame frame_of(const AnimatedPicture& a, const CuttingPlan& plan)
{
    const double unit = 1 / a.s;
    return {static_cast<int>(std::ceil(plan.w * unit)) / 2 * 2 + 2 * kMargin,
            static_cast<int>(std::ceil(plan.h * unit)) / 2 * 2 + 2 * kMargin, unit};
}

std::string part_name(int number, std::size_t i)
{
    return fmt::format("p{:02}-{}", number, i);
}

// The skeleton's box is aligned by its top-left corner; a faint mark there puts the picture's own corner
// where the still picture's lies once the theme's offset is applied.
kit::Drawing corner_mark(const AnimatedPicture& a, const Frame& f)
{
    return kit::fill(kit::rounded_box(kMargin + a.dx * f.unit, kMargin + a.dy * f.unit, 3, 3),
                     kit::colour::white, {}, .03);
}

std::string skeleton_of(const AnimatedPicture& a)
{
    const CuttingPlan plan = cutting_plan(a.number);
    const Frame f = frame_of(a, plan);
    const double root_x = f.width / 2.0, root_y = f.height;
    json bones = json::array({json{{"name", "root"}}});
    json slots = json::array(), skin = json::object(), timelines = json::object();
    const auto attach = [&](const std::string& slot, const std::string& bone, double bx, double by) {
        slots.push_back({{"name", slot}, {"bone", bone}, {"attachment", slot}});
        skin[slot][slot] = {{"region", slot},
                            {"x", f.width / 2.0 - bx},
                            {"y", by - f.height / 2.0},
                            {"width", f.width},
                            {"height", f.height}};
    };
    attach(part_name(a.number, 0), "root", root_x, root_y);
    attach(part_name(a.number, 1), "root", root_x, root_y);
    for (std::size_t i = 0; i < a.movers.size(); ++i) {
        const Mover& m = a.movers[i];
        const std::string bone = fmt::format("figure{}", i + 1);
        const double bx = kMargin + m.px * plan.w * f.unit, by = kMargin + m.py * plan.h * f.unit;
        bones.push_back({{"name", bone}, {"parent", "root"}, {"x", bx - root_x}, {"y", root_y - by}});
        attach(part_name(a.number, i + 2), bone, bx, by);
        json turn = json::array(), lift = json::array(), squash = json::array();
        for (const Key& k : m.keys) {
            turn.push_back({{"time", k.time}, {"curve", "smooth"}, {"angle", k.turn}});
            lift.push_back({{"time", k.time}, {"curve", "smooth"}, {"x", 0}, {"y", k.lift * f.unit}});
            squash.push_back({{"time", k.time}, {"curve", "smooth"}, {"x", k.across}, {"y", k.down}});
        }
        timelines[bone] = {{"rotate", turn}, {"translate", lift}, {"scale", squash}};
    }
    const json file{{"bones", bones},
                    {"slots", slots},
                    {"skins", {{"default", skin}}},
                    {"animations", {{"animation", {{"duration", 1.0}, {"bones", timelines}}}}}};
    return file.dump(1);
}

void add_animated(bake::Registry& r, const AnimatedPicture& a)
{
    const CuttingPlan plan = cutting_plan(a.number);
    const Frame f = frame_of(a, plan);
    const std::string folder = fmt::format("Assets/Ziroza/Puzzles/{:02}/Animation/", a.number);
    bake::SheetRecipe sheet{.path = folder + fmt::format("{:02}-parts.png", a.number)};
    const auto frame = [&](std::size_t i, std::function<kit::Drawing()> art) {
        // Half the skeleton's units, as the still picture is half the design's; the twin has them all.
        sheet.frames.push_back(
            {.name = part_name(a.number, i),
             .width = f.width / 2,
             .height = f.height / 2,
             .svg = [f, art = std::move(art)] { return kit::document(f.width, f.height, art()); }});
    };
    frame(0, [a, f] { return corner_mark(a, f); });
    for (std::size_t i = 0; i < a.movers.size() + 1; ++i)
        frame(i + 1, [a, f, plan, i] {
            const kit::Drawing part = moving_parts(a.number, plan.w, plan.h)[i];
            // Trimmed to the picture's rectangle, as the still picture is.
            return kit::clip(kit::rounded_box(kMargin, kMargin, plan.w * f.unit, plan.h * f.unit),
                             kit::place(part, kMargin, kMargin, f.unit));
        });
    r.add(std::move(sheet));
    r.add(bake::FileRecipe{.path = folder + fmt::format("{:02}.atlas", a.number),
                           .bytes = [a] { return fmt::format("{:02}-parts.png\n", a.number); }});
    r.add(bake::FileRecipe{.path = folder + fmt::format("{:02}.json", a.number),
                           .bytes = [a] { return skeleton_of(a); }});
}

const bake::Recipes kRecipes{[](bake::Registry& r) {
    for (const AnimatedPicture& a : animated()) add_animated(r, a);
}};

}  // namespace
}  // namespace zr::puzzle
