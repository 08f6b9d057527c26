/*
 * Builds the pony with her stains and leaves, and takes dirt off her one item at a time, by sensor
 * overlap or by the hold timer. Both routes end in take(), which turns a stain into foam, and foam
 * into a falling blob and perhaps a drop, then lowers the count and emits the progress. For each
 * kind the set and `remaining` change together, so the count equals the number of pointers held.
 * Foam and drops exist only once the kind before them has been worked on, so the stages have to
 * run in order.
 */
#include "Classes/Games/Cleaning/Pony.hpp"

#include "Classes/Games/Cleaning/CleaningSheet.hpp"
#include "Classes/Games/Cleaning/Leaf.hpp"
#include "Classes/Util/Collision.hpp"
#include "platform/engine.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace zr::cleaning {
namespace {

constexpr const char* kHoldTag = "ponyTimer";
constexpr Ms kFirstHold = 2000ms;
// Points are dealt without repeats, so kLeaves is limited by the 25 leaf points and kStains by the
// 15 stain points, and also by the sheet's 8 stain frames.
constexpr int kStains = 8, kLeaves = 15, kBlobsPerStain = 5;
constexpr float kStainScale = 0.7f, kStainAlpha = 0.9f, kBlobAlpha = 0.9f;
constexpr float kDropScale = 0.5f, kDropAlpha = 0.5f, kDropLift = 50;
constexpr float kBlobFloor = 0.9f, kDripFloor = 0.8f;  // of the screen's height
constexpr float kPuffScale = 0.75f;

// Where dirt sticks, in the pony's own units about its middle.
constexpr std::array<Vec2, 25> kLeafPoints{
    {{-40, 113}, {-58, 99}, {-53, 77}, {-51, 59}, {-36, 65}, {-24, 63}, {-25, 92}, {24, 109}, {53, 108},
     {59, 87},   {32, 90},  {28, 76},  {37, 59},  {66, 57},  {33, 41},  {54, 24},  {108, 74}, {77, 36},
     {110, 22},  {85, -14}, {-2, 115}, {21, 114}, {55, 115}, {82, 113}, {106, 115}}};
constexpr std::array<Vec2, 15> kStainPoints{{{-51, 19},
                                             {-18, -6},
                                             {-27, 27},
                                             {-31, 68},
                                             {-33, 113},
                                             {-67, 105},
                                             {-53, 56},
                                             {23, 21},
                                             {51, 52},
                                             {57, 100},
                                             {32, 69},
                                             {21, 106},
                                             {62, -9},
                                             {90, 30},
                                             {108, 72}}};

}  // namespace

Pony::Pony(Services& services) : services_(services), sheet_(services.pictures.sheet(kCleaningSheet))
{
    name = "cleaning-pony";
    auto& picture = add<Picture>(sheet_, "Unicorn");
    picture.name = "Unicorn";
    picture.set_anchor(0.5f, 0.5f);
    addStains();
    addLeaves();
    set_scale(services.layout.globalScale);
}

void Pony::addStains()
{
    std::vector<Vec2> points(kStainPoints.begin(), kStainPoints.end());
    std::vector<int> kinds;
    for (int i = 1; i <= kStains; ++i) kinds.push_back(i);
    // Points and frame numbers are shuffled apart and then paired by index, so no two stains share
    // a place or a picture.
    services_.utils.tableShuffle(points);
    services_.utils.tableShuffle(kinds);
    Items& stains = at(Dirt::stains);
    for (int i = 0; i < kStains; ++i) {
        auto& stain = add<Spot>(sheet_, fmt::format("stain{}", kinds[static_cast<std::size_t>(i)]));
        stain.name = "stain";
        stain.set_position(points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y);
        stain.set_scale(kStainScale);
        stain.set_alpha(kStainAlpha);
        stains.set.push_back(&stain);
    }
    stains.remaining = stains.total = kStains;
}

void Pony::addLeaves()
{
    std::vector<Vec2> points(kLeafPoints.begin(), kLeafPoints.end());
    services_.utils.tableShuffle(points);
    Items& leaves = at(Dirt::leaves);
    for (int i = 0; i < kLeaves; ++i) {
        auto& leaf = add<Leaf>(services_, sheet_);
        leaf.set_position(points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y);
        leaves.set.push_back(&leaf);
    }
    leaves.remaining = leaves.total = kLeaves;
}

std::size_t Pony::live(Dirt kind) const
{
    return at(kind).set.size();
}

