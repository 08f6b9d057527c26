#pragma once

// The pie chart's mask picture and the disc it lets through, shared by the picture's recipe and the chart
// so that the two cannot disagree.
namespace zr::graphics {

inline constexpr const char* kPieMask = "Assets/Images/mask.jpg";
inline constexpr const char* kPieBrush = "Assets/Images/brush.png";
inline constexpr int kPieMaskSize = 256;       // the mask picture is square, in units
inline constexpr float kPieMaskDisc = 110;     // radius of its white disc
inline constexpr float kPieMaskScale = 0.45f;  // the chart wears the mask at this scale
inline constexpr int kPieBrushWidth = 64, kPieBrushHeight = 16;

}  // namespace zr::graphics
