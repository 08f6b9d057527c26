#pragma once

#include "platform/display/node.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr::skeleton {

// The rest pose of a bone, relative to its parent; y points up, angles are degrees anticlockwise.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown at rest; empty for none
    Colour colour;
    Blend blend = Blend::normal;
};

// A region of the atlas placed on a bone.
struct Attachment {
    std::string region;
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, width = 0, height = 0;
};

enum class Curve { linear, stepped, smooth };

struct Key {
    float time = 0;
    float a = 0, b = 0;  // angle, or x and y
    Curve curve = Curve::linear;
};

struct BoneTimelines {
    std::vector<Key> rotate, translate, scale;
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
};

struct ColourKey {
    float time = 0;
    Colour colour;
    Curve curve = Curve::linear;
};

struct SlotTimelines {
    std::vector<AttachmentKey> attachment;
    std::vector<ColourKey> colour;
};

struct EventKey {
    float time = 0;
    std::string name;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::map<int, BoneTimelines> bones;
    std::map<int, SlotTimelines> slots;
    std::vector<EventKey> events;  // in time order
};

// A skeleton file of our own format, read once and shared by every skeleton made from it.
struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // in draw order
    // skin -> slot -> attachment name -> attachment
    std::map<std::string, std::map<int, std::map<std::string, Attachment>>> skins;
    std::map<std::string, Animation> animations;

    int bone_index(const std::string& name) const;
    int slot_index(const std::string& name) const;
    const Animation* animation(const std::string& name) const;
    const Attachment* attachment(const std::string& skin, int slot, const std::string& name) const;
};

// Reads a skeleton file at a scale; nullopt with `error` set on a damaged one.
std::optional<SkeletonData> parse_skeleton(const std::string& json_text, float scale, std::string* error);

}  // namespace zr::skeleton
