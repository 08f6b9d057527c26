#pragma once

#include "platform/display/picture.hpp"
#include "platform/skeleton/animation_state.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zr::skeleton {

// A skeleton drawn into its own group: one picture a slot, in draw order, placed from the bones' world
// transforms each time the pose is updated. Its y axis points up, so the group is flipped vertically.
class SkeletonNode : public Group {
public:
    SkeletonNode(std::shared_ptr<const SkeletonData> data, SheetRef atlas, float default_mix);

    AnimationState& state() { return state_; }
    const SkeletonData& data() const { return *data_; }
    void set_skin(const std::string& skin);
    // Applies the animation state to the pose and redraws.
    void update_world();
    void set_to_rest();

private:
    void place_slots();

    std::shared_ptr<const SkeletonData> data_;
    SheetRef atlas_;
    AnimationState state_;
    Pose pose_;
    std::string skin_ = "default";
    std::vector<Picture*> slots_;
};

}  // namespace zr::skeleton
