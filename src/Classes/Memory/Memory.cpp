/*
 * Runs a pairs game: deal() lays out the boxes, touched() opens up to two of them, and judge()
 * sends them to matched_pair() or missed_pair(). first_ and second_ hold the open attempt and are
 * cleared before the next one. boxes_ and slots_ run in parallel: a box in play stands at
 * boxes_[cIndex - 1] and its place is slots_[cIndex - 1]. In shuffling games a matched pair leaves
 * null entries in boxes_, and swap_boxes() exchanges places among the rest.
 */
#include "Classes/Memory/Memory.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Fx/emitter.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <memory>

namespace zr {
namespace {

constexpr Ms kMissPause = 1000ms;    // long enough for a child to see both pictures
constexpr Ms kMatchPause = 1500ms;   // the burst and the sound, before the next attempt
constexpr Ms kShuffleWait = 1600ms;  // the pair fades out before the closed boxes move
// The fade ends at 1000 + 500 = 1500 ms, so kShuffleWait has to stay above that for the move to
// start after it.
constexpr Ms kFadeDelay = 1000ms;
constexpr Ms kFadeTime = 500ms;
constexpr Ms kSwapDelay = 100ms;
constexpr Ms kSwapTime = 800ms;

constexpr int kDinoSounds = 18;
constexpr const char* kPictureSound = "item_name";

// A pair's star burst: 10 ticks of 3 stars, 10 ms apart.
constexpr int kBurstTicks = 10, kStarsPerTick = 3;
constexpr Ms kBurstPeriod = 10ms;
constexpr Ms kBurstLife = 1200ms;  // the last star has faded by then
const fx::EmitterOptions& kBurst = fx::kStarPictureBurst;

// Whole-screen blockers are laid from the screen's top-left corner, whatever the stage's default anchor.
void block(Services& services, Ms time, std::function<void()> then, const Watch& acts_on)
{
    TimedOverlay& overlay = services.overlays.overlayAndWait(time, std::move(then), false, acts_on);
    if (overlay.gr) overlay.gr->set_anchor(0, 0);
}

Vec2 centre_of(const MemoryBox& box)
{
    return {box.x() + kBoxWidth / 2, box.y() + kBoxHeight / 2};
}

}  // namespace

Memory::Memory(Services& services, MemoryRules rules) : services_(services), rules_(rules)
{
    inner_ = &add<Group>();
    deal();
    hide_pair();
}

int Memory::goal() const
{
    const int all = rules_.columns * rules_.rows;
    return rules_.target && *rules_.target < all ? *rules_.target : all;
}

void Memory::deal()
{
    // The shuffle works on a copy, so the theme's own list keeps its order.
    std::vector<std::string> ids = Utils::tableClone(themeConf().puzzles);
    services_.utils.tableShuffle(ids);
    const auto pairs = static_cast<std::size_t>(rules_.columns * rules_.rows / 2);
    // A 4 x 3 board takes 6 names, or fewer when the theme has fewer; merging the list with itself
    // then gives each a partner.
    ids.resize(std::min(pairs, ids.size()));
    std::vector<std::string> deck = Utils::tableMerge(ids, ids);
    services_.utils.tableShuffle(deck);

    const SheetRef sheet = services_.pictures.sheet(kThumbnailSheet);
    std::size_t next = 0;
    for (int r = 0; r < rules_.rows; ++r) {
        for (int c = 0; c < rules_.columns && next < deck.size(); ++c, ++next) {
            auto thumbnail = std::make_unique<Picture>(sheet, deck[next]);
            MemoryBox& box = constructBox(services_, *inner_, std::move(thumbnail), deck[next]);
            const Vec2 at{(kBoxWidth + kBoxGap) * static_cast<float>(c),
                          (kBoxHeight + kBoxGap) * static_cast<float>(r)};
            box.set_position(at.x, at.y);
            slots_.push_back(at);
            // Read after the push_back, so the numbers start at 1.
            box.cIndex = static_cast<int>(slots_.size());
            box.on_touch([this, &box](const TouchEvent& e) {
                if (e.phase == Phase::ended) touched(box);
                return true;
            });
            boxes_.push_back(&box);
        }
    }
}

// Levels with a target below the box count hide one pair, so the board shows one pair fewer.
void Memory::hide_pair()
{
    if (!rules_.target || *rules_.target >= static_cast<int>(boxes_.size()) || boxes_.empty()) return;
    const int pick = services_.engine.random.between(1, static_cast<double>(boxes_.size()));
    // The pick is a box number from 1. Both boxes of a pair carry the same data, so hiding by that
    // name takes the whole pair; the two stay in boxes_ and keep their slots.
    const std::string hidden = boxes_[static_cast<std::size_t>(pick - 1)]->data;
    for (MemoryBox* box : boxes_) {
        if (box->data == hidden) box->set_visible(false);
    }
}

void Memory::touched(MemoryBox& box)
{
    // Touching an open box again must not pair it with itself. A third box is not refused here;
    // the blocker laid by missed_pair() keeps it away until both pointers are cleared.
    if (&box == first_ || &box == second_) return;
    box.open();
    services_.sound_controls.play_effect("coverbox-open");
    if (!first_) {
        first_ = &box;
        return;
    }
    second_ = &box;
    judge();
}

void Memory::judge()
{
    MemoryBox& a = *first_;
    MemoryBox& b = *second_;
    if (a.data == b.data)
        matched_pair(a, b);
    else
        missed_pair(a, b);
}

void Memory::matched_pair(MemoryBox& a, MemoryBox& b)
{
    burst_stars(a);
    burst_stars(b);
    play_picture_sound();
    a.clear_touch_listeners();
    b.clear_touch_listeners();
    matched_ += 2;
    // A listener may destroy the board during the emit, so the watch is taken first and no member
    // is used afterwards unless it still holds.
    const Watch alive = watch();
    if (matched_ == rules_.columns * rules_.rows || (rules_.target && matched_ == *rules_.target))
        onGameFinished.emit();
    if (!alive.alive()) return;

    first_ = second_ = nullptr;
    if (!rules_.shuffle) {
        block(services_, kMatchPause, {}, alive);
        return;
    }
    for (MemoryBox* box : {&a, &b}) {
        // The slots are emptied at once, before the fade ends, so that swap_boxes() passes over
        // the pair.
        boxes_[static_cast<std::size_t>(box->cIndex - 1)] = nullptr;
        services_.engine.tweens.to(*box, {.alpha = 0.0f}, {.time = kFadeTime, .delay = kFadeDelay});
    }
    block(
        services_, kShuffleWait, [this] { swap_boxes(); }, alive);
}

void Memory::burst_stars(const MemoryBox& box)
{
    Group& group = add<Group>();
    // The timer's handler shares ownership, which keeps the burst alive after this method returns.
    // The ticks end about 100 ms in, leaving the last stars some 1100 ms before the group goes.
    auto burst = std::make_shared<fx::StarBurst>(services_, kBurst);
    burst->setColor(fx::kRandomTint);
    const Vec2 point = centre_of(box);  // the inner group's origin is the board's
    services_.engine.timers.after(
        group, kBurstPeriod,
        [burst, &group, point](const TimerTick&) {
            for (int i = 0; i < kStarsPerTick; ++i) burst->emit(group, point.x, point.y);
        },
        kBurstTicks);
    services_.engine.timers.after(
        group, kBurstLife, [&group](const TimerTick&) { group.remove(); }, 1);
}

void Memory::play_picture_sound()
{
    const int n = services_.engine.random.between(1, kDinoSounds);
    services_.sound_controls.prepare_effect(
        {{kPictureSound, fmt::format("Assets/{}/sounds/Sounds/{}.mp3", current_teheme, n)}});
    services_.sound_controls.play_effect_single(kPictureSound);
}

void Memory::missed_pair(MemoryBox& a, MemoryBox& b)
{
    const Watch alive = watch();
    block(
        services_, kMissPause,
        [this, &a, &b] {
            a.close();
            b.close();
            // Cleared once the pause is over, not before, so that the open pair still counts as
            // the current attempt while it is shown.
            first_ = second_ = nullptr;
        },
        alive);
}

// Two pairs of closed boxes change places, so that a child who remembers places has to look again.
void Memory::swap_boxes()
{
    std::vector<int> live;
    for (const MemoryBox* box : boxes_) {
        if (box) live.push_back(box->cIndex);
    }
    services_.utils.tableShuffle(live);
    // Two swaps need four boxes; with fewer left, they stay where they are.
    if (live.size() < 4) return;
    for (std::size_t p = 0; p < 4; p += 2) {
        MemoryBox* one = boxes_[static_cast<std::size_t>(live[p] - 1)];
        MemoryBox* two = boxes_[static_cast<std::size_t>(live[p + 1] - 1)];
        // With live starting 5, 2, the boxes at 5 and 2 exchange numbers and are then stored under
        // them, which keeps boxes_[cIndex - 1] true to cIndex. The four slots are distinct, so the
        // two swaps do not disturb each other.
        std::swap(one->cIndex, two->cIndex);
        boxes_[static_cast<std::size_t>(one->cIndex - 1)] = one;
        boxes_[static_cast<std::size_t>(two->cIndex - 1)] = two;
    }
    for (std::size_t p = 0; p < 4; ++p) {
        // live still names the same four slots, now holding the exchanged boxes, so each glides to
        // its new place.
        MemoryBox& box = *boxes_[static_cast<std::size_t>(live[p] - 1)];
        const Vec2 to = slots_[static_cast<std::size_t>(box.cIndex - 1)];
        services_.engine.tweens.to(box, {.x = to.x, .y = to.y},
                                   {.time = kSwapTime, .delay = kSwapDelay, .ease = Ease::out_expo});
    }
}

}  // namespace zr
