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
// the current one, and a close button hanging from the bottom edge. A choice saves the language, reloads the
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

    // Where row k of the list stands: five to the first column, the rest to the second.
    static Vec2 row_position(std::size_t k);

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
