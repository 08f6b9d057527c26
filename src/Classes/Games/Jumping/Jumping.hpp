#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

namespace zr::jumping {

class Background;
class ProgressIndicator;
class Pony;
class Stage;
class Lives;
class Platform;

inline constexpr Ms kJumpTime = 650ms;
inline constexpr float kRowLength = 10000;

enum class JumpKind { one_step, two_steps };

// A jump button: its picture, and an unseen area round it that takes touches too.
class JumpButton : public Group {
public:
    JumpButton(Services& services, const char* frame, float reach_left);
    Picture& face() const { return *face_; }
    Node& reach() const { return *reach_; }

private:
    Picture* face_ = nullptr;
    Node* reach_ = nullptr;
};

// The unicorn hops along a row of platforms in the sky: one step or two at a tap. A step onto a gap costs a
// life and balloons lift her back; the finish ends the game with a star for every life left, the third fall
// with none.
class Jumping : public MiniGame {
public:
    // The wait before the end is a timed overlay: from `wait` when given, else the app's own.
    explicit Jumping(Services& services, OverlayWait wait = {});

    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    bool finished() const { return finished_; }
    bool input() const { return input_; }
    Stage& stage() const { return *stage_; }
    Pony& pony() const { return *pony_; }
    Lives& lives() const { return *lives_; }
    ProgressIndicator& bar() const { return *bar_; }
    Background& background() const { return *background_; }
    JumpButton& button(JumpKind kind) const { return kind == JumpKind::one_step ? *one_step_ : *two_steps_; }

private:
    void place_buttons();
    void jump(JumpKind kind);
    void landed();
    void finish();
    void fall();
    void rescue();
    void back_onto_row(float x, float y);
    void celebrate();

    Services& services_;
    OverlayWait wait_;
    bool finished_ = false;
    bool input_ = true;
    bool paused_ = false;
    Background* background_ = nullptr;
    ProgressIndicator* bar_ = nullptr;
    Pony* pony_ = nullptr;
    Stage* stage_ = nullptr;
    Lives* lives_ = nullptr;
    JumpButton* one_step_ = nullptr;
    JumpButton* two_steps_ = nullptr;
    TimedOverlay* end_wait_ = nullptr;
    Watch end_wait_alive_;
};

}  // namespace zr::jumping
