#pragma once

#include "common/scene_params.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zr {

// Reads the parameters of a scene change from JSON, as the driver's `open` gives them. Nothing, with the
// reason in `error`, for text that is not an object of known fields of the right types.
std::optional<SceneParams> scene_params_from_json(std::string_view text, std::string* error);

}  // namespace zr
