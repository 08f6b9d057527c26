/*
 * Plays effects on a node as chains of timed steps. An effect reads the node's starting values
 * where it needs them, builds its tracks and hands them to run, which refuses a busy node, marks
 * it busy and starts the tracks together. run_chain walks a chain one step at a time: the
 * completion of a tween starts the next, and the end of one chosen track clears the mark. The
 * marks live in busy_, which the effects share; animate_to goes straight to the tweens instead.
 */
#include "Classes/Jigsaw/Animations.hpp"
#include "Classes/Jigsaw/animation_steps.hpp"

namespace zr::jigsaw {

using namespace steps;

Animations::Animations(Engine& engine, float screen_width, float screen_height)
    : engine_(engine), W_(screen_width), H_(screen_height)
{
}

// The mark counts only while the watch stored with it is alive: the map is keyed by address, and a
// new node may get the address of one that is gone.
bool Animations::isShaking(const Node& node) const
{
    auto it = busy_.find(&node);
    return it != busy_.end() && it->second.first.alive() && it->second.second;
}

// Drops the entries of dead nodes first, so that the map does not grow with nodes long gone, then
// replaces the node's watch along with its flag.
void Animations::set_busy(const Node& node, bool busy)
{
    std::erase_if(busy_, [](const auto& entry) { return !entry.second.first.alive(); });
    busy_[&node] = {node.watch(), busy};
}

Animations::Start Animations::start(const Node& node) const
{
    return {node.x(), node.y(), node.x_scale(), node.y_scale(), node.width(), node.height(), node.rotation()};
}

void Animations::run(Node& node, Ms delay, bool guarded, std::vector<Chain> tracks, std::size_t last)
{
    // Leaves before set_busy, so a dropped effect neither extends nor clears the mark of the one
    // still playing.
    if (guarded && isShaking(node)) return;
    set_busy(node, true);
    const Watch alive = node.watch();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].empty()) continue;
        // Every track gets the same pause, which keeps tracks that play together in step.
        if (delay > 0ms) tracks[i].insert(tracks[i].begin(), pause(0, static_cast<int>(delay.count())));
        std::function<void()> done;
        if (i == last) {
            // The watch is tested before node is used, since the reference may outlive the node.
            done = [this, &node, alive] {
                if (alive.alive()) set_busy(node, false);
            };
        }
        // The shared pointer keeps the steps in being after run returns, as each completion
        // callback holds a copy.
        run_chain(node, std::make_shared<const Chain>(std::move(tracks[i])), 0, std::move(done));
    }
}

void Animations::run_chain(Node& node, std::shared_ptr<const Chain> chain, std::size_t at,
                           std::function<void()> done)
{
    // Changes made at once run here, between the tweens around them.
    while (at < chain->size() && (*chain)[at].set) {
        (*chain)[at].set(node);
        ++at;
    }
    if (at == chain->size()) {
        if (done) done();
        return;
    }
    const Step& step = (*chain)[at];
    engine_.tweens.to(node, step.to,
                      {.time = step.time,
                       .delay = step.wait,
                       .ease = step.ease,
                       .on_complete = [this, &node, chain, at, done = std::move(done)] {
                           run_chain(node, chain, at + 1, done);
                       }});
}

void Animations::pop(Node& node, Ms delay)
{
    // Both steps are relative to the scale found here: a node at 0.8 grows to 0.88 and returns to
    // 0.8, over 300 ms.
    const Start s = start(node);
    run(node, delay, true,
        {{to({.x_scale = 1.1f * s.sx0, .y_scale = 1.1f * s.sy0}, 150),
          to({.x_scale = s.sx0, .y_scale = s.sy0}, 150)}});
}

void Animations::randomGroundShake(Node& node, Ms delay, int index)
{
    (void)index;
    pop(node, delay);
}

void Animations::shake1(Node& node, Ms delay)
{
    // Ends at scale 1 and rotation 0 whatever the node had before, unlike pop. Each r() is a new
    // draw, so the swings can differ in size.
    run(node, delay, true,
        {{to(scale(1.04f, {.rotation = float(r())}), 200, E::out_quad),
          to(scale(1.14f, {.rotation = -float(r())}), 200, E::out_quad),
          to({.x_scale = 1.14f, .y_scale = 1.04f, .rotation = float(r())}, 200, E::out_quad),
          to({.x_scale = 1.04f, .y_scale = 1.14f, .rotation = -float(r())}, 200, E::out_quad),
          to(scale(1, {.rotation = 0.0f}), 200, E::out_quad)}});
}

void Animations::shake2(Node& node, Ms delay)
{
    const float y0 = node.y();
    const E b = E::out_back;
    run(node, delay, true,
        {{to(scale(1.05f, {.y = y0 - 50}), 625, b),
          to(scale(1.1f, {.y = y0 - 40, .rotation = -4.0f}), 375, b),
          to(scale(1.1f, {.y = y0 - 40, .rotation = 7.0f}), 250, b),
          to(scale(1.05f, {.y = y0 - 40, .rotation = -6.0f}), 375, b),
          to(scale(1.1f, {.y = y0 - 40, .rotation = 4.0f}), 300, b),
          to(scale(1.05f, {.y = y0 - 40, .rotation = 0.0f}), 300, b),
          to(scale(1, {.y = y0, .rotation = 0.0f}), 500, b, 200)}});
}

