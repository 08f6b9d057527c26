#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <string>
#include <vector>

namespace zr::clouds {

class Paper;
class Clouds;

// One piece of the key: where it snaps in, where it returns when let go elsewhere.
struct KeyPiece {
    Picture* picture = nullptr;
    std::string name;
    Vec2 snap;              // in the key group's units
    float oy = 0, scO = 1;  // return y and scale
    bool hasBegan = false;
    bool fading = false;  // offered, and still fading in
    bool placed = false;
};

enum class PuzzleState { unrolling, silhouette, placing, assembling, key_ready, door_reported };

// The key puzzle: a scroll unrolls with the key's silhouette, the seven pieces are offered one at a time
// and dragged onto it; the whole key then waits in the top-right corner to be dragged onto the castle's door.
class Puzzle : public Group {
public:
    Puzzle(Services& services, Clouds& game, const std::string& key_name);

    void getNext();
    void openKey();
    void showHand();
    void hideKey();

    Signal<> puzzleFinished;
    Signal<> onDoorOpened;

    const std::vector<std::string>& order() const { return order_; }
    const std::vector<KeyPiece>& pieces() const { return pieces_; }
    Group& key() const { return *key_; }
    Group& silhouette() const { return *silhouette_; }
    Paper& paper() const { return *paper_; }
    int placed() const { return placed_; }
    PuzzleState state() const { return state_; }
    // The piece offered now, if any.
    const KeyPiece* offered() const;

private:
    bool piece_touched(std::size_t index, const TouchEvent& e);
    void place(KeyPiece& piece);
    void whole();
    bool key_touched(const TouchEvent& e);
    void pulse(Picture& hand);

    Services& services_;
    Clouds& game_;
    std::vector<std::string> order_;
    std::vector<KeyPiece> pieces_;
    Paper* paper_ = nullptr;
    Group* key_ = nullptr;
    Group* silhouette_ = nullptr;
    Picture* hand_ = nullptr;
    int placed_ = 0;
    std::size_t next_ = 0;
    bool draggable_ = false;
    bool door_reported_ = false;
    bool has_started_ = false;
    Vec2 drag_from_{};
    PuzzleState state_ = PuzzleState::unrolling;
};

}  // namespace zr::clouds
