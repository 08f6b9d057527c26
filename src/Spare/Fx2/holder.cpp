/*
 * Places drop boxes at fixed shares of the screen, all through one helper that adds, scales and
 * centres a picture. The public methods only choose which pictures to use and where they go.
 */
#include "Spare/Fx2/holder.hpp"

#include "platform/display/picture.hpp"

#include <array>

namespace zr::spare {
namespace {

constexpr const char* kFolder = "Assets/Images/UI/";
constexpr float kBoxW = 233, kBoxH = 237, kSpotSize = 188;
constexpr float kScale = 0.45f;
constexpr float kMainX = 0.77f, kMainY = 0.5f, kRowY = 0.85f;
constexpr std::array kRowX{0.2f, 0.5f, 0.8f};

struct Kind {
    const char* name;
    const char* picture;
    float w, h;
};
// The first name is what callers ask for, the second the picture file it stands for.
constexpr std::array kMainKinds{Kind{"rect", "box-placeholder", kBoxW, kBoxH},
                                Kind{"circle", "sound-placeholder", kSpotSize, kSpotSize},
                                Kind{"rectgray", "box-grey", kBoxW, kBoxH}};

}  // namespace

Picture& Holder::box(const std::string& name, float w, float h, float x, float y)
{
    Picture& p = add<Picture>(services_.pictures.picture(kFolder + name + ".png"), w, h);
    // The node is named after its picture, so a coloured box can be told by its name, such as
    // "box-red".
    p.name = name;
    p.set_anchor(0.5f, 0.5f);
    p.set_scale(kScale);
    p.set_position(x, y);
    return p;
}

Picture* Holder::addMainHolder(const std::string& kind)
{
    const Layout& l = services_.layout;
    for (const Kind& k : kMainKinds)
        if (kind == k.name) return &box(k.picture, k.w, k.h, kMainX * l.W, kMainY * l.H);
    return nullptr;
}

std::vector<Picture*> Holder::addHolders(const std::string& kind)
{
    const bool coloured = kind == "colors";
    // The shuffle changes the public list itself, so afterwards colors[i] names the i-th box from
    // the left. The list needs at least three entries.
    if (coloured) services_.utils.tableShuffle(colors);
    const Layout& l = services_.layout;
    std::vector<Picture*> row;
    for (std::size_t i = 0; i < kRowX.size(); ++i)
        row.push_back(&box(coloured ? colors[i] : "box-grey", kBoxW, kBoxH, kRowX[i] * l.W, kRowY * l.H));
    return row;
}

}  // namespace zr::spare
