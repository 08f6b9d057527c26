#pragma once

#include "Scenes/activity_scene.hpp"
#include "Spare/Puzzle/puzzle_level.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zr {

namespace fx {
class StarBurst;
class BalloonShower;
}  // namespace fx
class SheetButton;

// One piece of the old board: its picture, its places and the drag under way.
class OldPuzzlePiece : public Group {
public:
    old_puzzle::Point start, target;
    float markX = 0, markY = 0;
    bool hasBegan = false;
    bool placed = false;
    Picture* shadow = nullptr;  // the drop shadow of the easy board
    Picture* cover = nullptr;   // the colour cover of the hard board
};

// The puzzle the old board showed last in this run, for an entry without parameters. It starts on the one
// puzzle the shipped database holds a layout for, at the head of the list. One per app, shared by every
// creation of the scene.
struct OldPuzzleLastShown {
    std::string puzzle = "05";
    int position = 1;
};

// The older picture-piece puzzle: its whole board is a layout read from the puzzle database rather than a
// piece table. Pieces scatter from their places, the child drags each back, and the last one starts the
// celebration. Back leads to the puzzle menu, the next arrow on to the live puzzle scene.
class OldPuzzleScene : public ActivityScene {
public:
    static constexpr float kBoardWidth = 480;
    static constexpr float kEasySnap = 10, kHardSnap = 5;
    static constexpr float kEasyReturn = 15, kHardReturn = 5;
    static constexpr Ms kOpening = 1000ms, kScatter = 750ms;

    OldPuzzleScene(Services& services, std::shared_ptr<OldPuzzleLastShown> last);
    ~OldPuzzleScene() override;
    void create(const std::any& params) override;

    const std::vector<OldPuzzlePiece*>& pieces() const { return pieces_; }
    int remaining() const { return remaining_; }
    bool complete() const { return complete_; }
    bool hard() const { return hard_; }
    Group* board() const { return board_; }
    SheetButton* next_button() const { return next_; }
    const std::string& puzzle() const { return puzzle_; }
    int position() const { return position_; }
    // What went wrong reading the layout, empty when the board was built.
    const std::string& problem() const { return problem_; }

protected:
    void go_back() override;
    void leaving() override;

private:
    bool build(const old_puzzle::PuzzleLayout& layout);
    void open_board();
    bool drag(OldPuzzlePiece& piece, const TouchEvent& e);
    void snap(OldPuzzlePiece& piece, Vec2 touch);
    void burst(Vec2 at);
    void celebrate();
    void cheer();
    void balloons();
    void speak_name();
    void wobble();
    void show_label(const std::string& key);
    void finish();
    void show_hint();
    void go_next();

    std::shared_ptr<OldPuzzleLastShown> last_;
    std::string puzzle_;
    int position_ = 1;
    bool hard_ = false;
    bool complete_ = false;
    bool replaying_ = false;
    bool wobbling_ = false;
    Colour colour_{1, 1, 1, 1};
    std::string problem_;
    Group* board_ = nullptr;
    Node* shadow_ = nullptr;
    Group* label_ = nullptr;
    SheetButton* next_ = nullptr;
    std::vector<OldPuzzlePiece*> pieces_;
    int remaining_ = 0;
    std::unique_ptr<fx::StarBurst> stars_;
    std::unique_ptr<fx::BalloonShower> shower_;
    Group* balloons_ = nullptr;
    Watch balloons_alive_;
};

}  // namespace zr
