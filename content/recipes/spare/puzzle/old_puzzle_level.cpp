// The old puzzle's level: one puzzle drawn small for a board 480 units wide, the level document the old
// authoring tools wrote for it, and the layout database made from that document, as the converter makes it.
#include "Spare/Puzzle/puzzle_level.hpp"
#include "bake/recipe.hpp"
#include "kit/cutting.hpp"
#include "kit/framing.hpp"
#include "recipes/puzzle/cutting_plan.hpp"
#include "recipes/puzzle/pictures.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace zr::old_puzzle {
namespace {

using namespace kit;

// The number chooses the cutting plan and the picture, while the id names the folder and the
// database row. The id is also spelled out in the level document and in the path of the XML file,
// so all of these change together.
constexpr int kNumber = 5;
constexpr const char* kId = "05";
constexpr double kScale = 0.2;  // design units to board units
constexpr float kOffset = 47;   // the level's own vertical shift, taken off again when it is read
constexpr Colour kShadowColour{0xB4A2C8};
constexpr Colour kGrain{0xD8CBBE};

// Rounds to the nearest whole unit: 123 becomes 24.6 and then 25. Values are rounded one by one,
// so sums can differ by one: 12 and 12 give 2 + 2, but 24 gives 5.
int board(int design)
{
    return static_cast<int>(std::lround(design * kScale));
}

// Joins the outlines into one path and clips the picture to it, so nothing shows outside the
// pieces.
Drawing whole(const puzzle::CuttingPlan& plan)
{
    std::string all;
    for (const puzzle::PlannedPiece& p : plan.pieces) all += p.outline;
    return clip(all, puzzle::picture(kNumber, plan.w, plan.h));
}

// Where outlines overlap, the earlier piece in the plan keeps the shared part. Piece 0 keeps its
// whole outline, while piece 2 loses whatever pieces 0 and 1 cover. The order of the plan thus
// decides the shapes.
Drawing piece_of(const Drawing& picture, const puzzle::CuttingPlan& plan, std::size_t index)
{
    // Masks are found by id within a document, so each one takes a fresh id.
    const std::string id = next_id("oldcut");
    std::string mask = fmt::format("<mask id=\"{}\" maskUnits=\"userSpaceOnUse\" x=\"-20\" y=\"-20\" "
                                   "width=\"{}\" height=\"{}\"><path d=\"{}\" fill=\"#fff\"/>",
                                   id, plan.w + 40, plan.h + 40, plan.pieces[index].outline);
    // White lets the picture through and black hides it, so these must follow the white outline to
    // cut into it.
    for (std::size_t j = 0; j < index; ++j)
        mask += fmt::format("<path d=\"{}\" fill=\"#000\"/>", plan.pieces[j].outline);
    return mask + fmt::format("</mask><g mask=\"url(#{})\">{}</g>", id, picture);
}

// The piece in white with a grain of wood over it; the hard board tints it with its colour.
Drawing wooden(const Drawing& piece, const Area& a)
{
    const Rect region{double(a.x) - 10, double(a.y) - 10, double(a.width) + 20, double(a.height) + 20};
    const Drawing shape = silhouette(piece, colour::white, region);
    // The strokes begin and end 20 outside the area, so their ends never show in the piece. For an
    // area 100 high starting at 0 they lie at -20, 14, 48, 82 and 116.
    Drawing grain;
    for (int y = a.y - 20; y < a.y + a.height + 20; y += 34)
        grain += stroke(fmt::format("M{},{}C{},{} {},{} {},{}", a.x - 20, y, a.x + a.width * .3, y - 16,
                                    a.x + a.width * .6, y + 18, a.x + a.width + 20, y + 2),
                        kGrain, 7);
    // The white shape serves twice, as the visible base and as the mask that keeps the grain
    // inside the piece.
    const std::string id = next_id("oldwood");
    return shape +
           fmt::format("<mask id=\"{0}\" maskUnits=\"userSpaceOnUse\" x=\"{1}\" y=\"{2}\" width=\"{3}\" "
                       "height=\"{4}\">{5}</mask><g mask=\"url(#{0})\">{6}</g>",
                       id, region.x, region.y, region.width, region.height, shape, grain);
}

std::string folder()
{
    return level_folder("Ziroza", kId);
}

// Third-format level: points are top-left corners in doubled units, shifted down by the offset.
std::string level_document(const puzzle::CuttingPlan& plan)
{
    // Rounding comes before doubling, so the values are always even: 123 gives 25 and then 50.
    // Down the page the offset is added in between, giving (25 + 47) * 2 = 144.
    const auto x2 = [](int design) { return board(design) * 2; };
    const auto y2 = [](int design) { return static_cast<int>(std::lround((board(design) + kOffset) * 2)); };
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<level v3=\"1\" id=\"05\">\n";
    out += "  <element name=\"Background\" x=\"0\" y=\"0\"/>\n";
    out += fmt::format("  <element name=\"Solution\" solution=\"1\" x=\"{}\" y=\"{}\"/>\n", x2(plan.x),
                       y2(plan.y));
    out +=
        fmt::format("  <element name=\"Shadow\" shadow=\"1\" x=\"{}\" y=\"{}\"/>\n", x2(plan.x), y2(plan.y));
    // `x` and `y` hold the point where a piece starts, `tx` and `ty` its place in the finished
    // puzzle.
    for (const puzzle::PlannedPiece& p : plan.pieces)
        out += fmt::format("  <element name=\"{}\" x=\"{}\" y=\"{}\" tx=\"{}\" ty=\"{}\"/>\n", p.name,
                           x2(p.sx), y2(p.sy), x2(p.x), y2(p.y));
    return out + "</level>\n";
}

// The database file as the converter leaves it, with the layout of the level's start points.
std::string database(const puzzle::CuttingPlan& plan)
{
    std::string error;
    // The document is read back with the same offset it was written with, so the layout comes from
    // what a reader of the XML gets, not from the plan directly.
    const auto level = read_level(level_document(plan), "Ziroza", kId, kOffset, 0, &error);
    if (!level) throw std::runtime_error("old puzzle level: " + error);
    // Sizes are matched by file name. The leading slash keeps a name from matching the tail of a
    // longer one; a source that fits nothing, such as the background, gets a default `Size`.
    const auto size = [&plan](const std::string& source) {
        if (source.ends_with("/Shadow.png") || source.ends_with("/Solution.png"))
            return Size{float(board(plan.w)), float(board(plan.h))};
        for (const puzzle::PlannedPiece& p : plan.pieces)
            if (source.ends_with("/" + p.name + ".png")) return Size{float(board(p.w)), float(board(p.h))};
        return Size{};
    };
    // Only pieces are listed, in document order, so the index used below counts pieces and not
    // elements.
    std::vector<Point> starts;
    for (const LevelElement& e : level->elements)
        if (e.piece) starts.push_back(e.start);
    const std::string json = layout_json(layout_of(*level, size, [&](std::size_t i) { return starts[i]; }));

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("old-puzzle-{}.db", ::getpid());
    // A file left from an earlier run would already hold the table and make CREATE TABLE fail.
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    // Once a step fails `ok` stays false and the later ones are skipped, but control still reaches
    // the clean-up below.
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, "CREATE TABLE puzzles (id, value)", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO puzzles (id, value) VALUES (?, ?)", -1, &insert,
                                  nullptr) == SQLITE_OK;
    // Parameters count from 1, and a finished INSERT reports SQLITE_DONE rather than SQLITE_OK.
    ok = ok && sqlite3_bind_text(insert, 1, kId, -1, SQLITE_TRANSIENT) == SQLITE_OK &&
         sqlite3_bind_text(insert, 2, json.c_str(), int(json.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
         sqlite3_step(insert) == SQLITE_DONE;
    // The statement goes first, as SQLite will not close a connection that still has one open.
    // After a failed prepare it is null, which finalize accepts.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Removed before the check, so a failure leaves no temporary file behind either.
    std::filesystem::remove(file);
    if (!ok || bytes.str().empty()) throw std::runtime_error("old puzzle level: cannot write the database");
    return bytes.str();
}

void add(bake::Registry& r)
{
    // The recipes capture the plan by value because it is local to this function.
    const puzzle::CuttingPlan plan = puzzle::cutting_plan(kNumber);
    r.add(bake::PictureRecipe{
        .path = folder() + "/Solution.png", .width = board(plan.w), .height = board(plan.h), .svg = [plan] {
            // The drawing keeps design units while the recipe asks for board units: a piece 300
            // wide is baked 60 wide.
            return document(plan.w, plan.h, whole(plan));
        }});
    r.add(bake::PictureRecipe{
        .path = folder() + "/Shadow.png", .width = board(plan.w), .height = board(plan.h), .svg = [plan] {
            const Rect all{-10, -10, double(plan.w) + 20, double(plan.h) + 20};
            return document(plan.w, plan.h, silhouette(whole(plan), kShadowColour, all));
        }});
    for (std::size_t i = 0; i < plan.pieces.size(); ++i) {
        const puzzle::PlannedPiece& p = plan.pieces[i];
        // Outlines count from the picture's corner, but a piece's place includes the plan's own.
        // With the plan at 200 and a piece at 350, the area starts at 150.
        const Area area{p.x - plan.x, p.y - plan.y, p.w, p.h};
        r.add(bake::PictureRecipe{
            .path = folder() + "/" + p.name + ".png",
            .width = board(p.w),
            .height = board(p.h),
            .svg = [plan, i, area] {
                return cut(piece_of(whole(plan), plan, i), Cut{.name = "", .area = area}).svg;
            }});
        r.add(bake::PictureRecipe{
            .path = folder() + "/" + p.name + "-wood.png",
            .width = board(p.w),
            .height = board(p.h),
            .svg = [plan, i, area] {
                // The same mask and area as the coloured piece, so the two pictures match in size
                // and outline.
                return cut(wooden(piece_of(whole(plan), plan, i), area), Cut{.name = "", .area = area}).svg;
            }});
    }
    // Both files come from the same plan through `level_document`, which keeps the XML and the
    // database in step.
    r.add(bake::FileRecipe{.path = "Assets/Ziroza/levels/05.xml",
                           .bytes = [plan] { return level_document(plan); }});
    r.add(bake::FileRecipe{.path = "Assets/Ziroza/data.db", .bytes = [plan] { return database(plan); }});
}

const bake::Recipes registration{add};

}  // namespace
}  // namespace zr::old_puzzle
