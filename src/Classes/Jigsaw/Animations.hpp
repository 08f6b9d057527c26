#pragma once

#include "platform/anim/tweens.hpp"
#include "platform/engine.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zr::jigsaw {

// A catalogue of short attention animations that play on any node: wobbles, hops, nods, spins, a pop, and
// rides that drive a picture off one edge of the screen and back. A node is busy while one of them runs; the
// guarded members leave a busy node alone, the rides start anyway. Nothing is reported: a caller that needs
// the end waits for the member's length.
class Animations {
public:
    Animations(Engine& engine, float screen_width, float screen_height);

    bool isShaking(const Node& node) const;

    void pop(Node& node, Ms delay = 0ms);
    // A pop, whatever the ground: kept for callers that name the ground.
    void randomGroundShake(Node& node, Ms delay = 0ms, int index = 0);
    void shake1(Node& node, Ms delay = 0ms);
    void shake2(Node& node, Ms delay = 0ms);
    void shake3(Node& node, Ms delay = 0ms);
    void shake4(Node& node, Ms delay = 0ms);
    void shake5(Node& node, Ms delay = 0ms);
    void shake6(Node& node, Ms delay = 0ms);
    void shake7(Node& node, Ms delay = 0ms);
    void shake8(Node& node, Ms delay = 0ms);
    void shake9(Node& node, Ms delay = 0ms);
    void shake10(Node& node, Ms delay = 0ms);
    void shake11(Node& node, Ms delay = 0ms);
    void shake12(Node& node, Ms delay = 0ms);
    void shake13(Node& node, Ms delay = 0ms);
    void shake14(Node& node, Ms delay = 0ms);
    void shake15(Node& node, Ms delay = 0ms);
    void shake_no(Node& node, Ms delay = 0ms);
    void panYes(Node& node, Ms delay = 0ms);
    void shake_correct(Node& node, Ms delay = 0ms) { shake1(node, delay); }
    void shake_incorrect(Node& node, Ms delay = 0ms) { shake2(node, delay); }
    // Unguarded: moves the node to (x, y) after a short beat.
    void animate_to(Node& node, Ms duration, float x, float y);

    // Every member by name, the rides ("airplane1" ... "ufo2") among them; false for an unknown name.
    bool play(const std::string& name, Node& node, Ms delay = 0ms);
    static const std::vector<std::string>& ride_names();

    // One tween of a chain, or (with `set` and no values) a change made at once between two tweens.
    struct Step {
        Props to;
        Ms time = 500ms;
        Ease ease = Ease::linear;
        Ms wait = 0ms;
        std::function<void(Node&)> set;
    };
    using Chain = std::vector<Step>;

private:
    struct Start {
        float x0, y0, sx0, sy0, w, h, rotation0;
    };
    // Plays the tracks together; the end of track `last` clears the busy flag. `guarded` members skip a busy
    // node. The delay is added before the first step of every track.
    void run(Node& node, Ms delay, bool guarded, std::vector<Chain> tracks, std::size_t last = 0);
    void run_chain(Node& node, std::shared_ptr<const Chain> chain, std::size_t at,
                   std::function<void()> done);
    Start start(const Node& node) const;
    void set_busy(const Node& node, bool busy);
    int r() { return engine_.random.between(5, 10); }
    // Moves the node's reference point to its bottom edge without moving the picture.
    void anchor_bottom(Node& node);
    void ride(const std::string& name, Node& node, Ms delay);

    Engine& engine_;
    float W_, H_;
    std::unordered_map<const Node*, std::pair<Watch, bool>> busy_;
};

}  // namespace zr::jigsaw
