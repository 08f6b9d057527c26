#include "app/scene_params_json.hpp"

#include <nlohmann/json.hpp>

namespace zr {

std::optional<SceneParams> scene_params_from_json(std::string_view text, std::string* error)
{
    const auto fail = [&](const std::string& why) -> std::optional<SceneParams> {
        if (error) *error = why;
        return std::nullopt;
    };
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("parameters are not a JSON object");
    SceneParams p;
    for (const auto& [key, value] : j.items()) {
        const auto text_of = [&](std::optional<std::string>& field) {
            if (!value.is_string()) return false;
            field = value.get<std::string>();
            return true;
        };
        const auto whole = [&](std::optional<int>& field) {
            if (!value.is_number_integer()) return false;
            field = value.get<int>();
            return true;
        };
        bool ok = false;
        if (key == "next_scene")
            ok = text_of(p.next_scene);
        else if (key == "selected_object")
            ok = text_of(p.selected_object);
        else if (key == "level")
            ok = whole(p.level);
        else if (key == "slide_index")
            ok = whole(p.slide_index);
        else if (key == "selected_object_index")
            ok = whole(p.selected_object_index);
        else if (key == "bobject_index")
            ok = whole(p.bobject_index);
        else if (key == "isFromRewarded")
            ok = value.is_boolean() && (p.isFromRewarded = value.get<bool>(), true);
        else if (key == "selected_object_data") {
            ok = value.is_object() && value.contains("name") && value["name"].is_string();
            if (ok) {
                p.selected_object_data = JigsawEntry{.name = value["name"].get<std::string>(),
                                                     .x = value.value("x", 0.0f),
                                                     .y = value.value("y", 0.0f)};
            }
        } else {
            return fail("unknown parameter: " + key);
        }
        if (!ok) return fail("wrong type for parameter: " + key);
    }
    return p;
}

}  // namespace zr
