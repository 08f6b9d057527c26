/*
 * Cuts a figure held as SVG text into documents of their own size, and does the same for rendered
 * pixels. The vector cuts share one step: trim in canvas units, slide the area's corner to the
 * origin, then wrap the result in a document of the area's size. For a rig the areas are measured:
 * each slot is rendered alone at canvas size and its visible pixels are boxed and padded.
 */
#include "kit/cutting.hpp"

#include "kit/raster.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace zr::kit {

CutPart cut(const Drawing& canvas, const Cut& where)
{
    const Area& area = where.area;
    Drawing shown = canvas;
    // The outline is in canvas units, so clipping has to come before the translation.
    if (!where.outline.empty()) shown = clip(where.outline, shown);
    const Drawing moved = fmt::format("<g transform=\"translate({} {})\">{}</g>", -area.x, -area.y, shown);
    return {where.name, area, document(area.width, area.height, moved)};
}

std::vector<CutPart> cut(const Drawing& canvas, std::span<const Cut> cuts)
{
    std::vector<CutPart> parts;
    parts.reserve(cuts.size());
    for (const Cut& where : cuts) parts.push_back(cut(canvas, where));
    return parts;
}

Image crop(const Image& picture, Area area)
{
    if (area.x < 0 || area.y < 0 || area.x + area.width > picture.width ||
        area.y + area.height > picture.height || area.empty())
        throw std::out_of_range("crop outside the picture");
    Image part{.width = area.width,
               .height = area.height,
               .rgba = std::vector<std::uint8_t>(std::size_t(area.width) * area.height * 4)};
    for (int y = 0; y < area.height; ++y)
        std::copy_n(picture.pixel(area.x, area.y + y), std::size_t(area.width) * 4, part.pixel(0, y));
    return part;
}

std::optional<Area> opaque_bounds(const Image& image)
{
    // The limits start inverted: the first visible pixel replaces all four, and right stays -1 if
    // there is none.
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    // Both edges are inclusive, so pixels 3 to 7 give a width of 5.
    return Area{left, top, right - left + 1, bottom - top + 1};
}

Drawing assemble(const Rig& rig)
{
    Drawing art;
    for (const Slot& slot : rig.slots) art += slot.drawing;
    return art;
}

std::vector<RigPart> cut_rig(const Rig& rig, int padding)
{
    std::vector<RigPart> parts;
    for (const Slot& slot : rig.slots) {
        const auto bone = std::find_if(rig.bones.begin(), rig.bones.end(),
                                       [&](const Bone& candidate) { return candidate.name == slot.bone; });
        if (bone == rig.bones.end()) throw std::invalid_argument("slot " + slot.name + " names no bone");
        std::string error;
        const Image measure =
            rasterize(document(rig.width, rig.height, slot.drawing), rig.width, rig.height, &error);
        if (measure.empty()) throw std::runtime_error("slot " + slot.name + " did not render: " + error);
        const std::optional<Area> bounds = opaque_bounds(measure);
        if (!bounds) continue;
        // Edges are clamped before the size is taken. With x 1, width 10 and padding 2 on a wide
        // canvas, left is 0, right 13 and the width 13, not 14.
        const int left = std::max(0, bounds->x - padding), top = std::max(0, bounds->y - padding);
        const int right = std::min(rig.width, bounds->x + bounds->width + padding);
        const int bottom = std::min(rig.height, bounds->y + bounds->height + padding);
        const Area area{left, top, right - left, bottom - top};
        CutPart part = cut(slot.drawing, Cut{slot.name, area, {}});
        // The pivot may be negative or beyond the part, since a bone's pivot need not lie within
        // the slot's pixels.
        parts.push_back(
            {slot.name, slot.bone, area, {bone->pivot.x - left, bone->pivot.y - top}, std::move(part.svg)});
    }
    return parts;
}

}  // namespace zr::kit
