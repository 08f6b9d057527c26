#pragma once

#include "Classes/services.hpp"
#include "platform/scene/scene.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zr::drive {

// Scenes that belong to the driver: small hosts that put a spare component on screen on its own, so that it
// can be seen, touched and reached by the monkey. The app never has them; each session adds them.
using HostFactory = std::function<std::unique_ptr<Scene>(Services&)>;

std::map<std::string, HostFactory>& hosts();

// One line in each host's file: `const Host registration{"Drive.name", factory};`
struct Host {
    Host(const std::string& scene, HostFactory make) { hosts()[scene] = std::move(make); }
};

void register_hosts(SceneManager& scenes, Services& services);

}  // namespace zr::drive
