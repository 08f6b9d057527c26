#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

// The clouds game's tables: the key's seven pieces, the order they are offered in, and where a piece
// that is let go returns to.
namespace zr::clouds {

inline constexpr const char* kKeyName = "key1";

// Where a dropped piece returns: `oy` below the screen's bottom edge, at scale `scO`. The other fields
// travel with the table for the key's layout tools.
struct BonePlace {
    std::string name;
    float ox, oy, tx, ty, sc, scO;
};

struct Config {
    std::map<std::string, std::vector<std::string>> keys;
    std::map<std::string, std::vector<std::vector<std::string>>> keysParts;
    std::map<std::string, std::map<std::string, BonePlace>> bonesPuzzle;
    struct Thing {
        std::string type, name;
    };
    std::vector<Thing> objects;

    // The tables for a screen of this shape (long side over short, rounded down to a tenth).
    static const Config& of(double aspect_ratio);
};

}  // namespace zr::clouds
