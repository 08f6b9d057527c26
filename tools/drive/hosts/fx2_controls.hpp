#pragma once

// A small labelled button for the hosts of the spare effects, so that each can be touched by name.
#include "Classes/Background.hpp"
#include "Classes/Text.hpp"
#include "Spare/Fx2/glitter.hpp"
#include "Spare/Fx2/sprite_animation.hpp"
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

// The plain backdrop, which throws glitter into `layer` wherever it is tapped; the layer is made later, on
// top of everything else, so it is reached through the host's own pointer.
inline void glitter_backdrop(Services& services, Group& view, Group* const& layer)
{
    auto& background = view.add<Background>(services, Background::Kind::plain);
    background.set_hit_testable(true);
    background.on_touch([&services, &layer](const TouchEvent& e) {
        if (e.phase == Phase::ended && layer)
            spare::generateGlitterFoam(services, *layer, e.position.x, e.position.y);
        return true;
    });
}

// A star that twinkles through the eight frames of its grid picture, there and back.
inline Sprite& twinkle_star(Services& services, Node& parent, std::optional<spare::Tint> tint = std::nullopt)
{
    Sprite& star = spare::create(
        services, parent, "Assets/Images/Spare/twinkle-grid.png", 4, 2, 8,
        {Sequence{.name = "twinkle", .frames = {1, 2, 3, 4, 5, 6, 7, 8}, .time = 900ms, .bounce = true}},
        tint);
    star.name = "twinkle";
    star.play();
    return star;
}

}  // namespace zr::drive
