// Every puzzle's pictures, cut from one drawing: the finished picture, its silhouette, each piece, each
// piece's wooden form for the hard board, the piece table, and the thumbnail sheet of the menu.
#include "bake/recipe.hpp"
#include "cutting_plan.hpp"
#include "kit/cutting.hpp"
#include "kit/framing.hpp"
#include "pictures.hpp"

#include <fmt/format.h>

namespace zr::puzzle {
namespace {

using namespace kit;

constexpr Colour kShadowColour{0xB4A2C8};
constexpr Colour kGrain{0xD8CBBE};
constexpr double kSeamOverlap = 1.5;  // design units
constexpr double kRimWidth = 7;       // design units: the lit edge of a wooden piece

std::string folder_of(int number)
{
    return fmt::format("Assets/Ziroza/Puzzles/{:02}", number);
}

// The finished picture, trimmed to the pieces so that nothing shows that no piece holds.
Drawing solution(int number, const CuttingPlan& plan)
{
    std::string all;
    for (const PlannedPiece& p : plan.pieces) all += p.outline;
    return clip(all, picture(number, plan.w, plan.h));
}

// What piece `index` holds of the picture: its outline, less the outlines listed before it.
Drawing piece_of(const Drawing& whole, const CuttingPlan& plan, std::size_t index)
{
    const std::string id = next_id("cut");
    std::string mask =
        fmt::format("<mask id=\"{}\" maskUnits=\"userSpaceOnUse\" x=\"-20\" y=\"-20\" width=\"{}\" "
                    "height=\"{}\"><path d=\"{}\" fill=\"#fff\"/>",
                    id, plan.w + 40, plan.h + 40, plan.pieces[index].outline);
    std::string seams;
    for (std::size_t j = 0; j < index; ++j) {
        mask += fmt::format("<path d=\"{}\" fill=\"#000\"/>", plan.pieces[j].outline);
        seams += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"#fff\" stroke-width=\"{}\"/>",
                             plan.pieces[j].outline, kSeamOverlap * 2);
    }
    // A hair over the line into the pieces before it, within its own outline, so that no seam shows
    // between placed pieces where both edges are soft.
    if (!seams.empty()) mask += clip(plan.pieces[index].outline, seams);
    return mask + fmt::format("</mask><g mask=\"url(#{})\">{}</g>", id, whole);
}

Area area_of(const CuttingPlan& plan, const PlannedPiece& p)
{
    return {p.x - plan.x, p.y - plan.y, p.w, p.h};
}

// The piece in white with a grain of wood over it; the board tints it.
Drawing wooden(const Drawing& piece, const Area& a)
{
    const Rect region{double(a.x) - 10, double(a.y) - 10, double(a.width) + 20, double(a.height) + 20};
    const Drawing shape = silhouette(piece, colour::white, region);
    Drawing grain;
    for (int y = a.y - 20; y < a.y + a.height + 20; y += 34)
        grain += stroke(fmt::format("M{},{}C{},{} {},{} {},{}", a.x - 20, y, a.x + a.width * .3, y - 16,
                                    a.x + a.width * .6, y + 18, a.x + a.width + 20, y + 2),
                        kGrain, 7);
    const std::string id = next_id("wood");
    return shape +
           fmt::format("<mask id=\"{0}\" maskUnits=\"userSpaceOnUse\" x=\"{1}\" y=\"{2}\" width=\"{3}\" "
                       "height=\"{4}\">{5}</mask><g mask=\"url(#{0})\">{6}</g>",
                       id, region.x, region.y, region.width, region.height, shape, grain);
}

// The light of the wood, drawn untinted over the tinted piece so that grain and edge show on the darkest
// board colours too: a glint along each grain line and a bright rim on the edges facing the light.
Drawing wood_light(const Drawing& piece, const Area& a)
{
    const Rect region{double(a.x) - 10, double(a.y) - 10, double(a.width) + 20, double(a.height) + 20};
    const std::string form = next_id("form");
    const std::string use = fmt::format("<use href=\"#{}\"/>", form);
    Drawing glints;
    for (int y = a.y - 20; y < a.y + a.height + 20; y += 34)
        glints += stroke(fmt::format("M{},{}C{},{} {},{} {},{}", a.x - 20, y - 6, a.x + a.width * .3, y - 22,
                                     a.x + a.width * .6, y + 12, a.x + a.width + 20, y - 4),
                         colour::white, 4);
    const Drawing all = box(region.x, region.y, region.width, region.height, colour::white);
    const std::string inside = next_id("grain"), lit = next_id("rim");
    const auto mask = [&](const std::string& id, const Drawing& content) {
        return fmt::format("<mask id=\"{}\" maskUnits=\"userSpaceOnUse\" x=\"{}\" y=\"{}\" width=\"{}\" "
                           "height=\"{}\">{}</mask>",
                           id, region.x, region.y, region.width, region.height, content);
    };
    // The rim: what the piece does not cover once moved down and right, within the piece itself.
    return fmt::format("<defs><g id=\"{}\">{}</g></defs>", form, piece) +
           mask(inside, silhouette(use, colour::white, region)) +
           mask(lit, all + place(silhouette(use, Colour{0x000000}, region), kRimWidth, kRimWidth)) +
           fmt::format("<g mask=\"url(#{})\"><g opacity=\".3\">{}</g><g mask=\"url(#{})\" "
                       "opacity=\".4\">{}</g></g>",
                       inside, glints, lit, all);
}

std::string table_of(const CuttingPlan& plan)
{
    std::string out = "[\n";
    for (const char* name : {"Solution", "Shadow"})
        out += fmt::format(R"(  {{"name":"{}","x":"{}","y":"{}","w":"{}","h":"{}"}},)"
                           "\n",
                           name, plan.x, plan.y, plan.w, plan.h);
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const PlannedPiece& p = plan.pieces[i];
        out += fmt::format(R"(  {{"name":"{}","sx":"{}","sy":"{}","x":"{}","y":"{}","w":"{}","h":"{}"}}{})"
                           "\n",
                           p.name, p.sx, p.sy, p.x, p.y, p.w, p.h, i + 1 < plan.pieces.size() ? "," : "");
    }
    return out + "]\n";
}

