// Plays the memory game with a perfect memory: it opens a box and then its twin, and after each win takes
// the next-level button until the last level is won.
#include "Classes/Memory/Memory.hpp"
#include "Classes/Button.hpp"
#include "Scenes/Memory/memory.hpp"
#include "autoplay.hpp"

namespace zr::drive {
namespace {

constexpr Ms kLook = 250ms;  // a child's glance between moves

class MemoryPlayer : public Autoplayer {
public:
    explicit MemoryPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        SceneManager& scenes = app_.engine.scenes;
        if (scenes.current() != kMemoryScene || scenes.changing() || app_.services.overlays.live() > 0) {
            finger.wait(kLook);
            return true;
        }
        auto* scene = static_cast<MemoryScene*>(scenes.current_scene());
        if (!scene || !scene->board()) {
            finger.wait(kLook);
            return true;
        }
        if (SheetButton* next = scene->next_button(); next && !next->removed()) {
            if (next->alpha() < 1 || next->x_scale() < 1) {  // still growing in
                finger.wait(kLook);
                return true;
            }
            if (scene->level() == static_cast<int>(kMemoryLevels.size())) return false;
            finger.tap(centre(*next));
            finger.wait(kLook);
            return true;
        }
        if (MemoryBox* box = choose(*scene->board())) {
            finger.tap(centre(*box));
        }
        finger.wait(kLook);
        return true;
    }

private:
    static Vec2 centre(const Node& node)
    {
        const Rect r = node.screen_bounds();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    static bool closed(const Memory& board, const MemoryBox* box)
    {
        return box && box->visible() && box->has_touch_listeners() && box != board.first_open() &&
               box->x() == board.slots()[static_cast<std::size_t>(box->cIndex - 1)].x &&
               box->y() == board.slots()[static_cast<std::size_t>(box->cIndex - 1)].y;
    }

    // The twin of the open box, or else any closed box.
    static MemoryBox* choose(const Memory& board)
    {
        const MemoryBox* open = board.first_open();
        MemoryBox* any = nullptr;
        for (MemoryBox* box : board.boxes()) {
            if (!closed(board, box)) continue;
            if (!open) return box;
            if (box->data == open->data) return box;
            if (!any) any = box;
        }
        return open ? nullptr : any;
    }

    App& app_;
};

const Autoplay reg{kMemoryScene, [](App& app) { return std::make_unique<MemoryPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
