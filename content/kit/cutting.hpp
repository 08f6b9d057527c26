#pragma once

#include "kit/shapes.hpp"
#include "platform/image.hpp"

#include <optional>
#include <span>
#include <vector>

// Cutting a figure into parts. The figure is drawn whole on one canvas at its parts' fixed offsets; each part
// is then cut out as an SVG document of its own size, so parts drawn back at their offsets rejoin exactly.
namespace zr::kit {

// A rectangle of whole canvas units.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Area&, const Area&) = default;
};

// Where one part is cut: a rectangle of the canvas, trimmed further by an outline (in canvas units) if given.
struct Cut {
    std::string name;
    Area area;
    std::string outline;
};

// A part cut out: an SVG document of the area's size whose origin is the area's top-left corner.
struct CutPart {
    std::string name;
    Area area;
    std::string svg;
};

// Parts as documents can be drawn at any size. Cairo clips every path to the picture it draws into, so where
// an edge crosses a part's border its anti-aliasing may move by a few levels in that pixel.
CutPart cut(const Drawing& canvas, const Cut& where);
std::vector<CutPart> cut(const Drawing& canvas, std::span<const Cut> cuts);
// A part cut from the canvas once rendered: rejoins to the very pixel. Scale the area with the picture (an
// "-hd" twin doubles it). The area must lie within the picture.
Image crop(const Image& picture, Area area);

// The smallest area holding every pixel that is not wholly transparent; nullopt for a blank picture.
std::optional<Area> opaque_bounds(const Image& image);

// A skeleton: bones with pivots, and the slots drawn on them in paint order. Everything is in canvas units,
// so the slots painted in order give the whole figure.
struct Bone {
    std::string name;
    std::string parent;  // empty for the root
    Point pivot;
};
struct Slot {
    std::string name;
    std::string bone;
    Drawing drawing;
};
struct Rig {
    int width = 0;
    int height = 0;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

// One slot cut out for an atlas; `pivot` is its bone's pivot measured from the part's top-left corner.
struct RigPart {
    std::string slot;
    std::string bone;
    Area area;
    Point pivot;
    std::string svg;
};

// Every slot painted in order: the whole figure.
Drawing assemble(const Rig& rig);
// Cuts each slot to the pixels it covers on the canvas (rendered once at canvas size to measure), grown by
// `padding` on every side and kept within the canvas. Slots that draw nothing on the canvas are left out.
std::vector<RigPart> cut_rig(const Rig& rig, int padding = 2);

}  // namespace zr::kit
