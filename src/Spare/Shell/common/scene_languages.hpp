#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/text.hpp"
#include "platform/scene/scene.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zr::spare {

inline constexpr const char* kOldLanguagesScene = "common.scene-languages";
// The scene this picker returns to when its opener names none; the home screen answers it.
inline constexpr const char* kMainMenu = "scene-main-menu";

// What an opener may hand this picker: the scene to go back to.
struct OldLanguagesParams {
    std::optional<std::string> coming_from;
};

// The earlier language picker: the languages as plain rows in two columns of five and more, a check mark by
// the current one, and a close button in the bottom-left corner. A choice saves the language, reloads the
// word list and slides up to the scene it came from; the back key slides down to the main menu.
class OldLanguagesScene : public Scene {
public:
    explicit OldLanguagesScene(Services& services) : services_(services) {}

    void create(const std::any& params) override;
    void enter(const std::any& params) override;
    void exit() override;
    void destroy() override;

    const std::string& return_scene() const { return return_scene_; }
    const std::vector<Text*>& rows() const { return rows_; }
    Picture* check() const { return check_; }
    Picture* close_button() const { return close_; }

    // How a list of rows is laid out on a screen of a given size.
    struct Grid {
        std::size_t rows = 5;  // to a column
        float pitch = 45;      // from one row to the next
    };
    // Up to ten languages, five to the first column and the rest to the second, 45 apart. A longer list
    // would run off the bottom of the screen that way, so it is spread over as many columns as fit across
    // the screen, drawn closer where it would still be too tall.
    static Grid grid(std::size_t count, float width, float height);
    // Where row k stands in the list.
    static Vec2 row_position(std::size_t k, const Grid& grid);

private:
    void leave(const std::string& scene, Effect effect);

    Services& services_;
    std::string return_scene_;
    std::vector<Text*> rows_;
    Picture* check_ = nullptr;
    Picture* close_ = nullptr;
    bool leaving_ = false;
};

}  // namespace zr::spare