void add_puzzle(bake::Registry& r, int number)
{
    const CuttingPlan plan = cutting_plan(number);
    const std::string folder = folder_of(number);
    r.add(bake::PictureRecipe{
        .path = folder + "/Solution.png", .width = plan.w / 2, .height = plan.h / 2, .svg = [number, plan] {
            return document(plan.w, plan.h, solution(number, plan));
        }});
    r.add(bake::PictureRecipe{
        .path = folder + "/Shadow.png",
        .width = plan.w / 2,
        .height = plan.h / 2,
        .svg =
            [number, plan] {
                const Rect all{-10, -10, double(plan.w) + 20, double(plan.h) + 20};
                return document(plan.w, plan.h, silhouette(solution(number, plan), kShadowColour, all));
            },
        .hd_twin = false});  // a soft silhouette needs no fine twin, and the board opens faster without
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const PlannedPiece& p = plan.pieces[i];
        const Area area = area_of(plan, p);
        r.add(bake::PictureRecipe{
            .path = folder + "/" + p.name + ".png",
            .width = p.w / 2,
            .height = p.h / 2,
            .svg = [number, plan, i, area] {
                return cut(piece_of(solution(number, plan), plan, i), Cut{.name = "", .area = area}).svg;
            }});
        // The hard board's wooden form, tinted by the board, and the light that lies untinted over it.
        using Wood = Drawing (*)(const Drawing&, const Area&);
        for (const auto& [suffix, wood] : {std::pair<const char*, Wood>{"-wood.png", wooden},
                                           std::pair<const char*, Wood>{"-wood-light.png", wood_light}})
            r.add(bake::PictureRecipe{.path = folder + "/" + p.name + suffix,
                                      .width = p.w / 2,
                                      .height = p.h / 2,
                                      .svg = [number, plan, i, area, wood] {
                                          const Drawing piece = piece_of(solution(number, plan), plan, i);
                                          return cut(wood(piece, area), Cut{.name = "", .area = area}).svg;
                                      }});
    }
    r.add(bake::FileRecipe{.path = fmt::format("{}/{:02}.json", folder, number),
                           .bytes = [plan] { return table_of(plan); }});
}

void add_thumbnails(bake::Registry& r)
{
    bake::SheetRecipe sheet{.path = "Assets/Ziroza/Puzzles/MainMenu/mainmenu.png", .frames = {}};
    for (int number = 1; number <= kPuzzleCount; ++number) {
        const PuzzleShape& shape = kShapes[number - 1];
        sheet.frames.push_back({.name = fmt::format("{:02}", number),
                                .width = shape.thumb_w,
                                .height = shape.thumb_h,
                                .svg =
                                    [number, shape] {
                                        const CuttingPlan plan = cutting_plan(number);
                                        const Rect all{0, 0, double(plan.w), double(plan.h)};
                                        std::string pieces;
                                        for (const PlannedPiece& p : plan.pieces) pieces += p.outline;
                                        const Drawing art = clip(pieces, thumbnail(number, plan.w, plan.h));
                                        return document(shape.thumb_w, shape.thumb_h,
                                                        fit(art, all, shape.thumb_w, shape.thumb_h));
                                    },
                                .trim = false});
    }
    r.add(std::move(sheet));
}

const bake::Recipes kRecipes{[](bake::Registry& r) {
    for (int number = 1; number <= kPuzzleCount; ++number) add_puzzle(r, number);
    add_thumbnails(r);
}};

}  // namespace
}  // namespace zr::puzzle
