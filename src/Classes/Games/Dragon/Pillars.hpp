#pragma once

#include "Classes/Games/Dragon/DragonSheet.hpp"

#include <array>

namespace zr::dragon {

// One row of five pillars hanging down from the row's own y, with sparkles beside its outer pillars.
// Rows made during play may have up to two gaps.
class Pillars : public Group {
public:
    Pillars(Services& services, bool gaps = false);

    // The pillar in column 1 to 5, or none at a gap.
    Picture* at(int column) const { return row[static_cast<std::size_t>(column - 1)]; }
    bool has(int column) const { return column >= 1 && column <= kColumns && at(column); }

    std::array<Picture*, kColumns> row{};
    int totalNumber = 0;
};

}  // namespace zr::dragon
