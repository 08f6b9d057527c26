#pragma once

#include "Classes/Jigsaw/Animations.hpp"
#include "Classes/Jigsaw/BoardParts.hpp"
#include "Classes/Jigsaw/Cut.hpp"
#include "Classes/Jigsaw/Fx.hpp"
#include "Classes/Jigsaw/JigsawPiece.hpp"
#include "Classes/Jigsaw/PieceMenu.hpp"
#include "Classes/Jigsaw/PuzzleImage.hpp"
#include "Scenes/activity_scene.hpp"

#include <memory>
#include <vector>

namespace zr::jigsaw {

// The earlier jigsaw board. It plays as the live board does (the same cut, pieces, tray and finished
// picture), but a held piece stays right under the finger, the reward character comes out before the
// cheer, touches rest for ten seconds of celebration, and the next card shows without a label or hand.
class OldJigsawScene : public ActivityScene {
public:
    static constexpr float kSnapReach = 25;
    static constexpr Ms kHintWait = HintBlink::kWait;
    static constexpr Ms kRewardAfter = 1000ms;
    static constexpr Ms kBalloonsAt = 1500ms, kFinishAt = 6000ms, kQuietFor = 10000ms;

    explicit OldJigsawScene(Services& services);
    ~OldJigsawScene() override;
    void create(const std::any& params) override;
    void destroy() override;

    enum class Stage { playing, reward, celebrating, finished };
    Stage stage() const { return stage_; }
    const BoardGeometry& geometry() const { return g_; }
    const std::vector<JigsawPiece*>& pieces() const { return all_; }
    Group& piece_layer() const { return *piece_layer_; }
    const PieceMenu& tray() const { return *tray_; }
    int remaining() const { return remaining_; }
    Group* next_card() const { return card_; }
    bool card_ready() const { return card_ready_; }
    const JigsawEntry& entry() const { return entry_; }
    Picture* blinking() const { return hint_.blinking(); }

protected:
    void entered(const std::any& params) override;
    void leaving() override;
    void go_back() override;
    bool resets_back_stack() const override { return false; }

private:
    bool touch_piece(JigsawPiece& piece, const TouchEvent& e);
    void place(JigsawPiece& piece);
    void reward();
    void celebrate();
    void cheer();
    void finish();
    void remove_board();
    void show_next_card();

    Stage stage_ = Stage::playing;
    JigsawEntry entry_;
    int index_ = 1;
    GridSize size_;
    BoardGeometry g_{};
    float loffsetx_ = 0, yoffset_ = 0;
    PictureRef flat_;
    std::unique_ptr<Animations> animations_;
    std::vector<JigsawPiece*> tray_list_, all_;
    int remaining_ = 0;
    Group* panel_ = nullptr;
    PieceMenu* tray_ = nullptr;
    Group* piece_layer_ = nullptr;
    Group* guides_ = nullptr;
    Fx* fx_ = nullptr;
    HintBlink hint_{services_};
    FinalImage* final_ = nullptr;
    Group* card_ = nullptr;
    bool card_ready_ = false;
    bool on_screen_ = false;
};

}  // namespace zr::jigsaw
