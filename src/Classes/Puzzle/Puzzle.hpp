#pragma once

#include "Classes/Fx/emitter.hpp"
#include "Classes/Puzzle/piece_table.hpp"
#include "Classes/services.hpp"
#include "platform/anim/tweens.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace zr {

class Animal;

// The easy board shows each piece's picture; the hard board shows every piece as a wooden form in one
// colour, and the silhouette beneath in black.
enum class BoardForm { easy, hard };

enum class BoardPhase { intro, play, complete };

// One piece: where it belongs, where it waits, and the drag under way.
class PuzzlePiece : public Group {
public:
    float end_x = 0, end_y = 0;
    float start_x = 0, start_y = 0;
    float markX = 0, markY = 0;
    bool hasBegan = false;
    bool placed = false;
    bool accepting = false;  // from the end of the intro until it snaps
    Picture* image = nullptr;
    Picture* shadow = nullptr;
    TweenId transition;
};

// The playing field of the picture-piece puzzle: the picture breaks into pieces, the child drags each onto
// the silhouette, and the board says when the last is in place. Everything lies in a layer of the 2048 x
// 1536 design space, scaled to the screen's height and centred across it.
class Puzzle : public Group {
public:
    static constexpr float kSnapDistance = 40;
    static constexpr Ms kIntroHold = 1200ms;
    static constexpr Ms kBreakTime = 750ms;

    // Builds the board of puzzle `id` and starts its intro. A missing table gives an empty board.
    Puzzle(Services& services, std::string id, BoardForm form);

    // Brings the finished picture to the front and fades the pieces and silhouette away under it.
    void showSolution();
    // Plays one of the picture sounds and makes the picture move, with input held for 1.5 s.
    void say_my_name();
    void clean();

    Signal<> onPuzzleComplete;

    const std::string& id() const { return id_; }
    BoardForm form() const { return form_; }
    BoardPhase phase() const { return phase_; }
    Group& layer() const { return *layer_; }
    const std::vector<PuzzlePiece*>& pieces() const { return pieces_; }
    int remaining() const { return remaining_; }
    Group* solution() const { return solution_; }
    // The colour of the hard board's pieces.
    Colour colour() const { return colour_; }

private:
    void build_solution(const PieceEntry& entry);
    void build_silhouette(const PieceEntry& entry);
    void build_piece(const PieceEntry& entry);
    void add_wood(PuzzlePiece& piece);
    void rebuild_wood();
    void fit_to_screen();
    void intro();
    bool drag(PuzzlePiece& piece, const TouchEvent& e);
    void release(PuzzlePiece& piece);
    void snap(PuzzlePiece& piece, Vec2 touch);
    void burst(Vec2 at);
    void animate_picture();

    Services& services_;
    std::string id_;
    BoardForm form_;
    BoardPhase phase_ = BoardPhase::intro;
    Group* layer_ = nullptr;
    Group* solution_ = nullptr;
    Picture* still_ = nullptr;
    Animal* animated_ = nullptr;
    Group* silhouette_ = nullptr;
    std::vector<PuzzlePiece*> pieces_;
    int remaining_ = 0;
    Colour colour_{1, 1, 1, 1};
    bool pulsing_ = false;
    bool hears_resume_ = false;  // the hard board redraws its wooden forms when the app comes back
    std::vector<std::pair<TimedOverlay*, Watch>> holds_;
    std::unique_ptr<fx::StarBurst> stars_;
};

// The finished picture fades in on top of a board; what lay there (the pieces, the silhouette) fades out
// after it.
void fade_in_solution(Tweens& tweens, Node& solution, const std::vector<Node*>& board);

}  // namespace zr
