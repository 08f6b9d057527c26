#pragma once

#include "Classes/Common/MiniGame.hpp"
#include "Classes/services.hpp"

#include <optional>
#include <vector>

namespace zr::common {
class ProgressIndicator;
}

namespace zr::music {

class Keyboard;
class Ponny;
class PonnyStage;
struct Profile;

enum class MusicPhase {
    entering,   // the keyboard, stage and pony come in
    tune,       // the pony hops the tune; keys take no touch
    listening,  // the child plays the tune back
    wrong,      // a wrong key: the pony is sad, then the tune comes again
    cheer,      // a tune was played back whole
    won,        // the fifth tune is done: the end comes and no key is taken
};

// A memory game for short tunes. The pony hops the tune over nine coloured keys; the child presses the
// same keys in the same order. Five levels of two to six notes; a wrong key plays the tune again. After
// the fifth the game reports three stars without a wrong key, two with one and one with more.
class Game : public MiniGame {
public:
    // The blocking waits are timed overlays from `wait` when given (they end with the scene), else the
    // app's own.
    explicit Game(Services& services, OverlayWait wait = {});

    // Hold and release every tween of the app; clean cancels them all. The blocking waits run on.
    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void clean() override;

    static int stars_for(int wrong_presses);

    MusicPhase phase() const { return phase_; }
    int level() const { return level_; }
    int note_set() const { return note_set_; }
    int wrong_presses() const { return wrong_; }
    bool input_open() const { return input_open_; }
    // The keys of the current tune, in order.
    std::vector<int> tune() const;
    const std::vector<int>& input() const { return input_; }
    Keyboard& keyboard() const { return *keyboard_; }
    Ponny& pony() const { return *pony_; }
    PonnyStage& stage() const { return *stage_; }
    common::ProgressIndicator& progress() const { return *progress_; }

private:
    void start();
    void setLevelData();
    void playSong();
    void playNote();
    void ponnyMove(float x, float y, const std::string& colour, bool last);
    void listen();
    bool key_touched(int index, const TouchEvent& event);
    void judge(int index);
    void level_complete();
    void finish();
    void wait(Ms time, std::function<void()> then);

    Services& services_;
    OverlayWait wait_;
    const Profile& profile_;
    float W_, H_;
    int note_set_ = 1;
    std::vector<int> key_order_{1, 2, 3, 4, 5, 6, 7, 8, 9};  // reshuffled at every level; a tune is its head
    std::vector<int> input_;
    int level_ = 1;
    int notes_ = 0;
    int cursor_ = 1;
    bool input_open_ = false;
    bool level_complete_ = false;
    bool key_touched_ = false;
    std::optional<int> held_;  // the key pressed and not yet released
    int wrong_ = 0;
    bool paused_ = false;
    MusicPhase phase_ = MusicPhase::entering;
    float start_x_ = 0, start_y_ = 0, keyboard_y_ = 0;
    PonnyStage* stage_ = nullptr;
    Ponny* pony_ = nullptr;
    Keyboard* keyboard_ = nullptr;
    common::ProgressIndicator* progress_ = nullptr;
};

}  // namespace zr::music
