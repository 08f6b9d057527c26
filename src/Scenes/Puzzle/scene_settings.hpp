#pragma once

#include "Scenes/activity_scene.hpp"

namespace zr {

class DifficultyChooser;

// The difficulty chooser on its own screen, with a close button back to where it was opened from.
class PuzzleSettings : public ActivityScene {
public:
    using ActivityScene::ActivityScene;
    void create(const std::any& params) override;

    DifficultyChooser* chooser() const { return chooser_; }

protected:
    void go_back() override;

private:
    DifficultyChooser* chooser_ = nullptr;
};

}  // namespace zr
