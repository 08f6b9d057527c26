/*
 * Reads a skeleton from JSON into SkeletonData and answers lookups by name. parse_skeleton() goes
 * through bones, slots, skins and animations in that order, because each later part refers to
 * earlier ones by name and is stored by index. Broken structure in bones or an unknown bone in a
 * slot fails the whole parse, while unusable entries in skins and animations are skipped. Lengths
 * are multiplied by the given scale as they are read; angles and scale factors are not.
 */
#include "platform/skeleton/skeleton_data.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zr::skeleton {
namespace {

using json = nlohmann::json;

// A missing value and one of the wrong type both give the fallback, so neither stops the parse.
float number(const json& j, const char* key, float fallback = 0)
{
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Callers take an empty result to mean that the field is absent.
std::string text(const json& j, const char* key)
{
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

Colour colour_of(const std::string& hex)
{
    // "rrggbbaa" or "rrggbb"
    if (hex.size() != 6 && hex.size() != 8) return {};
    const auto part = [&](std::size_t i) {
        // Two hex digits become 0 to 1: "ff8000" gives 1, 128 / 255 (about 0.5) and 0, with an
        // alpha of 1 because there is no fourth pair.
        return static_cast<float>(std::stoul(hex.substr(i, 2), nullptr, 16)) / 255.0f;
    };
    try {
        return {part(0), part(2), part(4), hex.size() == 8 ? part(6) : 1.0f};
    } catch (const std::exception&) {
        return {};
    }
}

Curve curve_of(const json& key)
{
    const std::string c = text(key, "curve");
    // Absent and unknown names count as linear. The curve shapes the stretch from its key to the
    // next one.
    return c == "stepped" ? Curve::stepped : c == "smooth" ? Curve::smooth : Curve::linear;
}

Blend blend_of(const std::string& name)
{
    if (name == "additive") return Blend::add;
    if (name == "multiply") return Blend::multiply;
    if (name == "screen") return Blend::screen;
    return Blend::normal;
}

// Reads a timeline with one or two values per key; b is null for those with one. The fallback is
// what a missing value means: 0 for an offset, 1 for a factor, so a scale key with only "x" leaves
// y unchanged.
std::vector<Key> keys(const json& list, const char* a, const char* b, float scale, float fallback)
{
    std::vector<Key> out;
    if (!list.is_array()) return out;
    for (const auto& k : list) {
        if (!k.is_object()) continue;
        out.push_back({.time = number(k, "time"),
                       .a = number(k, a, fallback) * scale,
                       .b = b ? number(k, b, fallback) * scale : 0,
                       .curve = curve_of(k)});
    }
    // sample() and last_time() rely on this order. Stable, so keys with the same time keep their
    // order in the file, and that decides which one holds after a jump.
    std::stable_sort(out.begin(), out.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
    return out;
}

float last_time(const std::vector<Key>& k)
{
    return k.empty() ? 0 : k.back().time;
}

}  // namespace

// Returns the first match, or -1. While the skeleton is being parsed it sees only the bones read
// so far.
int SkeletonData::bone_index(const std::string& name) const
{
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::slot_index(const std::string& name) const
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into this object's own storage, so it must not be used after the SkeletonData
// is gone.
const Animation* SkeletonData::animation(const std::string& name) const
{
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

const Attachment* SkeletonData::attachment(const std::string& skin, int slot, const std::string& name) const
{
    // The skin comes first and "default" fills its gaps. A skin that lacks the slot, or lacks just
    // this name in it, still finds the default's attachment; null means that neither has it.
    for (const std::string& s : {skin, std::string("default")}) {
        auto sk = skins.find(s);
        if (sk == skins.end()) continue;
        auto sl = sk->second.find(slot);
        if (sl == sk->second.end()) continue;
        auto at = sl->second.find(name);
        if (at != sl->second.end()) return &at->second;
    }
    return nullptr;
}

std::optional<SkeletonData> parse_skeleton(const std::string& json_text, float scale, std::string* error)
{
    const auto fail = [&](const std::string& why) -> std::optional<SkeletonData> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is handled like other failures.
    const json root = json::parse(json_text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not JSON");
    // contains() has to come first: operator[] on a const object must not be given a missing key.
    if (!root.contains("bones") || !root["bones"].is_array() || root["bones"].empty())
        return fail("no bones");

    SkeletonData data;
    for (const auto& b : root["bones"]) {
        if (!b.is_object()) return fail("a bone is not an object");
        BoneData bone{.name = text(b, "name"),
                      .x = number(b, "x") * scale,
                      .y = number(b, "y") * scale,
                      .rotation = number(b, "rotation"),
                      .scale_x = number(b, "scaleX", 1),
                      .scale_y = number(b, "scaleY", 1)};
        if (const std::string parent = text(b, "parent"); !parent.empty()) {
            // The search covers only earlier bones, so a parent has to be listed before its
            // children, and a bone cannot be its own parent. As a result a parent's index is
            // always lower than its child's, and no cycle can form.
            bone.parent = data.bone_index(parent);
            if (bone.parent < 0) return fail("bone " + bone.name + " names an unknown parent");
        }
        data.bones.push_back(bone);
    }
    if (root.contains("slots") && root["slots"].is_array()) {
        for (const auto& s : root["slots"]) {
            // A skipped entry takes no index, so slot indices count the slots kept and not the
            // positions in the file.
            if (!s.is_object()) continue;
            const int bone = data.bone_index(text(s, "bone"));
            if (bone < 0) return fail("slot " + text(s, "name") + " names an unknown bone");
            data.slots.push_back({.name = text(s, "name"),
                                  .bone = bone,
                                  .attachment = text(s, "attachment"),
                                  .colour = colour_of(text(s, "color")),
                                  .blend = blend_of(text(s, "blend"))});
        }
    }
    if (root.contains("skins") && root["skins"].is_object()) {
        for (const auto& [skin, slots] : root["skins"].items()) {
            if (!slots.is_object()) continue;
            for (const auto& [slot_name, attachments] : slots.items()) {
                const int slot = data.slot_index(slot_name);
                // Attachments for a slot the skeleton does not have are left out without an error.
                if (slot < 0 || !attachments.is_object()) continue;
                for (const auto& [name, a] : attachments.items()) {
                    if (!a.is_object()) continue;
                    const std::string region = text(a, "region");
                    // The region defaults to the attachment's own name, so a file needs to give it
                    // only where the two differ.
                    data.skins[skin][slot][name] = {.region = region.empty() ? name : region,
                                                    .x = number(a, "x") * scale,
                                                    .y = number(a, "y") * scale,
                                                    .rotation = number(a, "rotation"),
                                                    .scale_x = number(a, "scaleX", 1),
                                                    .scale_y = number(a, "scaleY", 1),
                                                    .width = number(a, "width") * scale,
                                                    .height = number(a, "height") * scale};
                }
            }
        }
    }
    if (root.contains("animations") && root["animations"].is_object()) {
        for (const auto& [name, a] : root["animations"].items()) {
            if (!a.is_object()) continue;
            Animation anim{.name = name};
            if (a.contains("bones") && a["bones"].is_object()) {
                for (const auto& [bone_name, t] : a["bones"].items()) {
                    const int bone = data.bone_index(bone_name);
                    if (bone < 0 || !t.is_object()) continue;
                    BoneTimelines& tl = anim.bones[bone];
                    // Missing timelines come out as empty lists, which pose_at() passes over.
                    // Rotation keys have one value, and neither they nor the scale keys take the
                    // length scale.
                    tl.rotate = keys(t.value("rotate", json::array()), "angle", nullptr, 1, 0);
                    tl.translate = keys(t.value("translate", json::array()), "x", "y", scale, 0);
                    tl.scale = keys(t.value("scale", json::array()), "x", "y", 1, 1);
                    // The duration grows to the latest key seen in any timeline. The lists are
                    // sorted by now, so the last key of each is enough.
                    anim.duration = std::max(
                        {anim.duration, last_time(tl.rotate), last_time(tl.translate), last_time(tl.scale)});
                }
            }
            if (a.contains("slots") && a["slots"].is_object()) {
                for (const auto& [slot_name, t] : a["slots"].items()) {
                    const int slot = data.slot_index(slot_name);
                    if (slot < 0 || !t.is_object()) continue;
                    SlotTimelines& tl = anim.slots[slot];
                    for (const auto& k : t.value("attachment", json::array())) {
                        if (!k.is_object()) continue;
                        tl.attachment.push_back({number(k, "time"), text(k, "name")});
                        // These keys are compared one by one as they are read, so the duration
                        // does not depend on their order.
                        anim.duration = std::max(anim.duration, number(k, "time"));
                    }
                    for (const auto& k : t.value("color", json::array())) {
                        if (!k.is_object()) continue;
                        tl.colour.push_back({number(k, "time"), colour_of(text(k, "color")), curve_of(k)});
                        anim.duration = std::max(anim.duration, number(k, "time"));
                    }
                }
            }
            for (const auto& e : a.value("events", json::array())) {
                if (!e.is_object()) continue;
                anim.events.push_back({number(e, "time"), text(e, "name")});
                anim.duration = std::max(anim.duration, number(e, "time"));
            }
            // Events of one play are reported in list order, so they are sorted by time; those at
            // the same moment keep the order of the file.
            std::stable_sort(anim.events.begin(), anim.events.end(),
                             [](const EventKey& x, const EventKey& y) { return x.time < y.time; });
            // A given duration can lengthen the animation but not cut it: with the last key at 0.8
            // and an event at 1, a duration of 1.5 gives 1.5, and one of 0.5 leaves 1.
            anim.duration = std::max(anim.duration, number(a, "duration"));
            data.animations.emplace(name, std::move(anim));
        }
    }
    return data;
}

}  // namespace zr::skeleton
