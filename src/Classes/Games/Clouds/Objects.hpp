#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <string>
#include <vector>

namespace zr::clouds {

class Cloud;

// The bag at the bottom of the field that the key pieces fly into.
struct Bag {
    Picture* closed = nullptr;
    Picture* open = nullptr;
    float ty = 0;  // its resting y
};

// The cloud field: nine clouds over a rainbow platform, seven of them hiding a piece of the key. Each
// piece shows when its cloud bursts and flies into the bag; when all are in, the bag closes and drops.
class Objects : public Group {
public:
    Objects(Services& services, const std::string& key_name);

    void addObjects();
    void showBag();
    void showHands();
    void boneToPlace(Picture& bone);

    void openBag();
    void closeBag();
    void moveDown();

    Signal<> onCollectFinished;

    const std::vector<Cloud*>& clouds() const { return clouds_; }
    const Bag& bag() const { return bag_; }
    Group& clouds_group() const { return *clouds_group_; }
    int collected() const { return collected_; }
    int pieces() const { return static_cast<int>(names_.size()); }
    // Where the placement draw may put a cloud's centre, and how far apart clouds keep.
    Rect band() const;
    static constexpr float kApart = 120;

private:
    Vec2 place_cloud();

    Services& services_;
    std::vector<std::string> names_;
    std::vector<Cloud*> clouds_;
    Group* clouds_group_ = nullptr;
    Bag bag_;
    int collected_ = 0;
};

}  // namespace zr::clouds
