#pragma once

#include "common/settings.hpp"
#include "platform/data/value.hpp"

#include <array>
#include <string>
#include <string_view>

namespace zr::spare {

// A jigsaw grid of the earlier screens: columns, rows, the tab allowance added to each cell and the scale
// of a piece in the tray.
struct OldGridSize {
    std::string label;
    int x = 0, y = 0;
    double node = 0, lscalex = 0;
    bool operator==(const OldGridSize&) const = default;
};

// The five grid sizes, the first the smallest.
extern const std::array<OldGridSize, 5> size_conf;

// The size of that label, if it is one of the list.
const OldGridSize* size_labelled(std::string_view label);

// The size as the shared setting holds it, for the boards that read it.
GridSize shared_size(const OldGridSize& size);

// The stored form of a size: the whole record, as the earlier size menu saves it.
Value stored_size(const OldGridSize& size);
// The size a stored value names: a whole record of the right form, or the label of a row (the form the
// live start-up stores); anything else gives the first row.
OldGridSize read_size(const Value& stored);

}  // namespace zr::spare
