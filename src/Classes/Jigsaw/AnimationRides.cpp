// The catalogue's longer members: the hop walks, and the rides named after vehicles.
#include "Classes/Jigsaw/Animations.hpp"
#include "Classes/Jigsaw/animation_steps.hpp"

#include "platform/display/picture.hpp"

#include <map>

namespace zr::jigsaw {

namespace {

using namespace steps;

// Corner offsets of a picture, numbered from the top left against the clock.
Prop corner(int number, bool y)
{
    constexpr Picture::Corner kOrder[] = {Picture::top_left, Picture::bottom_left, Picture::bottom_right,
                                          Picture::top_right};
    // The number must be 1 to 4, since it indexes the table after 1 is taken off; corner(3, true)
    // is the vertical offset of the bottom right.
    return Picture::corner_prop(kOrder[number - 1], y);
}
Props corners(std::initializer_list<std::tuple<int, bool, float>> values)
{
    Props p;
    for (auto [n, y, v] : values) p.more.emplace_back(corner(n, y), v);
    return p;
}

// Stretches the height to 1.1 and back, one second each time, ending at scale 1. Only the height
// changes, so callers first move the anchor to the bottom edge to keep the vehicle on its ground.
Chain squash(int times)
{
    Chain c;
    for (int i = 0; i < times; ++i) {
        c.push_back(to({.y_scale = 1.1f}, 500, E::in_quart));
        c.push_back(to({.y_scale = 1.0f}, 500, E::out_quart));
    }
    return c;
}

// Six steps alternate between 1.05 and 1.0 and, as the count is even, end at normal size. Each
// step carries the wait `d`, the first included; a caller that already waits before the whole
// track has to clear that one.
Chain breathe(int d)
{
    Chain c;
    for (int i = 0; i < 6; ++i)
        c.push_back(to(scale(i % 2 ? 1.0f : 1.05f), 1000, i % 2 ? E::in_sine : E::out_sine, d));
    return c;
}

}  // namespace

void Animations::shake8(Node& node, Ms delay)
{
    const Start s = start(node);
    const E x = E::out_expo;
    // A hop starts a chain of its own, so that the rise and fall play beside the sideways step
    // that follows it in the main track. The first takes 500 + 500 ms against 1000 ms of travel,
    // the second 750 + 500 against 1500. The inner closure copies its numbers because it runs
    // after `shake8` has returned.
    auto hop = [this](float up, float down, int up_ms, float y_up, float y0) {
        return now([this, up, down, up_ms, y_up, y0](Node& n) {
            (void)up, (void)down;
            run_chain(
                n,
                std::make_shared<const Chain>(Chain{to({.y = y_up, .rotation = 0.0f}, up_ms, E::out_expo),
                                                    to({.y = y0, .rotation = 0.0f}, 500, E::out_expo)}),
                0, {});
        });
    };
    run(node, delay, true,
        {{to({.rotation = -30.0f}, 500, x), hop(0, 0, 500, s.y0 - 50, s.y0), to({.x = s.x0 + 150}, 1000, x),
          to({.rotation = 30.0f}, 500, x, 400), hop(0, 0, 750, s.y0 - 50, s.y0),
          to({.x = s.x0 - 150}, 1500, x), to({.rotation = 0.0f}, 500, x), hop(0, 0, 500, s.y0 - 50, s.y0),
          to({.x = s.x0}, 1000, x)}});
}

// Walks out and back in six hops, shrinking to 0.7 at the farthest point, 150 to the right, and
// growing again on the way home. The last entry of the table, {0, 1}, restores place and size.
void Animations::shake10(Node& node, Ms delay)
{
    const Start s = start(node);
    Chain walk;
    const float steps[][2] = {{60, .9f}, {120, .8f}, {150, .7f}, {120, .8f}, {60, .9f}, {0, 1}};
    for (auto [dx, sc] : steps) {
        // The hop lasts 450 + 450 = 900 ms beside a slide of 1200 ms, so it is back at y0 before
        // the next one starts.
        walk.push_back(now([this, s](Node& n) {
            run_chain(n,
                      std::make_shared<const Chain>(
                          Chain{to({.y = s.y0 - 50}, 450, E::out_expo), to({.y = s.y0}, 450, E::in_expo)}),
                      0, {});
        }));
        walk.push_back(to(scale(sc, {.x = s.x0 + dx}), 1200, E::out_expo));
    }
    run(node, delay, true, {walk});
}

// Grows in three hops to scales 1.1, 1.2 and 1.3, landing lower each time, then rests 700 ms and
// returns to the starting height and size in one more hop.
void Animations::shake13(Node& node, Ms delay)
{
    const Start s = start(node);
    Chain grow;
    for (int i = 1; i <= 3; ++i) {
        grow.push_back(now([this, s, i](Node& n) {
            // The height is read when the hop begins, not when the chain is built. While it equals
            // `s.h`, `d` is 0 and the three hops land 40, 80 and 120 below y0.
            const float d = s.h - n.height();
            run_chain(
                n,
                std::make_shared<const Chain>(Chain{to({.y = s.y0 - 25}, 675, E::out_expo),
                                                    to({.y = s.y0 + d / 2 + 40.0f * i}, 675, E::in_expo)}),
                0, {});
        }));
        grow.push_back(to(scale(1 + .1f * i), 1800, E::out_expo));
    }
    grow.push_back(pause(700));
    grow.push_back(now([this, s](Node& n) {
        run_chain(n,
                  std::make_shared<const Chain>(
                      Chain{to({.y = s.y0 - 50}, 675, E::out_expo), to({.y = s.y0}, 675, E::in_expo)}),
                  0, {});
    }));
    grow.push_back(to(scale(1, {.x = s.x0}), 1800, E::out_expo));
    run(node, delay, true, {grow});
}

// Hops to five random spots about the start and then home. Every spot is measured from x0 and y0
// rather than from the last landing, so the wandering cannot add up.
void Animations::shake15(Node& node, Ms delay)
{
    const Start s = start(node);
    Chain hops;
    for (int i = 0; i < 6; ++i) {
        hops.push_back(now([this, s, i](Node& n) {
            // The spot is drawn as the hop begins, so each of the five gets its own; the sixth, i
            // = 5, takes the start itself. The sideways move is over at the top of the hop, and
            // the fall is straight down.
            const float xr = i < 5 ? s.x0 + engine_.random.between(-100, 100) : s.x0;
            const float yr = i < 5 ? s.y0 + engine_.random.between(-30, 50) : s.y0;
            run_chain(n,
                      std::make_shared<const Chain>(Chain{to({.x = xr, .y = yr - 50}, 450, E::out_expo),
                                                          to({.y = yr}, 450, E::in_expo)}),
                      0, {});
        }));
        // The hop runs in its own chain, so this track has to wait for it: 1200 ms against 900 ms
        // of hop leaves 300 ms of rest.
        hops.push_back(pause(0, 1200));
    }
    run(node, delay, true, {hops});
}

// Moves the anchor to the bottom edge without moving the node on screen: at height 100, scale 1
// and a middle anchor, y grows by 0.5 * 100 = 50. A node already anchored there shifts by 0, so
// repeated rides do not drift.
void Animations::anchor_bottom(Node& node)
{
    // Has to be read before the anchor changes, or the shift below would come out as 0.
    const float ay = node.anchor_y();
    node.set_anchor(node.anchor_x(), 1);
    node.set_y(node.y() + (1 - ay) * node.height() * node.y_scale());
}

// The names that `play` accepts beyond its own table. A new name needs a branch in `ride` or an
// entry in that table; otherwise `play` would return true with no tracks to run.
const std::vector<std::string>& Animations::ride_names()
{
    static const std::vector<std::string> names{
        "airplane1",    "airplane2",    "ambulance1",       "ambulance2",       "car1",     "car2",
        "fire-engine1", "fire-engine2", "hot-air-balloon1", "hot-air-balloon2", "police1",  "police2",
        "rocket1",      "rocket2",      "schoolbus1",       "schoolbus2",       "scooter1", "scooter2",
        "ship1",        "ship2",        "submarine1",       "submarine2",       "taxi1",    "taxi2",
        "tractor1",     "tractor2",     "train1",           "train2",           "ufo1",     "ufo2"};
    return names;
}

// Looks a name up in three stages: the random ground shake, the member table, then the rides. An
// unknown name returns false and leaves the node untouched.
bool Animations::play(const std::string& name, Node& node, Ms delay)
{
    using Member = void (Animations::*)(Node&, Ms);
    // Several names share one member. "car1", "car2" and "taxi1" are also in `ride_names`, but
    // `ride` has no branch for them, so the table must be searched first.
    static const std::map<std::string, Member> kMembers{{"pop", &Animations::pop},
                                                        {"shake1", &Animations::shake1},
                                                        {"shake2", &Animations::shake2},
                                                        {"shake3", &Animations::shake3},
                                                        {"shake4", &Animations::shake4},
                                                        {"shake5", &Animations::shake5},
                                                        {"shake6", &Animations::shake6},
                                                        {"shake7", &Animations::shake7},
                                                        {"shake8", &Animations::shake8},
                                                        {"shake9", &Animations::shake9},
                                                        {"shake10", &Animations::shake10},
                                                        {"shake11", &Animations::shake11},
                                                        {"shake12", &Animations::shake12},
                                                        {"shake13", &Animations::shake13},
                                                        {"shake14", &Animations::shake14},
                                                        {"shake15", &Animations::shake15},
                                                        {"shake_no", &Animations::shake_no},
                                                        {"panYes", &Animations::panYes},
                                                        {"shake_correct", &Animations::shake1},
                                                        {"shake_incorrect", &Animations::shake2},
                                                        {"car1", &Animations::shake1},
                                                        {"taxi1", &Animations::shake1},
                                                        {"car2", &Animations::shake7}};
    if (name == "randomGroundShake") return randomGroundShake(node, delay), true;
    if (auto it = kMembers.find(name); it != kMembers.end()) return (this->*(it->second))(node, delay), true;
    const auto& rides = ride_names();
    if (std::find(rides.begin(), rides.end(), name) == rides.end()) return false;
    ride(name, node, delay);
    return true;
}

// Picks the tracks for one vehicle and hands them to `run` together. Tracks play side by side and
// the steps within one follow each other, so movement, sway and bending can overlap. Closures
// capture by value, as they run after this function has returned.
void Animations::ride(const std::string& name, Node& node, Ms delay)
{
    // Taken before any branch moves the anchor. The rides that call `anchor_bottom` must therefore
    // not steer to `s.y0`, which belongs to the old anchor.
    const Start s = start(node);
    const float W = W_, H = H_, w = s.w;
    const int d = static_cast<int>(delay.count());
    auto set_x = [](float x) { return now([x](Node& n) { n.set_x(x); }); };
    std::vector<Chain> tracks;
    Ms lead = delay;  // most rides wait once before everything
    if (name == "airplane1") {
        // Only the width doubles on the way out. The plane then jumps to the left, at -400 for w =
        // 100, and flies in after 800 ms while its width shrinks back.
        tracks = {{to({.x = W + 30, .x_scale = 2.0f}, 1500, E::in_back),
                   now([w](Node& n) { n.set_x(-3 * w - 100), n.set_x_scale(2); }),
                   to({.x = s.x0, .x_scale = 1.0f}, 1500, E::out_back, 800)}};
    } else if (name == "airplane2" || name == "rocket1") {
        // The plane keeps its height; only the rocket climbs and comes back down.
        const bool rocket = name == "rocket1";
        Props out = scale(2, {.x = W + 30}), home = scale(1, {.x = s.x0});
        // The plane's steps leave y unset, so its height plays no part in them.
        if (rocket) out.y = -400, home.y = s.y0;
        tracks = {{to(out, 1000, E::in_sine), now([w, rocket](Node& n) {
                       // Comes back from the left at a hundredth of its size and grows to full
                       // size on the way home.
                       n.set_x(-1.25f * w), n.set_scale(.01f);
                       if (rocket) n.set_y(-20);
                   }),
                   to(home, 2000, E::out_sine, 800)}};
    } else if (name == "ambulance1") {
        tracks = {{to({.x = W + 30}, 1000, E::in_sine), set_x(-1.5f * w - 100),
                   to({.x = s.x0}, 3000, E::in_out_bounce, 800)}};
    } else if (name == "ambulance2") {
        tracks = {{to({.x = -w - 100}, 2000, E::in_bounce), to({.x = s.x0}, 2000, E::in_bounce, 800)}};
    } else if (name == "fire-engine1") {
        // Flips whatever sign the width scale has. It is used twice, so the engine faces left for
        // one leg only and the last step starts from a positive scale.
        auto mirror = now([](Node& n) { n.set_x_scale(-n.x_scale()); });
        tracks = {{to(scale(1.5f), 1000, E::in_sine), to({.x = s.x0 + 100}, 1500, E::linear, 200), mirror,
                   to({.x = s.x0 - 100}, 1000, E::linear, 200), mirror,
                   to(scale(1, {.x = s.x0}), 1000, E::out_cubic, 1000)}};
    } else if (name == "fire-engine2") {
        // The delay comes back as a pause before each later step: with 200 ms the ride takes 200 +
        // 1000 + 4 * 900 + 1200 = 6000 ms.
        tracks = {{to(scale(1.2f), 1000, E::in_sine), to({.rotation = 20.0f}, 700, E::in_sine, d),
                   to({.rotation = 0.0f}, 700, E::in_sine, d), to({.rotation = 20.0f}, 700, E::in_sine, d),
                   to({.rotation = 0.0f}, 700, E::in_sine, d), to(scale(1), 1000, E::in_sine, d)}};
    } else if (name == "hot-air-balloon1") {
        lead = 0ms;  // the bob's later steps keep their times from the call
        // Without a delay the three bobs end at 3000 ms, before the jump to the left at 3500 ms,
        // which puts the height back to y0. The delay is waited for again before the return.
        tracks = {{to({.x = W - .5f * w}, 3500, E::in_sine, d),
                   now([w, s](Node& n) { n.set_position(-2 * w, s.y0); }),
                   to({.x = s.x0, .y = s.y0}, 3500, E::in_sine, d)},
                  {to({.y = s.y0 + 30}, 1000, E::out_sine, d)},
                  {to({.y = s.y0 - 20}, 1000, E::in_sine, 1000)},
                  {to({.y = s.y0 + 20}, 1000, E::out_sine, 2000)}};
    } else if (name == "hot-air-balloon2" || name == "rocket2") {
        const bool rocket = name == "rocket2";
        // Snaps home instead of travelling. Without a delay this happens at 5500 ms for the rocket
        // and 7000 ms for the balloon, after their sways end at 4000 and 6000 ms. The balloon's
        // last sway leaves it at -5 degrees, so the rotation is reset too.
        auto home = now([s](Node& n) { n.set_rotation(0), n.set_position(s.x0, s.y0); });
        // Only the first step of the sway waits for the delay; the others keep their times from the call.
        lead = 0ms;
        if (rocket) {
            tracks = {{to({.x = W / 2}, 4500, E::in_sine, d), pause(1000), home},
                      {to({.y = s.y0 - 30, .rotation = 10.0f}, 1000, E::out_sine, d)},
                      {to({.y = s.y0 + 20, .rotation = 0.0f}, 1000, E::in_sine, 1000)},
                      {to({.y = s.y0 - 20, .rotation = 10.0f}, 1000, E::out_sine, 2000)},
                      {to({.y = s.y0 + 20, .rotation = 0.0f}, 1000, E::in_sine, 3000)}};
        } else {
            tracks = {{to({.x = W - .5f * w, .y = -H / 2}, 6000, E::in_sine, d), pause(1000), home},
                      {to({.rotation = 5.0f}, 1500, E::out_sine, d)},
                      {to({.rotation = -5.0f}, 1500, E::in_sine, 1500)},
                      {to({.rotation = 3.0f}, 1500, E::out_sine, 3000)},
                      {to({.rotation = -5.0f}, 1500, E::in_sine, 4500)}};
        }
    } else if (name == "police1") {
        // Leaves to the left, then comes back from the right and from above, so the return runs
        // downhill to the start.
        tracks = {{to({.x = -2 * w, .y = .2f * H}, 3000, E::in_sine),
                   now([W, H](Node& n) { n.set_position(W, -.65f * H); }),
                   to({.x = s.x0, .y = s.y0}, 2000, E::out_sine, 300)}};
    } else if (name == "police2" || name == "tractor1") {
        tracks = {breathe(d)};
        // `lead` already holds the delay; with the wait of the first breath as well, a delay of
        // 200 ms would become 400.
        tracks[0].front().wait = 0ms;
    } else if (name == "schoolbus1" || name == "tractor2") {
        // The stretching starts at the call, whatever the delay.
        lead = 0ms;
        anchor_bottom(node);
        tracks = {squash(3)};
    } else if (name == "schoolbus2") {
        // The left edge narrows on the way out; at the jump it is straightened and the right edge
        // is narrowed instead. The second track reaches 2200 + 300 = 2500 ms as the first one
        // jumps, and its further wait of at least 200 ms lets the new corner values be set before
        // they are eased away. Both tracks then end together, 5000 ms plus the delay after the
        // lead.
        tracks = {{to(scale(.5f, {.x = -2 * w, .y = s.y0 + 30}), 2500, E::in_sine), now([W, s](Node& n) {
                       n.set_position(W, s.y0), n.set_scale(.25f);
                       n.set(corner(1, true), 0), n.set(corner(2, true), 0);
                       n.set(corner(3, true), -60), n.set(corner(4, true), 60);
                   }),
                   to(scale(1, {.x = s.x0, .y = s.y0}), 2500, E::out_cubic, d)},
                  {to(corners({{1, true, 50}, {2, true, -50}}), 2200, E::in_sine), pause(0, 300),
                   to(corners({{3, true, 0}, {4, true, 0}}), 2300, E::out_cubic, d + 200)}};
    } else if (name == "scooter1") {
        tracks = {
            {to({.rotation = -40.0f}, 1000, E::out_back), to({.rotation = 0.0f}, 2000, E::out_elastic, 500)}};
    } else if (name == "scooter2") {
        // The tilt of -30 degrees is kept through the exit, the jump and the return, and goes only
        // in the last step.
        tracks = {{to({.rotation = -30.0f}, 500, E::out_back), to({.x = W}, 2000, E::in_sine, d),
                   set_x(-2 * w), to({.x = s.x0}, 2000, E::in_sine, 500),
                   to({.rotation = 0.0f}, 500, E::out_back, d)}};
    } else if (name == "ship1") {
        tracks = {{to({.x = -2 * w}, 3000), set_x(W - .5f * w), to({.x = s.x0}, 3000, E::out_quad, 500)}};
    } else if (name == "ship2") {
        Chain rock;
        // The fourth value repeats the third, so the ship holds its lean for a second there; the
        // closing 0 levels it.
        for (float a : {5.0f, -5.0f, 5.0f, 5.0f, -5.0f, 0.0f})
            rock.push_back(to({.rotation = a}, 1000, E::out_cubic));
        rock.front().wait = delay;
        lead = 0ms;  // the drift back starts 3300 ms after the call, whatever the delay
        tracks = {rock,
                  {to(scale(.8f, {.x = s.x0 + 150, .y = s.y0 - 30}), 3000, E::linear, d)},
                  {to(scale(1, {.x = s.x0, .y = s.y0}), 3000, E::linear, 3300)}};
    } else if (name == "submarine1" || name == "ufo1") {
        lead = 0ms;
        const bool sub = name == "submarine1";
        // The path takes 4000 ms and the scaling 6000 ms, so the vehicle is home before it is full
        // size again. Both start at the call, whatever the delay. The ufo's third step leaves x
        // out and so rises straight up at x0 - 100.
        tracks = {{to({.x = s.x0 + (sub ? -100 : 100), .y = s.y0 + (sub ? -10 : -70)}, 1000, E::out_expo),
                   to({.x = sub ? s.x0 : s.x0 - 100, .y = s.y0 + (sub ? -70 : -10)}, 1000, E::out_expo),
                   sub ? to({.x = s.x0 + 100, .y = s.y0 + 30}, 1000, E::out_expo)
                       : to({.y = s.y0 - 100}, 1000, E::out_expo),
                   to({.x = s.x0, .y = s.y0}, 1000, E::out_expo)},
                  {to(scale(.4f), 3000, E::out_expo), to(scale(1), 3000, E::out_expo)}};
    } else if (name == "submarine2") {
        lead = 0ms;  // only the first bend waits for the delay
        // The bend straightens 1500 ms into the mirrored run, wherever the first bend has got to.
        auto straighten = now([this](Node& n) {
            // A chain of its own, so that the mirrored run does not wait for it. Its 1500 + 1000
            // ms end together with the 2500 ms of that run.
            run_chain(n,
                      std::make_shared<const Chain>(
                          Chain{to(corners({{1, true, 0}, {2, true, 0}, {1, false, 0}, {2, false, 0}}), 1000,
                                   E::in_cubic, 1500)}),
                      0, {});
        });
        // The width scale goes from -1 to 1 in an instant step; easing it would squeeze the
        // picture through zero width.
        tracks = {{to(scale(.85f, {.x = -w}), 2000, E::in_sine),
                   now([w](Node& n) { n.set_x_scale(-.85f), n.set_x(n.x() + .25f * w); }), straighten,
                   to({.x = s.x0 + 150, .x_scale = -1.0f, .y_scale = 1.0f}, 2500, E::in_cubic),
                   now([](Node& n) { n.set_x_scale(1); }),
                   to(scale(1, {.x = s.x0, .y = s.y0}), 500, E::out_cubic)},
                  {to(corners({{1, true, 40}, {2, true, -40}, {1, false, 150}, {2, false, 150}}), 2000,
                      E::in_sine, d)}};
    } else if (name == "taxi2") {
        // Lifts, wiggles and settles in 3500 ms from the call, whatever the delay. The last step
        // undoes the lift, the scale and the tilt at once.
        lead = 0ms;
        tracks = {{to(scale(1.1f, {.y = s.y0 - 40}), 1000, E::out_cubic),
                   to({.rotation = -10.0f}, 500, E::in_sine), to({.rotation = 10.0f}, 500, E::in_sine),
                   to({.rotation = -10.0f}, 500, E::in_sine), to({.rotation = 10.0f}, 500, E::in_sine),
                   to(scale(1, {.y = s.y0, .rotation = 0.0f}), 500, E::in_sine)}};
    } else if (name == "train1") {
        // Pulls 200 to the right, stands for a second and rolls back, 6000 ms from the call
        // whatever the delay.
        lead = 0ms;
        tracks = {{to({.x = s.x0 + 200}, 3000, E::in_quad), to({.x = s.x0}, 2000, E::in_quad, 1000)}};
    } else if (name == "train2") {
        lead = 0ms;
        anchor_bottom(node);
        Chain second = squash(2);
        // Set before the jump is inserted in front, so that the wait belongs to the first stretch
        // and not to the jump.
        second.front().wait = 1000ms;
        // The drive home is a separate chain, so the stretching goes on beside it: 1000 ms of wait
        // and 2000 ms of stretching match its 3000 ms.
        second.insert(second.begin(), now([this, W, s](Node& n) {
                          n.set_x(W);
                          run_chain(n, std::make_shared<const Chain>(Chain{to({.x = s.x0}, 3000)}), 0, {});
                      }));
        Chain first = squash(2);
        first.insert(first.end(), second.begin(), second.end());
        tracks = {first, {to({.x = -650.0f}, 3000)}};
    } else if (name == "ufo2") {
        lead = 0ms;
        // Only a `Picture` can carry the blur; another kind of node skips this. The effect has to
        // be in place before the second track animates its values.
        if (auto* picture = dynamic_cast<Picture*>(&node))
            picture->set_effect(gfx::Blur{.vertical = 40, .sigma = 80});
        Props blur_up, blur_down;
        blur_up.more = {{Picture::kEffectFirst, 60}, {Picture::kEffectThird, 140}};
        blur_down.more = {{Picture::kEffectFirst, 1}, {Picture::kEffectThird, 1}};
        // Shoots up 600 at double height, jumps to H and rises home. Travel and blur both end at
        // 1500 + 2000 = 3500 ms, and the effect is removed only then, after easing down to 1.
        tracks = {{to({.y = s.y0 - 600, .y_scale = 2.0f}, 1500, E::out_expo),
                   now([H](Node& n) { n.set_y(H); }), to({.y = s.y0, .y_scale = 1.0f}, 2000, E::out_expo)},
                  {to(blur_up, 1500, E::out_expo), to(blur_down, 500, E::out_expo, 1500), now([](Node& n) {
                       if (auto* picture = dynamic_cast<Picture*>(&n)) picture->set_effect(std::nullopt);
                   })}};
        // The tracks are moved away here and the last argument differs from the shared call's 0,
        // so this branch has to return at once.
        run(node, 0ms, false, std::move(tracks), 1);
        return;
    }
    run(node, lead, false, std::move(tracks), 0);
}

}  // namespace zr::jigsaw
