#pragma once

#include "Classes/Graphics/pie_mask.hpp"
#include "Classes/services.hpp"
#include "platform/display/shape.hpp"

#include <vector>

namespace zr::graphics {

struct PieSlice {
    float percentage = 0;  // 0 .. 100
    Colour color;
    Colour stroke_color;
};

struct PieChartOptions {
    float radius = 50;  // the slices' rims lie at twice this from the centre
    std::vector<PieSlice> values;
    // The outline's width and paint, and the round mask; a game may ship its own pair of pictures.
    float stroke_width = 7;
    const char* brush = kPieBrush;
    const char* mask = kPieMask;
};

// A slice's sweep: from `start` clockwise to `end`, in degrees from the positive x axis with y down.
struct PieSweep {
    float start, end;
};

// A pie of percentage slices from straight up, clockwise, in list order; the burn clock of the pancake
// game draws one growing slice with it. The chart group's origin is the pie's centre. Each slice is a
// polygon of its sector out to twice the radius, outlined with a soft brush; the round mask that the group
// wears shows the pie as a clean disc.
class PieChart : public Group {
public:
    // Cleans `options.values` in place: slices of 0 % or less go, 100 % becomes 99.9 %.
    PieChart(Services& services, PieChartOptions& options);

    const std::vector<PieSweep>& sweeps() const { return sweeps_; }
    const std::vector<Polygon*>& slices() const { return slices_; }

private:
    std::vector<PieSweep> sweeps_;
    std::vector<Polygon*> slices_;
};

// `createPieChart`: a new chart in `parent`, at its origin.
PieChart& createPieChart(Services& services, Node& parent, PieChartOptions& options);

// Gives a group the chart's round mask (or the named one), centred on its origin.
void applyMaskFromPolygon(Services& services, Node& group, const char* mask = kPieMask);

// The rim points of a slice's polygon as the chart computes its sweep: the start, the end and enough
// points between them that no two are more than 90 degrees apart.
std::vector<float> rim_angles(const PieSweep& sweep);

}  // namespace zr::graphics
