#pragma once

#include "Classes/AnimalSkeleton.hpp"

#include <string>

namespace zr {

// The animated form of a puzzle's finished picture. It loops the puzzle's "animation" three times on its
// first play and twice on each later one, then stops by itself.
class Animal : public AnimatedSkeleton {
public:
    struct GraphicsProp {
        int animW = 0;
        int animH = 0;
    };

    // `id` is the puzzle's ("05"), w x h the picture's rectangle, centred on the group's origin.
    Animal(const SkeletonServices& services, std::string id, float w, float h, float scale = 1);

    // Loads the skeleton and draws its first pose with its bounding box's top-left corner on the
    // rectangle's; called once, before the group is placed or scaled.
    void prepareAnimation();
    const GraphicsProp& getGraphicsProp() const { return graphics_; }

    static std::string folder_of(const std::string& id);

private:
    void completed();

    std::string id_;
    float scale_;
    Node* bounds_;
    int loops_ = 0;
    GraphicsProp graphics_;
};

}  // namespace zr
