#pragma once

#include <optional>
#include <string>

namespace zr {

// A jigsaw picture as the menu hands it to the board: its name and where its figure sits on the background.
struct JigsawEntry {
    std::string name;
    float x = 0, y = 0;
};

// The record handed to a scene with a change. Each field is read by the scenes that the comment names.
struct SceneParams {
    std::optional<std::string> next_scene;            // the plain transition scene
    std::optional<int> level;                         // the memory game
    std::optional<int> slide_index;                   // the shadow game
    std::optional<std::string> selected_object;       // the puzzle play scene
    std::optional<int> selected_object_index;         // puzzle and jigsaw scenes
    std::optional<int> bobject_index;                 // the puzzle menu, coming back
    std::optional<JigsawEntry> selected_object_data;  // the jigsaw board and its re-entry scene
    std::optional<bool> isFromRewarded;               // the puzzle menu, after a daily spin
};

}  // namespace zr
