#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Puzzle levels as the old authoring tools wrote them (XML), and the board layouts made from them (JSON).
// Nothing here draws: the converter scene, the old puzzle scene and the content baker share it.
namespace zr::old_puzzle {

struct Point {
    float x = 0, y = 0;
};

// One element of a level, its points already in board units: top-left corners in the second and third
// formats, centres in the first.
struct LevelElement {
    std::string source;  // the picture's resource path
    bool piece = false;
    bool solution = false;
    Point at;                   // a piece's target; any other element's place
    Point start;                // a piece's start point
    std::string target_x_text;  // the first format writes a piece's target x back as it was written
    bool faint = false;         // drawn multiplied at 0.8: the document's second element, when marked v2
};

struct PuzzleLevel {
    int format = 1;                      // 3: the root has `v3`; 2: it has `v2`; 1: neither
    std::vector<LevelElement> elements;  // in document order, without the "Background" elements
    // The shadow picture: the last element that is neither a piece nor the solution.
    const LevelElement* shadow() const;
};

// How far the board is moved down (or up, in the third format) from the level's own points.
float level_offset(int format, bool tall, bool ipad, float visible_height, float content_height);

// Reads a level document. Nothing, with the reason in `error`, when the text is not XML, when an element
// lacks a picture or a point, or when a picture name would lead out of the puzzle's picture folder.
std::optional<PuzzleLevel> read_level(std::string_view xml, std::string_view theme, std::string_view id,
                                      float offset, float content_height, std::string* error = nullptr);

// "Assets/Ziroza/images/05": the pictures of a puzzle's level.
std::string level_folder(std::string_view theme, std::string_view id);

struct LayoutPiece {
    std::string source;
    Point start, target;  // centres
    std::optional<std::string> target_x_text;
};

struct PuzzleLayout {
    std::string shadow_source;
    Point shadow;  // centre
    std::vector<LayoutPiece> pieces;
};

struct Size {
    float w = 0, h = 0;
};

// The layout of a level, each piece's start taken from `position` (where the piece stands now: its start
// point when nobody moved it). `size` gives the drawn size of a picture: the second and third formats
// place by the top-left corner, and the layout keeps centres.
PuzzleLayout layout_of(const PuzzleLevel& level, const std::function<Size(const std::string&)>& size,
                       const std::function<Point(std::size_t piece)>& position);

std::string layout_json(const PuzzleLayout& layout);
// Reads a stored layout; numbers may come as decimal text. Nothing, with the reason in `error`, when the
// text is not such a layout or names a picture outside the app's Assets folder.
std::optional<PuzzleLayout> parse_layout(std::string_view json, std::string* error = nullptr);

}  // namespace zr::old_puzzle
