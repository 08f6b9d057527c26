#pragma once

#include "kit/shapes.hpp"

#include <array>
#include <string>

// The shadow game's slides: ten places, each with three figures that the child puts back on their
// shadows. A slide is 1104 x 768; the figures' boxes are the slide's own design rectangles.
namespace zr::shadow_art {

inline constexpr int kSlideWidth = 1104;
inline constexpr int kSlideHeight = 768;
inline constexpr int kSlides = 10;

// Where a figure stands on its slide and which picture file holds it.
struct FigureBox {
    const char* file;
    double x, y, w, h;
};

// The figures of slide `slide` (1 to 10), by piece key "1", "2", "3".
const std::array<FigureBox, 3>& figure_boxes(int slide);

// The figure of a slide's piece, fitted to its box with its top-left corner at (0, 0).
kit::Drawing figure(int slide, int piece);

// The place itself, without its figures, on the whole slide.
kit::Drawing place_backdrop(int slide);

inline std::string slide_folder(int slide)
{
    return "Assets/Ziroza/slides/slide" + std::to_string(slide) + "/";
}

}  // namespace zr::shadow_art
