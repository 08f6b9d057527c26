/*
 * Stacks the unplaced pieces in one group, content_, and scrolls by changing that group's y
 * between 0 (top of the column) and H_ minus the column's height (its end). scroll() turns touches
 * into that y and update() moves the handle after it. remove_piece() shortens the column; once it
 * fits the screen, update() centres it and ends scrolling for good. Slots count from 1, so slot s
 * sits at pieces_[s - 1]; the list belongs to the caller and must outlive the tray.
 */
#include "Classes/Jigsaw/PieceMenu.hpp"

#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr::jigsaw {

namespace {
constexpr float kShadowSize = 110;
constexpr float kHandleHeight = 42, kHandleTop = 8;
constexpr Ms kFlickTime = 200ms;  // a release sooner than this after touch-down is a flick
}  // namespace

PieceMenu::PieceMenu(Services& services, std::vector<JigsawPiece*>& pieces, float piece_height,
                     float tray_scale)
    : services_(services), pieces_(pieces), slot_height_(piece_height * tray_scale), H_(services.layout.H)
{
    area_ = &add<RectShape>(kWidth, H_ + 100);
    area_->set_anchor(0, 0);
    // Invisible but hit-testable, the area catches drags that start between the pieces, and it
    // reaches 30 above the screen and 70 below it.
    area_->set_position(0, -30);
    area_->set_visible(false);
    area_->set_hit_testable(true);
    Picture& bg = add<Picture>(services.pictures.picture("Assets/Interface/scroll-base.png"), kWidth, H_);
    bg.set_anchor(0, 0);
    content_ = &add<Group>();
    stripe_ = &add<Picture>(services.pictures.picture("Assets/Interface/slider-bg.png"), 8, H_ - 15);
    stripe_->set_anchor(0, 0);
    stripe_->set_position(96.5f, 8);
    handle_ =
        &add<Picture>(services.pictures.picture("Assets/Interface/scroll-handle.png"), 7, kHandleHeight);
    handle_->set_anchor(0, 0);
    handle_->set_position(96.5f, 0);

    const PictureRef shadow = services.pictures.picture("Assets/Interface/jigsaw-shadow.png");
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        JigsawPiece& piece = *pieces_[i];
        piece.index = static_cast<int>(i) + 1;
        piece.move_to(*content_);
        piece.set_position(kSlotX, slot_y(piece.index));
        piece.oldx = piece.x(), piece.oldy = piece.y();
        piece.shadow = &content_->add<Picture>(shadow, kShadowSize, kShadowSize);
        piece.shadow->set_anchor(0, 0);
        piece.shadow->set_position(0, piece.oldy);
        piece.shadow->set_blend(Blend::multiply);
        piece.shadow->to_back();
    }
    // The last slot's top plus a shadow's height: five slots of 100 give 400 + 110 = 510.
    height_ = pieces_.empty() ? 0 : slot_y(static_cast<int>(pieces_.size())) + kShadowSize;
    area_->to_back();
    area_->on_touch([this](const TouchEvent& e) { return scroll(e); });
    services.engine.frames.add(
        *this, [this](Ms) { update(); }, [this] { return behind(); });
    update();
}

float PieceMenu::content_height() const
{
    return height_;
}

float PieceMenu::handle_y() const
{
    const float h = content_height();
    // The scrolled share of the column times the handle's travel, kept at 8 or more. With H_ 768,
    // a column of 1168 and content_ at -200, the share is 200 / 400 and the handle goes to 0.5 *
    // 719 = 359.5. Both callers compare the height with H_ first, since a column exactly as tall
    // as the screen would divide by zero.
    return std::max(kHandleTop, -content_->y() / (h - H_) * (H_ - kHandleHeight - 7));
}

bool PieceMenu::behind() const
{
    return !settled_ && (content_height() <= H_ || handle_->y() != handle_y());
}

void PieceMenu::update()
{
    if (settled_) return;
    if (content_height() > H_) {
        handle_->set_y(handle_y());
        return;
    }
    const float h = content_height();
    settled_ = true;
    handle_->set_visible(false);
    stripe_->set_visible(false);
    // A flick still running would pull the column away from the centre set next.
    services_.engine.tweens.cancel(*content_);
    content_->set_y((H_ - h) / 2);
}

bool PieceMenu::scroll(const TouchEvent& e)
{
    if (settled_) return true;
    const float low = -(content_height() - H_);
    switch (e.phase) {
    case Phase::began:
        services_.engine.tweens.cancel(*content_);
        hadBegan_ = true;
        down_y_ = e.position.y;
        old_y_ = content_->y();
        down_at_ = services_.engine.tweens.now();
        break;
    case Phase::moved:
        if (hadBegan_ && down_y_) content_->set_y(std::clamp(old_y_ - (*down_y_ - e.position.y), low, 0.0f));
        break;
    case Phase::ended:
    case Phase::cancelled:
        if (hadBegan_ && down_y_ && services_.engine.tweens.now() - down_at_ < kFlickTime) {
            const float d = std::abs(*down_y_ - e.position.y);
            const float direction = e.position.y <= *down_y_ ? 1.0f : -1.0f;
            // A flick travels three times the stroke, in the stroke's direction: touched at 400
            // and released at 360, it aims 120 further up, but not past either end of the column.
            const float target = std::clamp(content_->y() - 3 * d * direction, low, 0.0f);
            flick_ =
                services_.engine.tweens.to(*content_, {.y = target}, {.time = 750ms, .ease = Ease::out_expo});
            hadBegan_ = false;
        }
        break;
    }
    return true;
}

void PieceMenu::putBack(JigsawPiece& piece)
{
    piece.move_to(*content_);
}

void PieceMenu::remove_piece(int slot)
{
    const int n = static_cast<int>(pieces_.size());
    if (slot < 1 || slot > n) return;
    // Later pieces each drop one slot number: removing slot 2 of 5 puts the piece of slot 3 at
    // pieces_[1] with index 2. The removed piece's own node and shadow are not touched here.
    for (int i = slot; i < n; ++i) {
        JigsawPiece& piece = *pieces_[static_cast<std::size_t>(i)];
        pieces_[static_cast<std::size_t>(i - 1)] = &piece;
        piece.index = i;
        piece.oldy = slot_y(i);
        // A held piece is in the piece layer: only its slot moves, not the piece.
        if (piece.parent() == content_) {
            services_.engine.tweens.to(piece, {.y = piece.oldy}, {.time = 500ms, .ease = Ease::out_expo});
        }
        if (piece.shadow) {
            services_.engine.tweens.to(*piece.shadow, {.y = piece.oldy},
                                       {.time = 500ms, .ease = Ease::out_expo});
        }
    }
    if (slot != n) height_ -= slot_height_;
    pieces_.pop_back();
    if (!settled_ && content_height() > H_) {
        // A shorter column may leave the old scroll past its end: at -400 with H_ 768 and a height
        // now 1068, the column glides back to -300.
        const float target = std::clamp(content_->y(), H_ - content_height(), 0.0f);
        services_.engine.tweens.to(*content_, {.y = target}, {.time = 500ms, .ease = Ease::out_expo});
    }
}

void PieceMenu::clean()
{
    for (JigsawPiece* piece : pieces_) piece->remove();
    pieces_.clear();
}

}  // namespace zr::jigsaw
