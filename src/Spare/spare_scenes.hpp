#pragma once

#include "Classes/services.hpp"

namespace zr {

// The superseded and spare modules: scenes that nothing live opens, kept so that each can still be opened
// by name. Live code never includes anything from this folder; only the app's scene registry calls this.
void register_spare_scenes(SceneManager& scenes, Services& services);

}  // namespace zr
