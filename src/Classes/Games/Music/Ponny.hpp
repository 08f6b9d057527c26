#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr::music {

inline constexpr const char* kFloatTag = "ponnyMoveUpDown";

// The pony on the stage: one pose picture at a time, anchored at its feet, and a copy of its jump pose
// that glows in the colour of the key it lands on.
class Ponny : public Group {
public:
    explicit Ponny(Services& services);

    void stand();
    void medidate();  // sits and floats up and down
    void no();        // sad, with its sound
    void win();
    void jump();

    void moveUpDown();
    void addGlow(const std::string& frame);
    void shine(const std::string& colour);
    void dimm();
    void normal();
    void clean();

    const std::string& mode() const { return mode_; }
    Picture* pose() const { return pose_; }
    Picture* glow_copy() const { return glow_; }

private:
    void show_pose(const char* mode, const char* frame);

    Services& services_;
    std::string mode_ = "stand";
    Picture* pose_ = nullptr;
    Picture* glow_ = nullptr;
};

}  // namespace zr::music