std::vector<Vec2> Pony::item_points(Dirt kind) const
{
    std::vector<Vec2> points;
    for (const Spot* item : at(kind).set) points.push_back(item->screen_bounds().centre());
    return points;
}

// Takes the first item in the set that the sensor overlaps. The end is announced not as the last
// item goes but by the next check after it, and `ended` limits that to once. A kind with nothing
// in it yet counts as finished too: checking foam before any stain is scrubbed would announce the
// foam's end.
void Pony::check(Dirt kind, const Node* sensor)
{
    Items& items = at(kind);
    if (items.remaining > 0) {
        for (std::size_t i = 0; i < items.set.size(); ++i) {
            const Spot* item = items.set[i];
            if (item->isRemoved) continue;
            if (!util::Collision::hasCollided(item, sensor)) continue;
            take(kind, i);
            // take() has just erased from the set being walked, so the loop must not go on.
            return;
        }
        return;
    }
    if (!items.ended) {
        items.ended = true;
        announce(kind);
    }
}

void Pony::announce(Dirt kind)
{
    switch (kind) {
    case Dirt::leaves:
        onLeavesEnd.emit();
        break;
    case Dirt::stains:
        onDirtEnd.emit();
        break;
    case Dirt::foam:
        onFoamEnd.emit();
        break;
    case Dirt::drops:
        onDropsEnd.emit();
        break;
    }
}

// Takes the item at `index` of its kind's set off the pony, in the order each kind wants.
void Pony::take(Dirt kind, std::size_t index)
{
    Items& items = at(kind);
    Spot* item = items.set[index];
    switch (kind) {
    case Dirt::leaves:
        static_cast<Leaf*>(item)->fly();  // the leaves' set holds only leaves
        item->isRemoved = true;
        break;
    case Dirt::stains:
        item->isRemoved = true;
        dirtToFoam(*item);
        break;
    case Dirt::foam:
        fall(*item);
        item->isRemoved = true;
        break;
    case Dirt::drops:
        // The vapour needs the drop's position, so it comes before the removal. The cancel ends
        // the drip, which otherwise restarts itself without end.
        dropToVapor(item->x(), item->y());
        services_.engine.tweens.cancel(*item);
        item->remove();
        break;
    }
    --items.remaining;
    // The pointer leaves the set before onProgress is emitted, so a handler that asks for live()
    // or item_points() meets no removed stain or drop.
    items.set.erase(items.set.begin() + static_cast<std::ptrdiff_t>(index));
    // With 15 leaves the first gives 1 - 14/15, about 0.07, and the last gives exactly 1. The
    // total can't be 0 here, as an item was just taken.
    onProgress.emit(1 - static_cast<float>(items.remaining) / static_cast<float>(items.total));
}

// Every scrubbed stain foams up: five blobs, spreading further out one after another, each growing in.
void Pony::dirtToFoam(Spot& stain)
{
    Random& random = services_.engine.random;
    Items& foam = at(Dirt::foam);
    // The total grows with the count while stains are scrubbed: all 8 stains give 8 x 5 = 40 blobs
    // if no rinsing has begun.
    foam.remaining += kBlobsPerStain;
    foam.total = foam.remaining;
    for (int i = 1; i <= kBlobsPerStain; ++i) {
        auto& blob = add<Spot>(sheet_, fmt::format("foam{}", random.between(1, 9)));
        blob.name = "foam";
        // Blob 1 lands within 6 units of the stain on each axis and starts growing after 100 ms;
        // blob 5 lands within 30 units and starts after 500 ms.
        blob.set_position(stain.x() + static_cast<float>(random.between(-6 * i, 6 * i)),
                          stain.y() + static_cast<float>(random.between(-6 * i, 6 * i)));
        blob.set_scale(0.01f);
        blob.set_alpha(0);
        const float size = static_cast<float>(random.between(7, 12)) / 10;
        services_.engine.tweens.to(
            blob, {.x_scale = size, .y_scale = size, .alpha = kBlobAlpha},
            {.time = Ms{random.between(300, 500)}, .delay = 100ms * i, .ease = Ease::out_quart});
        foam.set.push_back(&blob);
    }
    // The stain goes last because the loop above reads its position.
    stain.remove();
}

// A rinsed blob slides down off the pony, turning as it fades; it may leave a drop behind.
void Pony::fall(Spot& blob)
{
    const float drop = kBlobFloor * services_.layout.H - blob.screen_bounds().centre().y;
    // Called before the slide starts, so the drop's home is the place where the blob sat.
    foamToDrops(blob);
    services_.engine.tweens.to(
        blob,
        {.y = blob.y() + drop,
         .rotation = static_cast<float>(services_.engine.random.between(-90, 90)),
         .alpha = 0.1f},
        {.time = 1000ms, .ease = Ease::out_sine, .on_complete = [&blob] { blob.remove(); }});
}

