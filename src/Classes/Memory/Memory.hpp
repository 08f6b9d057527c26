#pragma once

#include "Classes/Memory/MemoryBox.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <optional>
#include <vector>

namespace zr {

// The rules of one board: its grid, whether closed boxes change places after each pair found, and how many
// matched boxes win (every box when absent).
struct MemoryRules {
    int columns = 3, rows = 2;
    bool shuffle = false;
    std::optional<int> target;
};

inline constexpr float kBoxGap = 10;
inline constexpr const char* kThumbnailSheet = "Assets/Ziroza/Puzzles/MainMenu/mainmenu.png";

// The memory board: closed boxes hiding puzzle thumbnails, each picture in two boxes. The child opens two;
// a pair stays open with a star burst and a picture sound, two different pictures close again. It says
// when the level is won through `onGameFinished`.
class Memory : public Group {
public:
    Memory(Services& services, MemoryRules rules);

    Signal<> onGameFinished;

    const MemoryRules& rules() const { return rules_; }
    // The box in each slot, null once its box has left the game (shuffle mode).
    const std::vector<MemoryBox*>& boxes() const { return boxes_; }
    const std::vector<Vec2>& slots() const { return slots_; }
    int matched() const { return matched_; }
    MemoryBox* first_open() const { return first_; }
    MemoryBox* second_open() const { return second_; }
    // Boxes matched when the level is won.
    int goal() const;

private:
    void deal();
    void hide_pair();
    void touched(MemoryBox& box);
    void judge();
    void matched_pair(MemoryBox& a, MemoryBox& b);
    void burst_stars(const MemoryBox& box);
    void play_picture_sound();
    void missed_pair(MemoryBox& a, MemoryBox& b);
    void swap_boxes();

    Services& services_;
    MemoryRules rules_;
    Group* inner_ = nullptr;
    std::vector<Vec2> slots_;
    std::vector<MemoryBox*> boxes_;
    MemoryBox* first_ = nullptr;
    MemoryBox* second_ = nullptr;
    int matched_ = 0;
};

}  // namespace zr
