#pragma once

#include "Classes/Games/Cleaning/Leaf.hpp"
#include "Classes/services.hpp"

#include <array>
#include <optional>
#include <vector>

namespace zr::cleaning {

// What a tool cleans off, one kind per stage.
enum class Dirt { leaves, stains, foam, drops };

// The pony being washed. It carries the dirt of all four stages: leaves and stains from the start, the
// foam that each scrubbed stain turns into, and the drops that rinsed foam leaves behind. A tool's sensor
// (or a held tool's timer) takes one item at a time; a check that finds nothing left ends the stage.
class Pony : public Group {
public:
    explicit Pony(Services& services);

    // Each takes at most one item of its kind that the sensor overlaps, or announces the stage's end.
    void checkCollisionWithLeaves(const Node* sensor) { check(Dirt::leaves, sensor); }
    void checkCollisionWithDirt(const Node* sensor) { check(Dirt::stains, sensor); }
    void checkCollisionWithFoam(const Node* sensor) { check(Dirt::foam, sensor); }
    void checkCollisionWithRain(const Node* sensor) { check(Dirt::drops, sensor); }
    void check(Dirt kind, const Node* sensor);

    // While a tool is held still it cleans anyway: one item of `kind` every interval, after a first wait.
    void startTimedAction(Dirt kind, std::optional<Ms> interval = std::nullopt);
    void stopTimedAction();

    int remaining(Dirt kind) const { return at(kind).remaining; }
    int total(Dirt kind) const { return at(kind).total; }
    std::size_t live(Dirt kind) const;
    // Where each item still on the pony is, on screen: for a player that wants to reach them.
    std::vector<Vec2> item_points(Dirt kind) const;

    Signal<float> onProgress;  // 1 - remaining / total of the kind, after every removal
    Signal<> onLeavesEnd, onDirtEnd, onFoamEnd, onDropsEnd;

private:
    struct Items {
        std::vector<Spot*> set;
        int remaining = 0;
        int total = 0;
        bool ended = false;
    };
    Items& at(Dirt kind) { return items_[static_cast<std::size_t>(kind)]; }
    const Items& at(Dirt kind) const { return items_[static_cast<std::size_t>(kind)]; }

    void addStains();
    void addLeaves();
    void take(Dirt kind, std::size_t index);
    void dirtToFoam(Spot& stain);
    void fall(Spot& blob);
    void foamToDrops(const Spot& blob);
    void drip(Picture& drop, Vec2 home);
    void dropToVapor(float x, float y);
    void doTimedAction();
    void announce(Dirt kind);

    Services& services_;
    SheetRef sheet_;
    std::array<Items, 4> items_;
    Dirt hold_kind_ = Dirt::leaves;
    Ms hold_interval_ = 1000ms;
    Ms hold_delay_{};
};

}  // namespace zr::cleaning
