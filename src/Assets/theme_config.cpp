/*
 * Builds the fixed tables that say which pictures the activities show and where their pieces sit,
 * and reads the app's titles. The tables are filled on the first call of themeConf() and then
 * shared read-only by its callers. Titles stands apart: it loads a property list when constructed
 * and answers from its own map, falling back to English.
 */
#include "Assets/theme_config.hpp"

#include "platform/data/property_list.hpp"

namespace zr {
namespace {

ThemeConf make()
{
    ThemeConf t;
    // Ids are compared as whole strings, so numbers below ten need their zero: 5 is stored as
    // "05", and is_puzzle("5") is false.
    for (int i = 30; i >= 1; --i) t.puzzles.push_back((i < 10 ? "0" : "") + std::to_string(i));
    for (int i = 30; i >= 20; --i) t.spin_puzzles.push_back(std::to_string(i));
    t.animations = {{"19", {0.915f, -15, -20}}, {"05", {1, -53, 0}}};
    struct Row {
        int slide;
        const char* piece;
        const char* name;
        float x, y, w, h;
    };
    static constexpr Row kPieces[] = {
        {1, "1", "1.png", 550, 223, 206, 291},  {1, "2", "2.png", 701, 333, 252, 296},
        {1, "3", "3.png", 115, 262, 283, 291},  {2, "1", "1.png", 701, 358, 286, 244},
        {2, "2", "2.png", 118, 343, 289, 257},  {2, "3", "3.png", 466, 161, 175, 315},
        {3, "1", "1.png", 255, 382, 361, 242},  {3, "2", "2.png", 119, 127, 254, 252},
        {3, "3", "3.png", 697, 267, 275, 233},  {4, "1", "1.png", 547, 401, 299, 237},
        {4, "2", "2.png", 222, 165, 251, 264},  {4, "3", "3.png", 611, 146, 267, 269},
        {5, "1", "1.png", 399, 123, 204, 291},  {5, "2", "2.png", 781, 166, 217, 267},
        {5, "3", "3.png", 143, 319, 325, 249},  {6, "1", "1.png", 684, 288, 331, 278},
        {6, "2", "2.png", 102, 267, 309, 268},  {6, "3", "3.png", 458, 379, 195, 243},
        {7, "1", "1.png", 687, 253, 329, 275},  {7, "2", "2.png", 93, 263, 243, 274},
        {7, "3", "3.png", 349, 273, 330, 331},  {8, "1", "3.png", 117, 263, 217, 231},
        {8, "2", "2.png", 445, 312, 254, 244},  {8, "3", "1.png", 734, 172, 232, 238},
        {9, "1", "1.png", 138, 194, 233, 240},  {9, "2", "2.png", 714, 160, 235, 262},
        {9, "3", "3.png", 423, 371, 291, 208},  {10, "1", "1.png", 173, 275, 362, 216},
        {10, "2", "2.png", 786, 183, 237, 232}, {10, "3", "3.png", 520, 355, 266, 239},
    };
    for (const Row& r : kPieces) {
        // A slide's first row creates its entry and the later ones add to it. The map sorts its
        // keys as text, so "slide10" comes before "slide2"; index keeps the number.
        ShadowSlide& slide = t.shadow_slides["slide" + std::to_string(r.slide)];
        slide.index = r.slide;
        // The key is the piece, not its picture: on slide 8, piece "1" uses 3.png and piece "3"
        // uses 1.png.
        slide.pieces[r.piece] = {r.name, r.x, r.y, r.w, r.h};
    }
    t.jigsaw = {{"01", 137, 194}, {"02", 285, 128}, {"03", 298, 72},  {"04", 188, 177},
                {"05", 249, 20},  {"06", 453, 74},  {"07", 183, 140}, {"08", 270, 36},
                {"09", 46, 31},   {"10", 227, 227}, {"11", 151, 64},  {"12", 365, 105}};
    for (int i = 1; i <= 6; ++i)
        t.baloons.push_back("Assets/Ziroza/baloons/baloon" + std::to_string(i) + ".png");
    return t;
}

}  // namespace

const AnimationPlacement& ThemeConf::animation(const std::string& puzzle) const
{
    // Static, so the reference returned for a puzzle without a placement stays valid after the
    // call.
    static const AnimationPlacement plain{};
    auto it = animations.find(puzzle);
    return it == animations.end() ? plain : it->second;
}

bool ThemeConf::is_puzzle(const std::string& id) const
{
    for (const auto& p : puzzles) {
        if (p == id) return true;
    }
    return false;
}

const ThemeConf& themeConf()
{
    static const ThemeConf conf = make();
    return conf;
}

Titles::Titles(const Resources& resources)
{
    // Without a readable list the map stays empty, and title() then returns an empty string for
    // every language. If a key repeats, its last entry wins.
    if (auto file = resources.find("Assets/Ziroza/titles.plist")) {
        if (auto entries = read_dictionary(*file)) {
            for (const PlistEntry& e : *entries) titles_[e.key] = e.value;
        }
    }
}

std::string Titles::title(const std::string& language) const
{
    auto it = titles_.find(language);
    if (it != titles_.end()) return it->second;
    // A language without a title of its own shows the English one.
    it = titles_.find("English");
    return it == titles_.end() ? std::string{} : it->second;
}

}  // namespace zr
