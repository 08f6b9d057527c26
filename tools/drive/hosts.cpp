/*
 * Holds the host factories in a function-local static, built on first use, so that Host objects in
 * other files can register during static initialisation in any order.
 */
#include "hosts.hpp"

namespace zr::drive {

std::map<std::string, HostFactory>& hosts()
{
    static std::map<std::string, HostFactory> all;
    return all;
}

void register_hosts(SceneManager& scenes, Services& services)
{
    for (const auto& [name, make] : hosts()) scenes.add(name, [&services, make] { return make(services); });
}

}  // namespace zr::drive
