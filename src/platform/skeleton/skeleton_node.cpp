/*
 * Places one picture per slot from the bones of a pose. A change of pose or skin ends in
 * place_slots, which chains bone transforms from parent to child, then sets each picture from its
 * slot's bone, attachment and colour. update_world goes back to the rest pose before applying the
 * animation state, so a bone that no timeline moves does not keep last frame's value. The slot
 * index is shared by data_->slots, slots_ and the pose's attachments and colours.
 */
#include "platform/skeleton/skeleton_node.hpp"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace zr::skeleton {
namespace {

// Scale acts first, then rotation, then the move. With rotation 90 and both scales 1, the point
// (1, 0) lands on (x, y + 1).
glm::mat3 affine(float x, float y, float rotation, float sx, float sy)
{
    const float r = rotation * glm::pi<float>() / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return glm::mat3(glm::vec3(c * sx, s * sx, 0), glm::vec3(-s * sy, c * sy, 0), glm::vec3(x, y, 1));
}

}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, SheetRef atlas, float default_mix)
    : data_(std::move(data)), atlas_(std::move(atlas)), state_(*data_, default_mix), pose_(Pose::rest(*data_))
{
    set_y_scale(-1);
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        Picture& p = add<Picture>(atlas_, 1);
        p.name = data_->slots[i].name;
        p.set_anchor(0.5f, 0.5f);
        p.set_blend(data_->slots[i].blend);
        slots_.push_back(&p);
    }
    place_slots();
}

void SkeletonNode::set_skin(const std::string& skin)
{
    skin_ = skin;
    place_slots();
}

void SkeletonNode::set_to_rest()
{
    pose_ = Pose::rest(*data_);
    place_slots();
}

void SkeletonNode::update_world()
{
    pose_ = Pose::rest(*data_);
    state_.apply(pose_);
    place_slots();
}

void SkeletonNode::place_slots()
{
    std::vector<glm::mat3> world(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const Pose::Bone& b = pose_.bones[i];
        const glm::mat3 local = affine(b.x, b.y, b.rotation, b.scale_x, b.scale_y);
        const int parent = data_->bones[i].parent;
        // A parent must stand before its children in the bone list, because its world matrix is
        // read here as already finished.
        world[i] = parent >= 0 ? world[static_cast<std::size_t>(parent)] * local : local;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Picture& p = *slots_[i];
        const std::string& name = pose_.attachments[i];
        const Attachment* a = name.empty() ? nullptr : data_->attachment(skin_, static_cast<int>(i), name);
        const int frame = a && atlas_ ? atlas_->number(a->region) : 0;
        // An empty attachment name, a failed lookup and a null atlas all arrive here as frame 0
        // and hide the slot.
        if (!frame) {
            p.set_visible(false);
            continue;
        }
        p.set_visible(true);
        p.set_frame(frame);
        const Frame* f = atlas_->frame(frame);
        p.set_size(a->width > 0 ? a->width : f->source.x, a->height > 0 ? a->height : f->source.y);
        // The picture's rows run down, the skeleton's y runs up: flip the picture back within its bone.
        const glm::mat3 m = world[static_cast<std::size_t>(data_->slots[i].bone)] *
                            affine(a->x, a->y, a->rotation, a->scale_x, a->scale_y) * affine(0, 0, 0, 1, -1);
        // The determinant divided by sx keeps the sign that a plain length would lose: an unturned
        // bone of scale 1 gives sx 1 and sy -1, which the group's own -1 turns upright. Any skew
        // from uneven parent scales is dropped.
        const float sx = std::hypot(m[0][0], m[0][1]);
        const float sy = sx > 0 ? (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / sx : 0;
        p.set_position(m[2][0], m[2][1]);
        p.set_rotation(std::atan2(m[0][1], m[0][0]) * 180.0f / glm::pi<float>());
        p.set_scale(sx, sy);
        const Colour c = pose_.colours[i];
        p.set_tint(c);
        p.set_alpha(c.a);
    }
}

}  // namespace zr::skeleton
