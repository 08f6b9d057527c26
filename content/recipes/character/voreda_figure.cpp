// The reward character's figure: drawn whole once, cut into one frame per slot on a sheet, and written out
// with her skeleton, so that the parts and the bones come from the same drawing.
#include "bake/recipe.hpp"
#include "kit/cast.hpp"
#include "kit/pony_rig.hpp"
#include "recipes/character/voreda.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zr::voreda {
namespace {

using nlohmann::json;

constexpr kit::Pony kPony = kit::cast::blossom;
// Half the model's size: she stands about 300 units tall with her horn.
constexpr double kScale = 0.5;
constexpr int kCanvasWidth = 320;
constexpr int kCanvasHeight = 350;
// The ground point below her body, where her root bone stands.
constexpr kit::At kAt{.x = 185, .y = 335, .scale = kScale};
// Her root bone from the skeleton's origin, in her own units, y up. She is shown with that origin near the
// bottom-left corner of the screen: this much to the right and up, her tail, hooves and shadow all show,
// in every pose.
constexpr double kStandRight = 60, kStandUp = 22;

struct HeadFace {
    std::string_view name;
    kit::Expression expression;
};
constexpr std::array kFaces{HeadFace{"head", kit::Expression::happy},
                            HeadFace{kLaughingHead, kit::Expression::laughing},
                            HeadFace{kSmileHead, kit::Expression::smile}};

kit::Rig figure(kit::Expression expression)
{
    kit::Rig rig = kit::side_pony_rig(kPony, kit::pose::stand, expression, kAt, kCanvasWidth, kCanvasHeight);
    // The shadow gets a bone of its own, so that it can shrink while she is in the air.
    rig.bones.insert(rig.bones.begin() + 1, kit::Bone{"ground", "root", rig.bones.front().pivot});
    for (kit::Slot& slot : rig.slots) {
        if (slot.name == "shadow") slot.bone = "ground";
    }
    return rig;
}

const kit::Rig& rest_figure()
{
    static const kit::Rig rig = figure(kit::Expression::happy);
    return rig;
}

const kit::Drawing& head_of(kit::Expression expression)
{
    static const auto heads = [] {
        std::array<kit::Drawing, kFaces.size()> drawings;
        for (std::size_t i = 0; i < kFaces.size(); ++i) {
            const kit::Rig rig = figure(kFaces[i].expression);
            const auto head = std::find_if(rig.slots.begin(), rig.slots.end(),
                                           [](const kit::Slot& s) { return s.name == "head"; });
            if (head == rig.slots.end()) throw std::logic_error("the side figure has no head");
            drawings[i] = head->drawing;
        }
        return drawings;
    }();
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        if (kFaces[i].expression == expression) return heads[i];
    }
    throw std::logic_error("no such face");
}

const kit::Bone& bone_named(const kit::Rig& rig, const std::string& name)
{
    const auto it = std::find_if(rig.bones.begin(), rig.bones.end(),
                                 [&](const kit::Bone& bone) { return bone.name == name; });
    if (it == rig.bones.end()) throw std::logic_error("no bone " + name);
    return *it;
}

// Every frame is the whole canvas, trimmed by the baker; so each part sits at the canvas's centre.
json attachment(const kit::Rig& rig, const std::string& region, const std::string& bone)
{
    const kit::Point pivot = bone_named(rig, bone).pivot;
    return {{"region", region},
            {"x", kCanvasWidth / 2.0 - pivot.x},
            {"y", pivot.y - kCanvasHeight / 2.0},
            {"width", kCanvasWidth},
            {"height", kCanvasHeight}};
}

json skeleton_bones(const kit::Rig& rig)
{
    json bones = json::array();
    for (const kit::Bone& bone : rig.bones) {
        json entry{{"name", bone.name}};
        if (bone.parent.empty()) {
            entry["x"] = kStandRight;
            entry["y"] = kStandUp;
        } else {
            const kit::Point from = bone_named(rig, bone.parent).pivot;
            entry["parent"] = bone.parent;
            entry["x"] = bone.pivot.x - from.x;
            entry["y"] = from.y - bone.pivot.y;
        }
        bones.push_back(entry);
    }
    return bones;
}

json keys(const Track& track)
{
    json list = json::array();
    for (const Beat& beat : track.beats) {
        json key{{"time", beat.time}, {"curve", "smooth"}};
        if (track.motion == Motion::turn)
            key["angle"] = beat.a;
        else
            key["x"] = beat.a, key["y"] = beat.b;
        list.push_back(key);
    }
    return list;
}

json animation(const Move& move)
{
    json bones = json::object();
    for (const Track& track : move.tracks) {
        const char* what = track.motion == Motion::turn    ? "rotate"
                           : track.motion == Motion::shift ? "translate"
                                                           : "scale";
        bones[std::string(track.bone)][what] = keys(track);
    }
    json out{{"duration", move.duration},
             {"bones", bones},
             {"events", json::array({{{"time", move.voice}, {"name", "snd_voice"}}})}};
    if (!move.faces.empty()) {
        json faces = json::array();
        for (const Face& face : move.faces) faces.push_back({{"time", face.time}, {"name", face.head}});
        out["slots"]["head"]["attachment"] = faces;
    }
    return out;
}

std::string skeleton_file()
{
    const kit::Rig& rig = rest_figure();
    json slots = json::array(), skin = json::object();
    for (const kit::Slot& slot : rig.slots) {
        slots.push_back({{"name", slot.name}, {"bone", slot.bone}, {"attachment", slot.name}});
        skin[slot.name][slot.name] = attachment(rig, slot.name, slot.bone);
    }
    for (const HeadFace& face : kFaces)
        skin["head"][std::string(face.name)] = attachment(rig, std::string(face.name), "head");
    json animations = json::object();
    for (const Move& move : moves()) animations[std::string(move.name)] = animation(move);
    const json file{{"bones", skeleton_bones(rig)},
                    {"slots", slots},
                    {"skins", {{"default", skin}}},
                    {"animations", animations}};
    return file.dump(1);
}

bake::FrameRecipe frame(std::string name, std::function<kit::Drawing()> drawing)
{
    return {.name = std::move(name),
            .width = kCanvasWidth,
            .height = kCanvasHeight,
            .svg = [drawing = std::move(drawing)] {
                return kit::document(kCanvasWidth, kCanvasHeight, drawing());
            }};
}

void add_figure(bake::Registry& registry)
{
    const std::string base = std::string(kFolder) + "/" + std::string(kName);
    bake::SheetRecipe sheet{.path = base + "-parts.png"};
    // Building the rig only assembles drawings; nothing is rendered until the baker asks for a frame.
    for (const kit::Slot& slot : rest_figure().slots) {
        if (slot.name == "head") continue;  // the faces follow
        sheet.frames.push_back(frame(slot.name, [&slot] { return slot.drawing; }));
    }
    for (const HeadFace& face : kFaces)
        sheet.frames.push_back(frame(std::string(face.name), [face] { return head_of(face.expression); }));
    registry.add(std::move(sheet));
    // The atlas names the pictures the parts are found in, one a line, beside it in the same folder.
    registry.add(bake::FileRecipe{.path = base + ".atlas",
                                  .bytes = [] { return std::string(kName) + "-parts.png\n"; }});
    registry.add(bake::FileRecipe{.path = base + ".json", .bytes = skeleton_file});
}

const bake::Recipes figure_recipes(add_figure);

}  // namespace
}  // namespace zr::voreda
