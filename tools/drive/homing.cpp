#include "homing.hpp"

#include "app/scenes.hpp"
#include "platform/display/node.hpp"

#include <array>
#include <string_view>

namespace zr::drive {
namespace {

// The frames of the buttons that lead back, best first: a dialog's way to the menu beats the button that
// opens the pause dialog.
constexpr std::array<std::string_view, 5> kWayBack{"btn-tomenu", "button-home", "button-back", "back",
                                                   "close"};

// A settling pause between tries: long enough for a scene change or a dialog to finish moving.
constexpr Ms kSettle = 900ms;

struct Found {
    std::size_t rank = kWayBack.size();
    Vec2 centre{};
};

void look(const Node& node, float parent_alpha, const Rect& screen, Found& best)
{
    if (!node.visible()) return;
    const float alpha = parent_alpha * std::clamp(node.alpha(), 0.0f, 1.0f);
    if (alpha <= 0.05f) return;
    for (std::size_t rank = 0; rank < best.rank; ++rank) {
        if (node.name != kWayBack[rank]) continue;
        const Rect b = node.screen_bounds();
        const Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
        if (b.w > 0 && b.h > 0 && centre.x >= screen.x && centre.y >= screen.y &&
            centre.x <= screen.x + screen.w && centre.y <= screen.y + screen.h) {
            best = {.rank = rank, .centre = centre};
        }
        break;
    }
    for (const auto& child : node.children()) look(*child, alpha, screen, best);
}

}  // namespace

bool home_stands(const App& app)
{
    const SceneManager& scenes = app.engine.scenes;
    return scenes.current() == kHomeScene && !scenes.changing() && scenes.overlay().empty();
}

std::optional<Vec2> way_back_button(const App& app)
{
    const Stage& stage = app.engine.stage;
    Found best;
    look(stage, 1.0f, Rect{0, 0, stage.content_width(), stage.content_height()}, best);
    if (best.rank == kWayBack.size()) return std::nullopt;
    return best.centre;
}

HomeWalk walk_home(Finger& finger, int bound)
{
    HomeWalk walk;
    if (finger.down()) finger.lift();
    for (int tries = 0; tries < bound; ++tries) {
        finger.wait(kSettle);
        if (home_stands(finger.app())) {
            walk.reached = true;
            return walk;
        }
        // Every third try uses the back key even where a button shows, so a button that does nothing
        // (under a blocker, say) cannot hold the walk.
        const auto button = way_back_button(finger.app());
        if (button && tries % 3 != 2) {
            finger.tap(*button);
            ++walk.taps;
        } else {
            finger.app().back();
            ++walk.back_presses;
        }
        if (finger.app().quit_requested()) break;
    }
    walk.quit = finger.app().quit_requested();
    if (!walk.quit) finger.wait(kSettle);
    walk.reached = !walk.quit && home_stands(finger.app());
    if (!walk.reached) walk.stuck_in = finger.app().engine.scenes.current();
    return walk;
}

}  // namespace zr::drive
