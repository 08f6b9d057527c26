/*
 * Holds the five grids of the earlier size menu and converts a grid to the shared setting, to a
 * stored record and back.
 */
#include "Spare/Jigsaw/old_sizes.hpp"

namespace zr::spare {

const std::array<OldGridSize, 5> size_conf{{
    {"3x2", 3, 2, 35, 0.35},
    {"3x3", 3, 3, 30, 0.45},
    {"4x3", 4, 3, 27.5, 0.55},
    {"4x4", 4, 4, 25, 0.65},
    {"5x4", 5, 4, 22.5, 0.7},
}};

// The pointer leads into the list itself, so it stays valid and must not be freed.
const OldGridSize* size_labelled(std::string_view label)
{
    for (const OldGridSize& row : size_conf)
        if (row.label == label) return &row;
    return nullptr;
}

GridSize shared_size(const OldGridSize& size)
{
    return {size.label, size.x, size.y, static_cast<float>(size.node), static_cast<float>(size.lscalex)};
}

Value stored_size(const OldGridSize& size)
{
    return Value(Value::Map{{"label", Value(size.label)},
                            {"x", Value(static_cast<double>(size.x))},
                            {"y", Value(static_cast<double>(size.y))},
                            {"node", Value(size.node)},
                            {"lscalex", Value(size.lscalex)}});
}

OldGridSize read_size(const Value& stored)
{
    if (const auto label = stored.as_text()) {
        const OldGridSize* row = size_labelled(*label);
        return row ? *row : size_conf[0];
    }
    const auto label = stored.at("label").as_text();
    const auto x = stored.at("x").as_number(), y = stored.at("y").as_number();
    const auto node = stored.at("node").as_number(), scale = stored.at("lscalex").as_number();
    constexpr double kWidest = 99;  // far past any grid, and well inside an int
    // Missing fields are ruled out before any is read, and the range before the casts: 2.7 columns
    // become 2, while 0.5 or 100 gives the first row. The label is not looked up, so a record may
    // describe a grid outside the list.
    if (!label || !x || !y || !node || !scale || *x < 1 || *y < 1 || *x > kWidest || *y > kWidest)
        return size_conf[0];
    return {*label, static_cast<int>(*x), static_cast<int>(*y), *node, *scale};
}

}  // namespace zr::spare
