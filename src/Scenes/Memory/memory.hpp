#pragma once

#include "Scenes/activity_scene.hpp"

#include <array>
#include <functional>
#include <optional>

namespace zr {

class Memory;
class SheetButton;

// One row of the levels table: the grid, whether closed boxes change places, and the matched boxes that
// win (one pair stays hidden when that is below the box count).
struct MemoryLevel {
    int columns, rows;
    bool shuffle;
    std::optional<int> target;
};
inline constexpr std::array kMemoryLevels{
    MemoryLevel{3, 2, false, std::nullopt}, MemoryLevel{4, 2, false, 6},
    MemoryLevel{4, 2, false, std::nullopt}, MemoryLevel{4, 3, false, 10},
    MemoryLevel{4, 3, true, std::nullopt},
};

inline constexpr const char* kMemoryScene = "Scenes.Memory.memory";

// The memory game: a board of one level, the celebration when it is won, and the button to the next.
class MemoryScene : public ActivityScene {
public:
    explicit MemoryScene(Services& services) : ActivityScene(services) {}

    void create(const std::any& params) override;

    int level() const { return level_; }
    Memory* board() const { return board_; }
    // The next-level button once the celebration shows it.
    SheetButton* next_button() const { return next_; }

    // The level a `level` parameter asks for: 1 when absent or below the table, the last row above it.
    static int level_for(std::optional<int> asked);

protected:
    void leaving() override;
    void go_back() override;

private:
    void lay_out_board();
    void add_back_button();
    void block_for(Ms time, std::function<void()> then);
    void celebrate();
    void cheer();
    void release_balloons();
    void show_next_button();

    int level_ = 1;
    Memory* board_ = nullptr;
    SheetButton* next_ = nullptr;
    Watch balloons_;
    Node* balloon_group_ = nullptr;
};

}  // namespace zr
