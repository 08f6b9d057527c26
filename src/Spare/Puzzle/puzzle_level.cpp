/*
 * Turns puzzle levels in XML into board layouts and moves those layouts to and from JSON.
 * level_offset gives the vertical shift that read_level applies while it brings three level
 * formats into one list of elements. layout_of then reduces that list to the shadow and the
 * pieces, all placed by their centres, and layout_json writes the result. parse_layout goes the
 * other way and checks stored text before a board is built from it. Readers return nothing on bad
 * input and put the reason in the caller's string, if one was given.
 */
#include "Spare/Puzzle/puzzle_level.hpp"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace zr::old_puzzle {
namespace {

void fail(std::string* error, std::string why)
{
    if (error) *error = std::move(why);
}

std::optional<float> number(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // std::from_chars accepts a minus sign but no plus, so a leading plus has to go first.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12px" is refused rather than read as 12. The
    // finite check is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "x, y": tokens split at commas and blanks.
std::optional<Point> point(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ',' || text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t from = i;
        while (i < text.size() && text[i] != ',' && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > from) tokens.push_back(text.substr(from, i - from));
    }
    // Runs of separators count as one and tokens after the second are ignored: "10, 20" and
    // "10,,20 30" both give (10, 20).
    if (tokens.size() < 2) return std::nullopt;
    const auto x = number(tokens[0]), y = number(tokens[1]);
    if (!x || !y) return std::nullopt;
    return Point{*x, *y};
}

// A picture's file name must stay inside its folder: one plain part, no separators.
bool plain_name(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The colon is refused along with the slashes because it can introduce a drive on Windows. A
    // zero character would end the name early in C-style file calls.
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// A stored path must name a file under Assets, without parts that climb out.
bool safe_asset_path(std::string_view path)
{
    if (!path.starts_with("Assets/") || path.find('\\') != std::string_view::npos) return false;
    std::size_t from = 0;
    // The bound includes path.size() so that a trailing slash is caught. For "Assets/a/" (9
    // characters) the last round starts at 9, finds an empty part and refuses the path; for
    // "Assets/a" the start moves to 9, past the size of 8, and the loop ends.
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string_view part = path.substr(from, to - from);
        if (part.empty() || part == "." || part == "..") return false;
        from = to + 1;
    }
    return true;
}

std::optional<float> json_number(const nlohmann::json& j, const char* key)
{
    const auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (it->is_number()) {
        const double v = it->get<double>();
        if (!std::isfinite(v)) return std::nullopt;
        return static_cast<float>(v);
    }
    // Decimal text has to be accepted because layout_json writes a first-format target x as a
    // string.
    if (it->is_string()) return number(it->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> json_source(const nlohmann::json& j)
{
    const auto it = j.find("source");
    if (it == j.end() || !it->is_string()) return std::nullopt;
    std::string s = it->get<std::string>();
    if (!safe_asset_path(s)) return std::nullopt;
    return s;
}

}  // namespace

// Points into elements, so it is valid only until that vector changes. Null when each element is a
// piece or a solution; read_level refuses such a level.
const LevelElement* PuzzleLevel::shadow() const
{
    const LevelElement* last = nullptr;
    for (const LevelElement& e : elements)
        if (!e.piece && !e.solution) last = &e;
    return last;
}

std::string level_folder(std::string_view theme, std::string_view id)
{
    return "Assets/" + std::string(theme) + "/images/" + std::string(id);
}

// Format 1 shifts by 20 on tall screens and 30 on others, format 2 by -30 or -20; format 3
// replaces either with 37 or 47 and ignores tall. Half the spare height is added on top: format 2,
// not tall, visible 568, content 480 gives -20 + 44 = 24.
float level_offset(int format, bool tall, bool ipad, float visible_height, float content_height)
{
    float offset = 20;
    if (format == 2)
        offset = -30 + (tall ? 0 : 10);
    else if (!tall)
        offset = 30;
    if (format == 3) offset = ipad ? 37 : 47;
    return offset + (visible_height - content_height) / 2;
}

std::optional<PuzzleLevel> read_level(std::string_view xml, std::string_view theme, std::string_view id,
                                      float offset, float content_height, std::string* error)
{
    if (!plain_name(id)) {
        fail(error, "the puzzle id is not a plain name");
        return std::nullopt;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        fail(error, std::string("not a level document: ") + parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node root = doc.document_element();
    if (!root) {
        fail(error, "the level has no root element");
        return std::nullopt;
    }
    PuzzleLevel level;
    // The mere presence of the attribute decides, whatever its value, and v3 wins when both are
    // there.
    level.format = root.attribute("v3") ? 3 : root.attribute("v2") ? 2 : 1;
    // A `v2` mark outlives a `v3` one for this: the tools that wrote both still faded the second element.
    const bool v2 = static_cast<bool>(root.attribute("v2"));
    const std::string folder = level_folder(theme, id) + "/";
    int place = 0;
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        // Counted before Background elements are skipped, so a Background in first place makes the
        // element after it number 2, the faint one. Comments and text nodes do not count.
        ++place;
        const std::string name = child.attribute("name").value();
        if (name == "Background") continue;
        LevelElement e;
        e.faint = v2 && place == 2;
        const auto missing = [&](const char* what) {
            // This number counts the elements kept so far, so it leaves out Background elements
            // and can be lower than place.
            fail(error, "element " + std::to_string(level.elements.size() + 1) + " has no usable " + what);
            return std::nullopt;
        };
        if (level.format == 3) {
            if (!plain_name(name)) return missing("name");
            e.source = folder + name + ".png";
            e.solution = std::string_view(child.attribute("solution").value()) == "1";
            const bool shadow = std::string_view(child.attribute("shadow").value()) == "1";
            // Anything not marked as solution or shadow is a piece in this format; the other
            // formats need interactive="true".
            e.piece = !e.solution && !shadow;
            const auto x = number(child.attribute("x").value()), y = number(child.attribute("y").value());
            if (!x || !y) return missing("x and y");
            // Third-format points are in double units, and the offset moves them up: x 200, y 300
            // with offset 47 becomes (100, 103).
            e.at = {*x / 2, *y / 2 - offset};
            if (e.piece) {
                const auto tx = number(child.attribute("tx").value());
                const auto ty = number(child.attribute("ty").value());
                if (!tx || !ty) return missing("tx and ty");
                // For a piece, x and y are where it starts and tx and ty where it belongs, so the
                // point read first moves to start before at is overwritten with the target.
                e.start = e.at;
                e.at = {*tx / 2, *ty / 2 - offset};
            }
        } else {
            const std::string source = child.attribute("source").value();
            if (!plain_name(source)) return missing("source");
            e.source = folder + source;
            e.solution = name == "solution";
            e.piece = std::string_view(child.attribute("interactive").value()) == "true";
            const auto at = point(child.attribute("position").value());
            if (!at) return missing("position");
            // The first format counts y in the opposite direction, so it is flipped within the
            // content height: y 100, height 480 and offset 20 give 360. The second only adds the
            // offset, giving 120. Inside this block the name hides the element counter.
            const auto place = [&](Point p) {
                return level.format == 2 ? Point{p.x, p.y + offset}
                                         : Point{p.x, content_height - p.y - offset};
            };
            e.at = place(*at);
            if (e.piece) {
                const auto start = point(child.attribute("sposition").value());
                if (!start) return missing("sposition");
                e.start = place(*start);
                if (level.format == 1) {
                    // The characters are kept because a float would lose their spelling: from
                    // "123.50, 40" this keeps "123.50", where the number would be written as
                    // 123.5.
                    const std::string text = child.attribute("position").value();
                    e.target_x_text = text.substr(0, text.find_first_of(", \t"));
                }
            }
        }
        level.elements.push_back(std::move(e));
    }
    // layout_of dereferences shadow() without a check, so a level must not leave here without one.
    if (!level.shadow()) {
        fail(error, "the level has no shadow picture");
        return std::nullopt;
    }
    return level;
}

// The level must have a shadow picture, as each level from read_level does. The start points
// stored in the level are not read here; a caller that wants them returns them from position.
PuzzleLayout layout_of(const PuzzleLevel& level, const std::function<Size(const std::string&)>& size,
                       const std::function<Point(std::size_t piece)>& position)
{
    const bool corner = level.format != 1;
    PuzzleLayout layout;
    const LevelElement& shadow = *level.shadow();
    layout.shadow_source = shadow.source;
    layout.shadow = shadow.at;
    if (corner) {
        const Size s = size(shadow.source);
        // Half the drawn size turns a corner into a centre: a 40 by 60 picture at (100, 50) ends
        // up at (120, 80).
        layout.shadow.x += s.w / 2;
        layout.shadow.y += s.h / 2;
    }
    std::size_t index = 0;
    for (const LevelElement& e : level.elements) {
        if (!e.piece) continue;
        // index advances for pieces only, so position sees 0, 1, 2 in the order of layout.pieces,
        // not the index in level.elements.
        LayoutPiece p{.source = e.source, .start = position(index++), .target = e.at, .target_x_text = {}};
        if (corner) {
            const Size s = size(e.source);
            // position must answer in the level's own terms, a corner for formats 2 and 3 and a
            // centre for format 1, since the start is shifted just like the target.
            p.start.x += s.w / 2;
            p.start.y += s.h / 2;
            p.target.x += s.w / 2;
            p.target.y += s.h / 2;
        } else {
            p.target_x_text = e.target_x_text;
        }
        layout.pieces.push_back(std::move(p));
    }
    return layout;
}

std::string layout_json(const PuzzleLayout& layout)
{
    // Made an array explicitly, since a default json value is null and a layout without pieces
    // would then fail the list check in parse_layout.
    nlohmann::json pieces = nlohmann::json::array();
    for (const LayoutPiece& p : layout.pieces) {
        nlohmann::json tx = p.target.x;
        // The kept text replaces the number, so tx becomes a JSON string for first-format pieces.
        if (p.target_x_text) tx = *p.target_x_text;
        pieces.push_back(
            {{"source", p.source}, {"x", p.start.x}, {"y", p.start.y}, {"tx", tx}, {"ty", p.target.y}});
    }
    const nlohmann::json doc = {
        {"shadow", {{"source", layout.shadow_source}, {"x", layout.shadow.x}, {"y", layout.shadow.y}}},
        {"pieces", pieces}};
    return doc.dump();
}

std::optional<PuzzleLayout> parse_layout(std::string_view json, std::string* error)
{
    // With exceptions switched off, malformed text gives a discarded value, which the next check
    // turns into an ordinary error.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        fail(error, "the layout is not a JSON object");
        return std::nullopt;
    }
    const auto shadow = doc.find("shadow");
    if (shadow == doc.end() || !shadow->is_object()) {
        fail(error, "the layout has no shadow");
        return std::nullopt;
    }
    PuzzleLayout layout;
    const auto ssource = json_source(*shadow);
    const auto sx = json_number(*shadow, "x"), sy = json_number(*shadow, "y");
    if (!ssource || !sx || !sy) {
        fail(error, "the shadow needs a source under Assets, x and y");
        return std::nullopt;
    }
    layout.shadow_source = *ssource;
    layout.shadow = {*sx, *sy};
    const auto pieces = doc.find("pieces");
    if (pieces == doc.end() || !pieces->is_array()) {
        fail(error, "the layout has no list of pieces");
        return std::nullopt;
    }
    for (const nlohmann::json& p : *pieces) {
        const auto source = p.is_object() ? json_source(p) : std::nullopt;
        const auto x = source ? json_number(p, "x") : std::nullopt,
                   y = source ? json_number(p, "y") : std::nullopt;
        const auto tx = source ? json_number(p, "tx") : std::nullopt;
        const auto ty = source ? json_number(p, "ty") : std::nullopt;
        // One unusable piece rejects the whole layout, so a caller never gets a board with a piece
        // left out. An empty list passes.
        if (!source || !x || !y || !tx || !ty) {
            fail(error, "piece " + std::to_string(layout.pieces.size() + 1) +
                            " needs a source under Assets, x, y, tx and ty");
            return std::nullopt;
        }
        // A tx that came as text is kept only as a number, so writing this layout again gives a
        // JSON number.
        layout.pieces.push_back(
            {.source = *source, .start = {*x, *y}, .target = {*tx, *ty}, .target_x_text = {}});
    }
    return layout;
}

}  // namespace zr::old_puzzle
