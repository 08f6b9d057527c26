#include "app/scene_params_json.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace zr {
namespace {

// A jigsaw picture's record: a name, and the place of its character, each coordinate a number when it is
// given at all; a field of the wrong type makes the whole record unreadable. Other fields are no concern of
// the scenes and are passed over.
bool picture_record(const nlohmann::json& record, std::optional<JigsawEntry>& field)
{
    const auto name = record.find("name");
    if (name == record.end() || !name->is_string()) return false;
    JigsawEntry entry{.name = name->get<std::string>()};
    for (auto [key, coordinate] : {std::pair{"x", &entry.x}, std::pair{"y", &entry.y}}) {
        const auto value = record.find(key);
        if (value == record.end()) continue;
        if (!value->is_number()) return false;
        *coordinate = value->get<float>();
    }
    field = std::move(entry);
    return true;
}

}  // namespace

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
        // A whole number that an int holds: a larger one would wrap round to another scene's value.
        const auto whole = [&](std::optional<int>& field) {
            if (!value.is_number_integer()) return false;
            if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                           : value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                                 value.get<std::int64_t>() > std::numeric_limits<int>::max())
                return false;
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
            ok = value.is_object() && picture_record(value, p.selected_object_data);
        } else {
            return fail("unknown parameter: " + key);
        }
        if (!ok) return fail("wrong type for parameter: " + key);
    }
    return p;
}

}  // namespace zr
