#pragma once

#include "Classes/Jigsaw/JigsawPiece.hpp"
#include "Classes/services.hpp"
#include "platform/display/shape.hpp"

#include <vector>

namespace zr::jigsaw {

// The tray at the right edge of the board: a column of the pieces not yet placed, small and on soft
// shadows. A drag scrolls it and a quick stroke flicks it; a scroll handle shows where it is while the column
// is taller than the screen. The board shares the piece list with it.
class PieceMenu : public Group {
public:
    static constexpr float kWidth = 148;
    static constexpr float kSlotX = 15;

    PieceMenu(Services& services, std::vector<JigsawPiece*>& pieces, float piece_height, float tray_scale);

    // Takes a dropped piece back into the column, on top; the caller has put it in the content's units.
    void putBack(JigsawPiece& piece);
    // Drops the piece of a slot (from 1) and closes the gap.
    void remove_piece(int slot);
    // Forgets every piece still in the list, removing it from the screen.
    void clean();

    Group& content() const { return *content_; }
    float slot_y(int slot) const { return slot_height_ * static_cast<float>(slot - 1); }
    bool scrolls() const { return !settled_; }

private:
    bool scroll(const TouchEvent& e);
    void update();
    // Where the handle shows the column's scroll, and whether it (or the settling) is not there yet.
    float handle_y() const;
    bool behind() const;
    float content_height() const;

    Services& services_;
    std::vector<JigsawPiece*>& pieces_;
    float slot_height_;
    float H_;
    Group* content_ = nullptr;
    Picture* stripe_ = nullptr;
    Picture* handle_ = nullptr;
    RectShape* area_ = nullptr;
    bool settled_ = false;  // once the column fits the screen it stays centred, without a handle
    float height_ = 0;      // the column's height as the tray counts it
    bool hadBegan_ = false;
    std::optional<float> down_y_;
    float old_y_ = 0;
    Ms down_at_{};
    TweenId flick_;
};

}  // namespace zr::jigsaw
