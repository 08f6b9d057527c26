#pragma once

#include "Classes/Jigsaw/JigsawPiece.hpp"
#include "Classes/Jigsaw/PieceMenu.hpp"
#include "Classes/Jigsaw/PuzzleImage.hpp"
#include "Classes/services.hpp"

#include <functional>
#include <vector>

namespace zr::jigsaw {

// The parts of a jigsaw board that every board lays out and plays the same way.

// The framed panel the pieces are laid on: the picture shows in its frame and, with the overlay setting,
// as a faint copy over the picture area.
Group& add_board_panel(Services& services, Node& parent, const PictureRef& flat);

// The pieces of a fresh random cut, in reading order, each with its outline on its place (shown with the
// border setting) and its hidden hint; `yoffset` is the panel's distance from the top of the screen.
using PieceTouch = std::function<bool(JigsawPiece&, const TouchEvent&)>;
struct PieceLayers {
    Group& pieces;
    Group& outlines;
};
std::vector<JigsawPiece*> cut_pieces(Services& services, const BoardGeometry& g, const GridSize& size,
                                     const PictureRef& flat, PieceLayers layers, float yoffset,
                                     const PieceTouch& touch);

// Whether a piece lies closer than `reach` to its place on both axes.
bool near_its_place(const JigsawPiece& piece, float reach);

// Stars along the edges of a piece just placed, in `layer`.
void edge_burst(Services& services, Group& layer, const BoardGeometry& g, const JigsawPiece& piece);

// A piece let go away from its place slides back into the tray.
void return_to_tray(Services& services, PieceMenu& tray, const BoardGeometry& g, JigsawPiece& piece);

// The card of the next picture, fading in halfway between `right` and the screen's right edge: the picture
// small in the `frame` picture, with a next button below it. `ready` runs once it is fully shown.
Group& add_next_card(Services& services, Node& parent, const JigsawEntry& entry, const char* frame,
                     float right, std::function<void()> ready);

// A dinosaur's sound, drawn afresh at each call: what the solved picture's figure says when touched.
void play_item_sound(Services& services);

// The solved picture over the board, its top-left corner at `at`: it fades in after a moment while the tray
// slides off to the screen's right edge, and a touch on its figure plays `play_item_sound` and brings it to
// the front. `shown` runs once it is fully in, when the board beneath may go.
FinalImage& bring_in_final_image(Services& services, Node& parent, Animations& animations,
                                 const JigsawEntry& entry, Node& tray, Vec2 at, std::function<void()> shown);

// Help for a held piece, with the hint setting: after a wait its place blinks until the piece is let go.
class HintBlink {
public:
    static constexpr Ms kWait = 2000ms;

    explicit HintBlink(Services& services) : services_(services) {}

    void start(Node& owner, Picture& hint);
    void stop();
    // Drops the reference without touching the screen, for a board whose view has gone.
    void forget() { blinking_ = nullptr; }
    Picture* blinking() const { return blinking_; }

private:
    void blink(Picture& hint);

    Services& services_;
    TweenId wait_;
    Picture* blinking_ = nullptr;
    Watch alive_;
};

}  // namespace zr::jigsaw
