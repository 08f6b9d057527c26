#pragma once

#include "Scenes/activity_scene.hpp"
#include "Spare/Puzzle/puzzle_level.hpp"

#include <string>
#include <vector>

namespace zr {

class RectShape;

// An authoring tool: it shows one puzzle level (its XML document) as a board whose pieces scatter to their
// start points; the author drags pieces anywhere, and the square in the top-left corner stores the board
// as a layout in the puzzle database, each piece's start taken from where it stands then.
class OldConverterScene : public ActivityScene {
public:
    static constexpr const char* kPuzzle = "05";
    static constexpr Ms kOpening = 1000ms, kScatter = 750ms;

    explicit OldConverterScene(Services& services);
    void create(const std::any& params) override;

    // A piece or another element of the level on the board.
    struct Item {
        Node* node = nullptr;
        const old_puzzle::LevelElement* element = nullptr;
    };
    const std::vector<Item>& pieces() const { return pieces_; }
    const std::vector<Item>& others() const { return others_; }
    RectShape* convert_button() const { return convert_; }
    const std::optional<old_puzzle::PuzzleLevel>& level() const { return level_; }
    const std::string& problem() const { return problem_; }
    // Stores the layout of the board as it stands; false when it could not be written.
    bool convert();
    // What the last conversion stored.
    const std::string& stored() const { return stored_; }

protected:
    void go_back() override;
    void leaving() override;

private:
    void build();
    Node& add_element(const old_puzzle::LevelElement& element);
    Node& add_shadow(const PictureRef& picture);
    Node& add_piece(const PictureRef& picture);
    bool drag(Node& piece, const TouchEvent& e);

    int position_ = 1;
    std::optional<old_puzzle::PuzzleLevel> level_;
    std::string problem_;
    std::string stored_;
    Group* board_ = nullptr;
    RectShape* convert_ = nullptr;
    std::vector<Item> pieces_, others_;
    Vec2 mark_{};
    bool dragging_ = false;
};

// The old difficulty screen: the live difficulty chooser, with a small close button back to the menu.
class OldDifficultyScene : public ActivityScene {
public:
    using ActivityScene::ActivityScene;
    void create(const std::any& params) override;

protected:
    void entered(const std::any& params) override;
    void go_back() override;

private:
    bool leaving_ = false;
};

}  // namespace zr
