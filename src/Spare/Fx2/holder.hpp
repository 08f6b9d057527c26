#pragma once

#include "Classes/services.hpp"

#include <string>
#include <vector>

namespace zr {
class Picture;
}

namespace zr::spare {

// Drop boxes for a sorting screen: one large drop box on the right, and a row of three boxes along
// the bottom, grey or in three colours.
class Holder : public Group {
public:
    explicit Holder(Services& services) : services_(services) {}

    // "rect" (a dashed box), "circle" (a sound spot) or "rectgray" (a grey box); nothing for any other.
    Picture* addMainHolder(const std::string& kind);
    // Three boxes, left to right: "colors" shuffles `colors` and gives its boxes in that order, anything
    // else gives grey ones.
    std::vector<Picture*> addHolders(const std::string& kind);

    std::vector<std::string> colors{"box-blue", "box-green", "box-red"};

private:
    Picture& box(const std::string& name, float w, float h, float x, float y);

    Services& services_;
};

}  // namespace zr::spare
