#include "Classes/Animal.hpp"

#include "platform/display/shape.hpp"

#include <cmath>

namespace zr {
namespace {

constexpr float kMix = 0.2f;
constexpr int kTrack = 0;
constexpr const char* kAnimation = "animation";
// The first play runs this many loops; later ones run one fewer, as the counter carries over.
constexpr int kLoopsBeforeStop = 2;

}  // namespace

std::string Animal::folder_of(const std::string& id)
{
    return "Assets/Ziroza/Puzzles/" + id + "/Animation";
}

Animal::Animal(const SkeletonServices& services, std::string id, float w, float h, float scale)
    : AnimatedSkeleton(services), id_(std::move(id)), scale_(scale)
{
    auto& bounds = add<RectShape>(w, h);
    bounds.set_anchor(0.5f, 0.5f);
    bounds.set_position(0, 0);
    bounds.set_alpha(0);  // it only says where the skeleton goes, and is never seen
    bounds_ = &bounds;
}

void Animal::prepareAnimation()
{
    bounds_->set_visible(false);
    auto loaded = loadSkeleton(services_, {.folder = folder_of(id_),
                                           .atlas = id_ + ".atlas",
                                           .json = id_ + ".json",
                                           .scale = scale_,
                                           .animation = kAnimation,
                                           .track = kTrack,
                                           .loop = true,
                                           .default_mix = kMix,
                                           .on_complete = [this](int, const std::string&) { completed(); }});
    adopt(std::move(loaded));
    skeleton::SkeletonNode* drawn = skeleton();
    if (!drawn) return;
    // Corner to corner, measured in this group's units so that a placed or scaled group aligns as well.
    const Rect box = drawn->screen_bounds();
    const Rect frame = bounds_->screen_bounds();
    const Vec2 target = to_local({frame.x, frame.y});
    const Vec2 corner = to_local({box.x, box.y});
    drawn->set_position(drawn->x() + target.x - corner.x, drawn->y() + target.y - corner.y);
    graphics_ = {.animW = static_cast<int>(std::floor(drawn->width())),
                 .animH = static_cast<int>(std::floor(drawn->height()))};
}

void Animal::completed()
{
    if (loops_ >= kLoopsBeforeStop) {
        stopAnimation();
        loops_ = 0;
    }
    ++loops_;
}

}  // namespace zr
