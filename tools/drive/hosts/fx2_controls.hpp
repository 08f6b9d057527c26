#pragma once

// A small labelled button for the hosts of the spare effects, so that each can be touched by name.
#include "Classes/Text.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <functional>
#include <string>

namespace zr::drive {

inline RoundedRect& host_button(Services& services, Node& parent, const std::string& name,
                                const std::string& words, Vec2 at, std::function<void()> press)
{
    auto& button = parent.add<RoundedRect>(150, 50, 25);
    button.name = name;
    button.set_fill_colour({0.62f, 0.45f, 0.9f, 1});
    button.set_position(at.x, at.y);
    auto& label =
        renderWithStyle(services, button, words, {.size = 22, .color = "ffffff", .anchor = Vec2{0.5f, 0.5f}});
    label.set_position(0, 0);
    button.on_touch([press = std::move(press)](const TouchEvent& e) {
        if (e.phase == Phase::ended) press();
        return true;
    });
    return button;
}

// A line of words across the top of a host, for what just happened.
inline StyledText& host_status(Services& services, Node& parent, const std::string& words)
{
    StyledText& status =
        renderWithStyle(services, parent, words, {.size = 26, .color = "5a3d8a", .anchor = Vec2{0.5f, 0.5f}});
    status.name = "status";
    status.set_position(services.layout.W / 2, 30);
    return status;
}

}  // namespace zr::drive