namespace {
// A rotation-only wobble: angle and duration pairs, the durations scaled.
Chain wobble(std::initializer_list<std::pair<float, int>> turns, float time_scale)
{
    Chain c;
    for (auto [angle, ms] : turns) {
        c.push_back({.to = {.rotation = angle},
                     .time = std::chrono::duration_cast<Ms>(
                         std::chrono::duration<float, std::milli>(ms * time_scale)),
                     .ease = E::linear,
                     .wait = 0ms,
                     .set = {}});
    }
    return c;
}
constexpr std::initializer_list<std::pair<float, int>> kWobble{
    {20, 200}, {-13, 150}, {11, 190}, {-20, 120}, {17, 150}, {-15, 100}, {17, 150}, {-15, 100}, {0, 250}};
}  // namespace

void Animations::shake3(Node& node, Ms delay)
{
    run(node, delay, true, {wobble(kWobble, 1)});
}

void Animations::shake_no(Node& node, Ms delay)
{
    // The wobble of shake3 at about half the angles and 0.35 of the time.
    run(node, delay, true,
        {wobble(
            {{10, 200}, {-6, 150}, {5, 190}, {-10, 120}, {8, 150}, {-7, 100}, {8, 150}, {-7, 100}, {0, 250}},
            .35f)});
}

void Animations::shake4(Node& node, Ms delay)
{
    const Start s = start(node);
    const E x = E::out_expo;
    run(node, delay, true,
        {{to({.rotation = -30.0f}, 315, x),
          to(scale(.75f, {.x = s.x0 + 30, .y = s.y0 - 40, .rotation = 30.0f}), 315, x),
          to(scale(1, {.x = s.x0, .y = s.y0, .rotation = 0.0f}), 1350, x), to({.rotation = 30.0f}, 315, x),
          to(scale(.75f, {.x = s.x0 - 30, .y = s.y0 - 40, .rotation = -30.0f}), 315, x),
          to(scale(1, {.x = s.x0, .y = s.y0, .rotation = 0.0f}), 1350, x)}});
}

void Animations::shake5(Node& node, Ms delay)
{
    // Spin and swell are two tracks of 600 ms each; the first clears the busy mark. Going from 360
    // to 0 at once looks the same, but without it the next spin to 360 would have nothing to turn.
    run(node, delay, true,
        {{to(scale(1.02f, {.rotation = 360.0f}), 600, E::out_quad), now([](Node& n) { n.set_rotation(0); })},
         {to(scale(1.3f), 300, E::out_quad), to(scale(1), 300, E::out_quad)}});
}

void Animations::shake6(Node& node, Ms delay)
{
    const Start s = start(node);
    // The rotation is set to 0 between the two moves, so that the way back does not unwind the 350
    // degrees.
    run(node, delay, true,
        {{to(scale(.6f, {.y = -s.h / 2, .rotation = -350.0f}), 1200, E::out_expo),
          now([](Node& n) { n.set_rotation(0); }),
          to(scale(1, {.x = s.x0, .y = s.y0, .rotation = 0.0f}), 1500, E::out_bounce)}});
}

void Animations::shake7(Node& node, Ms delay)
{
    const float y0 = node.y();
    run(node, delay, true,
        {{to(scale(1.2f, {.y = y0 - 60}), 1500, E::out_expo), to(scale(1, {.y = y0}), 600, E::out_bounce)}});
}

void Animations::shake9(Node& node, Ms delay)
{
    const Start s = start(node);
    const E x = E::out_expo;
    run(node, delay, true,
        {{to(scale(.5f, {.x = s.x0 + 100, .y = s.y0 - 70, .rotation = 30.0f}), 400, x),
          to(scale(1, {.x = s.x0, .y = s.y0, .rotation = 0.0f}), 600, x, 400),
          to(scale(.5f, {.x = s.x0 - 100, .y = s.y0 - 70, .rotation = -30.0f}), 400, x, 400),
          to(scale(1, {.x = s.x0, .y = s.y0, .rotation = 0.0f}), 600, x, 400)}});
}

void Animations::shake11(Node& node, Ms delay)
{
    const Start s = start(node);
    const float H = H_;
    // Rises by its height plus 200, jumps at once to the screen's bottom edge and climbs back to
    // its place after a second's wait.
    run(node, delay, true,
        {{to({.y = s.y0 - s.h - 200}, 2000, E::in_expo), now([H](Node& n) { n.set_y(H); }),
          to({.y = s.y0}, 2000, E::out_expo, 1000)}});
}

void Animations::shake12(Node& node, Ms delay)
{
    run(node, delay, true, {{to(scale(.3f), 3000), to(scale(1), 600, E::out_bounce, 700)}});
}

void Animations::shake14(Node& node, Ms delay)
{
    run(node, delay, true, {{to(scale(2), 3000), to(scale(1), 600, E::out_bounce, 700)}});
}

void Animations::panYes(Node& node, Ms delay)
{
    const float y0 = node.y();
    Chain c;
    const int d = static_cast<int>(delay.count());
    for (int i = 0; i < 3; ++i) {
        // run puts the delay before the first hop, so that hop passes 0 and the later two bring
        // their own: with a delay of 500 ms the whole takes 3 x 550 + 3 x 500 = 3150 ms.
        c.push_back(to(scale(1, {.y = y0 - 15}), 400, E::out_sine, i == 0 ? 0 : d));
        c.push_back(to(scale(1, {.y = y0}), 150, E::in_sine));
    }
    run(node, delay, true, {c});
}

void Animations::animate_to(Node& node, Ms duration, float x, float y)
{
    // Not passed through run, so isShaking does not report this move, and it ends 250 ms later
    // than `duration` alone would suggest.
    engine_.tweens.to(node, {.x = x, .y = y}, {.time = duration, .delay = 250ms, .ease = E::out_expo});
}

}  // namespace zr::jigsaw
