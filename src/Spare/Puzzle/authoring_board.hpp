#pragma once

#include "Classes/Puzzle/piece_table.hpp"
#include "Classes/services.hpp"

#include <utility>

#include <string>
#include <vector>

namespace zr {

class RectShape;

// An authoring copy of the picture-piece board: it lays out one puzzle from its piece table, lets the
// author drag the pieces anywhere (nothing snaps, nothing completes), and a tap on the white square in the
// bottom-right corner prints the table back with each piece's current place as its waiting place.
class AuthoringBoard : public Group {
public:
    static constexpr const char* kPuzzle = "30";
    static constexpr Ms kOpening = 1200ms, kScatter = 750ms;

    // The id is not used: the board always shows the same puzzle.
    AuthoringBoard(Services& services, const std::string& id);

    void showSolution();
    void say_my_name();
    // Ends the input hold of a name being spoken; the owner calls it when it leaves.
    void clean();

    // One row of the board, as built from the table.
    struct Row : Group {
        std::string row_name;
        float end_x = 0, end_y = 0;
        float start_x = 0, start_y = 0;
        std::string start_x_text, start_y_text;  // as the table wrote them
        float markX = 0, markY = 0;
        bool hasBegan = false;
    };
    const std::vector<Row*>& pieces() const { return pieces_; }
    Group& board() const { return *board_; }
    RectShape& corner() const { return *corner_; }
    Group* label() const { return label_; }
    // The table as printed last; empty before the first tap on the corner.
    const std::string& printed() const { return printed_; }
    // The lines for the pieces as they stand now.
    std::string table_text() const;

private:
    Row& add_row(const PieceEntry& entry);
    bool drag(Row& row, const TouchEvent& e);
    void show_label(const std::string& key);

    Services& services_;
    Group* board_ = nullptr;
    Row* solution_ = nullptr;
    Row* shadow_ = nullptr;
    std::vector<Row*> pieces_;
    RectShape* corner_ = nullptr;
    Group* label_ = nullptr;
    bool wobbling_ = false;
    std::string printed_;
    std::vector<std::pair<TimedOverlay*, Watch>> holds_;
};

}  // namespace zr