void Pony::foamToDrops(const Spot& blob)
{
    Random& random = services_.engine.random;
    if (random.between(1, 10) >= 7) return;  // six blobs in ten leave a drop
    Items& drops = at(Dirt::drops);
    // If no blob leaves a drop, the count stays 0 and the first check of the drops announces their
    // end.
    ++drops.remaining;
    drops.total = drops.remaining;
    // Kept by value, because the blob is removed after its slide while the drop keeps coming back
    // here.
    const Vec2 home{blob.x(), blob.y()};
    auto& drop = add<Spot>(sheet_, random.between(1, 2) == 1 ? "rain-drop1" : "rain-drop2");
    drop.name = "drop";
    // The first run starts about 50 units above home; later runs start within 2 units of it.
    drop.set_position(home.x + static_cast<float>(random.between(-2, 2)),
                      home.y + static_cast<float>(random.between(-2, 2)) - kDropLift);
    drop.set_scale(kDropScale);
    drop.set_alpha(kDropAlpha);
    drops.set.push_back(&drop);
    drip(drop, home);
}

// A drop runs down the pony and starts again where its blob was, until the sun dries it.
void Pony::drip(Picture& drop, Vec2 home)
{
    Random& random = services_.engine.random;
    const float fall = kDripFloor * services_.layout.H - drop.screen_bounds().centre().y;
    // Each run starts the next from its callback. The callback refers to the drop itself, so the
    // run must be cancelled before the drop is removed, as take() does.
    services_.engine.tweens.to(
        drop, {.y = drop.y() + fall},
        {.time = Ms{random.between(1000, 2000)}, .ease = Ease::in_quad, .on_complete = [this, &drop, home] {
             Random& r = services_.engine.random;
             drop.set_position(home.x + static_cast<float>(r.between(-2, 2)),
                               home.y + static_cast<float>(r.between(-2, 2)));
             drip(drop, home);
         }});
}

void Pony::dropToVapor(float x, float y)
{
    Random& random = services_.engine.random;
    for (int i = 0; i < 3; ++i) {
        // The puffs are children of the pony, not of the drop, so they live on after the drop is
        // removed.
        auto& puff = add<Picture>(sheet_, fmt::format("blow-p{}", random.between(1, 3)));
        puff.name = "vapour";
        puff.set_anchor(0.5f, 1);
        puff.set_position(x, y);
        puff.set_rotation(90);
        puff.set_blend(Blend::add);
        puff.set_scale(kPuffScale);
        services_.sound_controls.play_effect_single(random.between(1, 2) == 1 ? "water_fire1"
                                                                              : "water_fire2");
        services_.engine.tweens.to(
            puff, {.y = y - 100 - static_cast<float>(random.between(1, 50)), .y_scale = 1.0f, .alpha = 0.0f},
            {.time = Ms{random.between(1000, 2500)}, .ease = Ease::out_quart, .on_complete = [&puff] {
                 puff.remove();
             }});
    }
}

// Without an interval the last one set stays in force, 1000 ms at first. The first item goes after
// the 2000 ms wait plus one interval, so at 3000 ms with that value, then at 4000, 5000 and so on.
// Stopping before starting keeps a repeated call from running two timers.
void Pony::startTimedAction(Dirt kind, std::optional<Ms> interval)
{
    hold_kind_ = kind;
    if (interval) hold_interval_ = *interval;
    hold_delay_ = kFirstHold;
    stopTimedAction();
    doTimedAction();
}

void Pony::stopTimedAction()
{
    services_.engine.tweens.cancel_tag(kHoldTag);
}

// One step of the hold timer: after the wait, the first item of the held tool's kind goes, if any is left.
void Pony::doTimedAction()
{
    // This tween changes no property and serves as a clock. Its callback ignores where the sensor
    // is and doesn't announce the stage's end; it keeps ticking over an empty set until
    // stopTimedAction().
    services_.engine.tweens.to(
        *this, {}, {.time = hold_interval_, .delay = hold_delay_, .tag = kHoldTag, .on_complete = [this] {
                        Items& items = at(hold_kind_);
                        if (items.remaining > 0 && !items.set.empty()) take(hold_kind_, 0);
                        hold_delay_ = 0ms;
                        doTimedAction();
                    }});
}

}  // namespace zr::cleaning
