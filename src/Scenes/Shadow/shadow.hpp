#pragma once

#include "Classes/Shadow/Slide.hpp"
#include "Scenes/activity_scene.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zr {

class SheetButton;
class Blocker;

// The shadow-matching game: the figures of one slide come in one at a time on a tray at the side, and the
// child drags each onto its shadow. Three in place bring the character, a cheer, balloons and a "next"
// button to the following slide.
class ShadowScene : public ActivityScene {
public:
    explicit ShadowScene(Services& services) : ActivityScene(services) {}

    void create(const std::any& params) override;
    void destroy() override;

    enum class Progress { playing, celebrating, done };

    // What the game shows, for tests and the autoplayer.
    Progress progress() const { return progress_; }
    int slide_index() const { return slide_index_; }
    Slide& slide() const { return *slide_; }
    float slide_scale() const { return scale_; }
    const std::vector<std::string>& order() const { return order_; }
    std::size_t position() const { return position_; }
    // The figure on the tray or in the hand; null between figures.
    Picture* piece() const { return piece_; }
    Vec2 piece_target() const { return target_; }
    Picture* panel() const { return panel_; }
    SheetButton* next_button() const { return next_; }
    // The balloons are falling and the screen takes no touches.
    bool touches_blocked() const { return blocker_ != nullptr; }
    // The piece is still being brought in and grows to its size.
    bool piece_ready() const;

    static constexpr const char* kSolvedKey = "SolvedShadowPuzzles";
    static constexpr float kPanelSize = 280;
    static constexpr float kSnap = 30;  // slide units on each axis

private:
    void go_back() override;
    void leaving() override;

    void order_pieces();
    void build_panel();
    void present_piece();
    bool drag(const TouchEvent& e);
    void snap(Vec2 touch);
    void pulse_then(Picture& piece, std::function<void()> then);
    void complete();
    void cheer();
    void release_balloons();
    void show_next();
    void star_burst(Vec2 at);

    struct Rest {
        Vec2 position;
        float scale = 1;
        float panel_x = 0, panel_y = 0, panel_hidden_x = 0;
    };

    Progress progress_ = Progress::playing;
    int slide_index_ = 1;
    std::string slide_name_;
    Slide* slide_ = nullptr;
    float scale_ = 1;
    std::vector<std::string> order_;
    std::size_t position_ = 0;
    Picture* panel_ = nullptr;
    Picture* piece_ = nullptr;
    SlidePiece piece_box_{};
    Vec2 target_{};
    Rest rest_{};
    Vec2 noted_{};
    Blocker* blocker_ = nullptr;
    SheetButton* next_ = nullptr;
    Group* balloons_ = nullptr;
};

// The stored key of a solved slide in the solved record.
std::string solved_slide_key(int index);

}  // namespace zr
