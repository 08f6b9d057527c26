/*
 * Builds the game's tables once for squarer screens and once for wide ones, and hands out the one
 * that fits. Both share the piece names, groups and objects, and differ in the places and scales
 * of the pieces.
 */
#include "Classes/Games/Clouds/Config.hpp"

namespace zr::clouds {
namespace {

constexpr double kWideFrom = 1.6;  // above this the wide screens' table

// The _sq columns serve squarer screens and the _wi columns wide ones; ox and oy serve both.
struct Row {
    const char* name;
    float ox, oy, tx_sq, ty_sq, sc_sq, so_sq, tx_wi, ty_wi, sc_wi, so_wi;
};
constexpr std::array<Row, 7> kRows{{
    {"key-1", 0, -85, -30, 135, 0.75f, 0.66f, -39, 186, 1.1f, 0.95f},
    {"key-2", 0, -85, 31, 135, 0.75f, 0.66f, 42, 186, 1.1f, 0.95f},
    {"key-3", 140, -100, -0.5f, 63, 0.8f, 0.75f, -1, 89, 1.2f, 1},
    {"key-4", -110, -95, -1, -86, 0.75f, 0.69f, -1, -118, 1.05f, 0.95f},
    {"key-5", -120, -105, -1, -101, 0.8f, 0.7f, -1, -138, 1, 0.95f},
    {"key-6", 0.1f, -85, 0, -87, 0.8f, 0.7f, -1, -118, 1.2f, 1},
    {"key-7", 0.1f, -85, -1, -21.5f, 0.8f, 0.7f, -1, -29, 1.1f, 0.95f},
}};

Config make(bool wide)
{
    Config c;
    c.keys[kKeyName] = {"key-1", "key-2", "key-3", "key-4", "key-5", "key-6", "key-7"};
    c.keysParts[kKeyName] = {{"key-1", "key-2", "key-4"}, {"key-3", "key-5"}, {"key-6", "key-7"}};
    // Filled by name, so key-1 gets tx -39 on a wide screen and -30 on a squarer one.
    auto& places = c.bonesPuzzle[kKeyName];
    for (const Row& r : kRows)
        places[r.name] = wide ? BonePlace{r.name, r.ox, r.oy, r.tx_wi, r.ty_wi, r.sc_wi, r.so_wi}
                              : BonePlace{r.name, r.ox, r.oy, r.tx_sq, r.ty_sq, r.sc_sq, r.so_sq};
    c.objects = {{"dirt", "dearth-1"}, {"dirt", "dearth-2"}, {"dirt", "dearth-3"},
                 {"rock", "rock-1"},   {"rock", "rock-2"},   {"rock", "rock-3"},
                 {"rock", "rock-4"},   {"rock", "rock-5"},   {"rock", "rock-6"}};
    return c;
}

}  // namespace

const Config& Config::of(double aspect_ratio)
{
    static const Config square = make(false), wide = make(true);
    // The small margin keeps a 1.6 that carries a rounding error on the square table; 1.7 gets the
    // wide one.
    return aspect_ratio > kWideFrom + 1e-9 ? wide : square;
}

}  // namespace zr::clouds
