#pragma once

#include "Scenes/activity_scene.hpp"

#include <string>
#include <vector>

namespace zr {

class Slider;

// One thumbnail of the menu: the puzzle it opens and its place in the puzzle list.
class MenuItem : public Group {
public:
    std::string puzzle;
    int index = 0;
    bool taking_touches = true;
};

// The puzzle menu: every puzzle's thumbnail, ten to a page, grey until solved; a tap opens the play scene,
// the gear opens the difficulty chooser.
class PuzzleMenu : public ActivityScene {
public:
    using ActivityScene::ActivityScene;
    void create(const std::any& params) override;
    void destroy() override;

    static constexpr int kPerPage = 10;
    static constexpr float kCell = 118;
    static constexpr float kTapTravel = 5;  // farther than this turns the page instead

    Slider* slider() const { return slider_; }
    const std::vector<MenuItem*>& items() const { return items_; }

protected:
    void leaving() override;
    void go_back() override;

private:
    MenuItem& add_item(Group& page, const std::string& id, int index, bool solved);
    void reveal_last();

    Slider* slider_ = nullptr;
    std::vector<MenuItem*> items_;
    std::vector<Watch> item_alive_;
    Watch slider_alive_;
};

inline constexpr const char* kPuzzleMenu = "Scenes.Puzzle.main-menu";
inline constexpr const char* kPuzzlePlay = "Scenes.Puzzle.scene-puzzle-pieces";
inline constexpr const char* kPuzzleSettings = "Scenes.Puzzle.scene-settings";

}  // namespace zr
