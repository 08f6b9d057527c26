/*
 * Walks the node tree depth first, each parent before its children, and gathers what can be seen
 * or touched into one flat array.
 */
#include "tree.hpp"

#include "platform/display/node.hpp"

#include <nlohmann/json.hpp>

namespace zr::drive {
namespace {

void visit(const Node& node, float parent_alpha, nlohmann::json& out)
{
    if (!node.visible()) return;
    // Alpha is multiplied down the tree: 0.5 inside 0.5 is listed as 0.25. At zero the walk stops,
    // since the children would be just as unseen.
    const float alpha = parent_alpha * std::clamp(node.alpha(), 0.0f, 1.0f);
    if (alpha <= 0) return;
    const NodeInfo info = node.info();
    if (!info.picture.empty() || !info.text.empty() || node.hit_by_bounds()) {
        const Rect b = node.screen_bounds();
        nlohmann::json entry = {{"bounds", {b.x, b.y, b.w, b.h}}, {"alpha", alpha}};
        if (!node.name.empty()) entry["name"] = node.name;
        if (!info.picture.empty()) entry["picture"] = info.picture;
        if (!info.frame.empty()) entry["frame"] = info.frame;
        if (!info.text.empty()) entry["text"] = info.text;
        out.push_back(std::move(entry));
    }
    // Children are visited even when the node itself was not listed, as with a plain group.
    for (const auto& child : node.children()) visit(*child, alpha, out);
}

}  // namespace

std::string tree_json(const Node& root)
{
    nlohmann::json out = nlohmann::json::array();
    visit(root, 1.0f, out);
    return out.dump();
}

}  // namespace zr::drive
