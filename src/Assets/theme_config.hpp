#pragma once

#include "platform/data/resources.hpp"

#include <map>
#include <string>
#include <vector>

namespace zr {

// Where the finished picture's animation sits, for the puzzles that need it moved.
struct AnimationPlacement {
    float s = 1, x = 0, y = 0;
};

// One figure of a shadow slide, in the slide's 1104 x 768 design space.
struct SlidePiece {
    std::string name;
    float x, y, w, h;
    int layer = 1;
};

struct ShadowSlide {
    int index;
    std::string background = "Background.jpg";
    std::map<std::string, SlidePiece> pieces;  // "1", "2", "3"
};

struct JigsawPicture {
    std::string name;
    float x, y;  // the figure's top-left corner on its background
};

// Which pictures the picture activities show, and in what order.
struct ThemeConf {
    std::vector<std::string> puzzles;
    std::vector<std::string> spin_puzzles;
    std::map<std::string, AnimationPlacement> animations;
    std::map<std::string, ShadowSlide> shadow_slides;
    std::vector<JigsawPicture> jigsaw;
    std::vector<std::string> baloons;
    float baloon_width = 85, baloon_height = 112.5f;

    const AnimationPlacement& animation(const std::string& puzzle) const;
    bool is_puzzle(const std::string& id) const;
};

const ThemeConf& themeConf();

// The app's title in each language, read from the theme's title list; empty for a language it lacks.
class Titles {
public:
    explicit Titles(const Resources& resources);
    std::string title(const std::string& language) const;

private:
    std::map<std::string, std::string> titles_;
};

}  // namespace zr
