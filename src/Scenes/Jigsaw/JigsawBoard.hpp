#pragma once

#include "Classes/Jigsaw/Animations.hpp"
#include "Classes/Jigsaw/BoardParts.hpp"
#include "Classes/Jigsaw/Cut.hpp"
#include "Classes/Jigsaw/Fx.hpp"
#include "Classes/Jigsaw/PieceMenu.hpp"
#include "Classes/Jigsaw/PuzzleImage.hpp"
#include "Scenes/activity_scene.hpp"

#include <memory>
#include <vector>

namespace zr {
class SheetButton;
}

namespace zr::jigsaw {

inline constexpr const char* kBoardScene = "Scenes.Jigsaw.jigsaw";
inline constexpr const char* kMenuScene = "Scenes.Jigsaw.main-menu";
inline constexpr const char* kReentryScene = "Scenes.Jigsaw.transition-helper";

// Where a jigsaw is played: the chosen picture cut into the chosen grid, a framed board with an optional
// faint copy of the picture and outlines of the places, and the pieces in a tray at the right edge. A piece
// dropped near its place snaps there; the last one starts the celebration and the card of the next picture.
class JigsawBoard : public ActivityScene {
public:
    explicit JigsawBoard(Services& services);
    ~JigsawBoard() override;

    void create(const std::any& params) override;
    void destroy() override;

    enum class Phase { playing, celebrating };

    // What a player by touch may read.
    Phase phase() const { return phase_; }
    const BoardGeometry& geometry() const { return g_; }
    const std::vector<JigsawPiece*>& tray_pieces() const { return pieces_; }
    const PieceMenu& tray() const { return *tray_; }
    Group& piece_layer() const { return *piece_layer_; }
    int remaining() const { return remaining_; }
    const JigsawEntry& entry() const { return entry_; }
    int index() const { return index_; }
    // The next-picture card, once it is shown.
    Group* next_card() const { return card_; }
    bool card_ready() const { return card_ready_; }
    Ms build_time() const { return build_time_; }

protected:
    void entered(const std::any& params) override;
    void leaving() override;
    void go_back() override;
    bool resets_back_stack() const override { return false; }

private:
    bool touch_piece(JigsawPiece& piece, const TouchEvent& e);
    void place(JigsawPiece& piece);

    // The completion sequence.
    void complete();
    void cheer();
    void hold_back_key();
    void release_back_key();
    void mark_solved();
    void show_final_image();
    void remove_board();
    void show_label();
    void show_next_card();
    void show_hand_hint();

    Phase phase_ = Phase::playing;
    JigsawEntry entry_;
    int index_ = 1;
    GridSize size_;
    BoardGeometry g_{};
    float loffsetx_ = 0, yoffset_ = 0;
    PictureRef flat_;
    std::unique_ptr<Animations> animations_;
    std::vector<JigsawPiece*> pieces_;  // the tray's list: the pieces not yet placed
    std::vector<JigsawPiece*> all_pieces_;
    int remaining_ = 0;
    Group* panel_ = nullptr;
    PieceMenu* tray_ = nullptr;
    Group* piece_layer_ = nullptr;
    Group* outline_layer_ = nullptr;
    Fx* fx_ = nullptr;
    HintBlink hint_{services_};
    FinalImage* final_ = nullptr;
    Group* label_ = nullptr;
    Group* card_ = nullptr;
    bool card_ready_ = false;
    bool on_screen_ = false;  // from enter to exit: a return to the app then goes back to the menu
    Ms build_time_{};
};

}  // namespace zr::jigsaw
