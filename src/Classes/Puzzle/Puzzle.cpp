/*
 * Builds a puzzle board from a table of entries and runs it from the intro through dragging to the
 * finished picture. Entries become the solution, the silhouette or loose pieces, all children of
 * one scaled layer and kept here as plain pointers. After the intro hold, the pieces fly to their
 * waiting places and accept touches; drag then leads either to snap or to release. Each snap
 * lowers remaining_, and the one that reaches zero sets the phase and emits onPuzzleComplete. The
 * screen that owns the board calls showSolution, say_my_name and clean from outside.
 */
#include "Classes/Puzzle/Puzzle.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Animal.hpp"
#include "Classes/utils.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr {
namespace {

constexpr float kBoardDrop = 30;  // the layer sits this far below the screen's top
constexpr float kEasyReturn = 15, kHardReturn = 5;
constexpr Ms kSpringBack = 750ms;
constexpr Ms kFade = 250ms;
constexpr Ms kNameHold = 1500ms;
constexpr Ms kNameDelay = 500ms;
constexpr Ms kPulse = 200ms;
constexpr int kPictureSounds = 18;
constexpr Colour kSilhouetteDark{60 / 255.0f, 40 / 255.0f, 20 / 255.0f, 1};
constexpr Colour kSilhouetteGlow{140 / 255.0f, 123 / 255.0f, 99 / 255.0f, 1};
constexpr int kBurstTicks = 10, kStarsPerTick = 3;
constexpr Ms kBurstTick = 10ms;
const fx::EmitterOptions& kSnapStars = fx::kStarPictureBurst;

}  // namespace

Puzzle::Puzzle(Services& services, std::string id, BoardForm form)
    : services_(services), id_(std::move(id)), form_(form),
      stars_(std::make_unique<fx::StarBurst>(services, kSnapStars))
{
    stars_->setColor(fx::kRandomTint);
    layer_ = &add<Group>();
    auto& extent = layer_->add<RectShape>(kDesignWidth, kDesignHeight);
    extent.set_anchor(0, 0);
    extent.set_position(0, 0);
    extent.set_alpha(0);
    // The colour must be chosen before the table is read, because add_wood tints each piece with
    // it as the piece is built.
    if (form_ == BoardForm::hard) {
        const auto choice = static_cast<std::size_t>(services_.engine.random.between(0, colors.size() - 1));
        colour_ = Utils::hex2rgb(colors[choice]);
    }
    // Without a table no piece exists, so snap is not reached and onPuzzleComplete does not fire.
    if (const PieceTable* table = piece_table(services_.resources, id_)) {
        for (const PieceEntry& entry : table->entries) {
            if (entry.name == "Solution")
                build_solution(entry);
            else if (entry.name == "Shadow")
                build_silhouette(entry);
            else
                build_piece(entry);
        }
    }
    // Counted once all entries are built; snap counts down from here.
    remaining_ = static_cast<int>(pieces_.size());
    if (form_ == BoardForm::hard && !services_.device.isApple) {
        hears_resume_ = true;
        services_.engine.keys.events.connect(*this, [this](SystemEvent e) {
            if (e == SystemEvent::resume && hears_resume_) rebuild_wood();
        });
    }
    intro();
    fit_to_screen();
}

// Prefers the animated figure when its skeleton file exists and falls back to a still picture.
// Either way the group sits at the centre of the entry's rectangle, so x = 100 and w = 200 give
// 200; the animation adds its own offset to that.
void Puzzle::build_solution(const PieceEntry& entry)
{
    Group& group = layer_->add<Group>();
    group.name = "solution";
    const std::string json = Animal::folder_of(id_) + "/" + id_ + ".json";
    const AnimationPlacement& at = themeConf().animation(id_);
    if (services_.resources.exists(json)) {
        animated_ = &group.add<Animal>(SkeletonServices::of(services_), id_, entry.w, entry.h, at.s);
        animated_->prepareAnimation();
        group.set_position(entry.x + entry.w / 2 + at.x, entry.y + entry.h / 2 + at.y);
    } else {
        still_ =
            &group.add<Picture>(services_.pictures.picture(entry_picture(id_, entry.name)), entry.w, entry.h);
        still_->set_anchor(0.5f, 0.5f);
        still_->set_position(0, 0);
        group.set_position(entry.x + entry.w / 2, entry.y + entry.h / 2);
    }
    // Stays hidden until intro shows it on the easy board or fade_in_solution brings it in at the
    // end.
    group.set_visible(false);
    solution_ = &group;
}

// Draws the shadow picture three times in one group: a dark base, a blurred glow shifted by 2, and
// a top copy whose tint depends on the board's form. The helper returns the picture so that the
// glow alone can be given the blur.
void Puzzle::build_silhouette(const PieceEntry& entry)
{
    Group& group = layer_->add<Group>();
    group.name = "silhouette";
    group.set_position(entry.x, entry.y);
    group.set_alpha(0.6f);
    const PictureRef shadow = services_.pictures.picture(entry_picture(id_, entry.name));
    const auto copy = [&](float dx, float dy, Colour tint, Blend blend, float alpha) -> Picture& {
        Picture& p = group.add<Picture>(shadow, entry.w, entry.h);
        p.set_anchor(0, 0);
        p.set_position(dx, dy);
        p.set_tint(tint);
        p.set_blend(blend);
        p.set_alpha(alpha);
        return p;
    };
    copy(0, 0, kSilhouetteDark, Blend::multiply, 0.9f);
    copy(2, 2, kSilhouetteGlow, Blend::add, 1)
        .set_effect(gfx::Blur{.horizontal = 10, .vertical = 10, .sigma = 140});
    copy(0, 0, form_ == BoardForm::hard ? Colour{0, 0, 0, 1} : Colour{1, 1, 1, 1}, Blend::multiply, 1);
    silhouette_ = &group;
}

void Puzzle::build_piece(const PieceEntry& entry)
{
    PuzzlePiece& piece = layer_->add<PuzzlePiece>();
    piece.name = entry.name;
    piece.end_x = entry.x, piece.end_y = entry.y;
    piece.start_x = entry.start_x(), piece.start_y = entry.start_y();
    // The piece begins at its end position, so the pieces together form the whole picture until
    // intro sends them to their starts.
    piece.set_position(entry.x, entry.y);
    const std::string path = entry_picture(id_, entry.name);
    const PictureRef picture = services_.pictures.picture(path);
    piece.shadow = &piece.add<Picture>(picture, entry.w, entry.h);
    piece.shadow->set_anchor(0, 0);
    piece.shadow->set_position(5, 6);
    piece.shadow->set_tint(0, 0, 0);
    piece.shadow->set_blend(Blend::multiply);
    piece.shadow->set_alpha(0.2f);
    if (form_ == BoardForm::hard) {
        add_wood(piece);
    } else {
        piece.image = &piece.add<Picture>(picture, entry.w, entry.h);
        piece.image->set_anchor(0, 0);
        piece.image->set_position(0, 0);
    }
    // The handler keeps a reference to the piece, which the layer holds and which is not removed
    // when it snaps.
    piece.on_touch([this, &piece](const TouchEvent& e) { return drag(piece, e); });
    pieces_.push_back(&piece);
}

// The wooden form of a hard piece, in the board's colour, just above its drop shadow. The wood's light lies
// untinted over it, so that its grain and edge still show when the colour is nearly black.
void Puzzle::add_wood(PuzzlePiece& piece)
{
    const std::string wood = puzzle_folder(id_) + "/" + piece.name + "-wood";
    // Placing the wood by the shadow's index gives a rebuilt form the same depth as the first one.
    const std::size_t above_shadow = piece.shadow->index_in_parent() + 1;
    // The size comes from the shadow, because the table entry is no longer at hand when
    // rebuild_wood calls this.
    const float w = piece.shadow->width(), h = piece.shadow->height();
    piece.image = &piece.add_at<Picture>(above_shadow, services_.pictures.picture(wood + ".png"), w, h);
    piece.image->set_tint(colour_);
    piece.image->set_anchor(0, 0);
    piece.image->set_position(0, 0);
    // A child of the wooden picture, so removing that picture in rebuild_wood takes the light away
    // with it.
    Picture& light = piece.image->add<Picture>(services_.pictures.picture(wood + "-light.png"), w, h);
    light.name = "wood-light";
    light.set_anchor(0, 0);
}

// A device that drops its textures while away gets every unplaced and placed form drawn again; a finished
// board keeps its picture.
void Puzzle::rebuild_wood()
{
    if (phase_ == BoardPhase::complete) return;
    for (PuzzlePiece* piece : pieces_) {
        // The old picture must go first, since add_wood overwrites the pointer to it.
        piece->image->remove();
        add_wood(*piece);
    }
}

void Puzzle::fit_to_screen()
{
    // Height alone sets the scale: a screen 1366 by 768 gives 0.5, and the layer's x becomes (1366
    // - 1024) / 2 = 171. On a screen narrower than the scaled layer x turns negative, and both
    // sides are cut equally.
    const float k = services_.layout.H / kDesignHeight;
    layer_->set_scale(k);
    layer_->set_position((services_.layout.W - kDesignWidth * k) / 2, kBoardDrop);
}

// The easy board first shows the finished picture with its pieces hidden, while the hard board
// shows the assembled wooden pieces. After the hold, both hide the solution and let the pieces fly
// apart.
void Puzzle::intro()
{
    const bool easy = form_ == BoardForm::easy;
    if (solution_) {
        solution_->set_visible(easy);
        solution_->to_front();
    }
    for (PuzzlePiece* piece : pieces_) piece->set_visible(!easy);
    services_.engine.tweens.wait(*this, kIntroHold, [this] {
        services_.sound_controls.play_effect("break");
        if (solution_) solution_->set_visible(false);
        phase_ = BoardPhase::play;
        for (PuzzlePiece* piece : pieces_) {
            piece->set_visible(true);
            // Touches are accepted from the start of the flight, so a piece can be caught in the
            // air; drag cancels its tween then.
            piece->accepting = true;
            piece->transition = services_.engine.tweens.to(*piece, {.x = piece->start_x, .y = piece->start_y},
                                                           {.time = kBreakTime, .ease = Ease::out_quart});
        }
    });
}

// Handles one piece's touch from press to lift. Returning true keeps the touch from going on to
// whatever lies beneath the piece.
bool Puzzle::drag(PuzzlePiece& piece, const TouchEvent& e)
{
    if (!piece.accepting) return false;  // placed pieces and the intro leave touches to the board
    switch (e.phase) {
    case Phase::began:
        // A piece still flying out or springing back must stop here, or the tween would go on
        // moving it under the finger.
        services_.engine.tweens.cancel(piece);
        piece.to_front();
        piece.markX = piece.x(), piece.markY = piece.y();
        piece.hasBegan = true;
        // With the focus set, the piece keeps getting the touch even when a fast finger leaves its
        // outline.
        services_.engine.touch.set_focus(piece);
        break;
    case Phase::moved:
        // Positions are worked out from the touch's start and the mark, not added up move by move.
        // At a layer scale of 0.5, a finger travel of 100 moves the piece by 200 design units.
        if (!piece.hasBegan) break;
        // The finger's travel in design units, so that the piece stays under it at any screen size.
        piece.set_position((e.position.x - e.start.x) / layer_->x_scale() + piece.markX,
                           (e.position.y - e.start.y) / layer_->y_scale() + piece.markY);
        // Both axes must be closer than 40 design units: 39 and 39 snaps, 40 on either does not.
        // The test runs on each move, so the piece snaps without the finger being lifted.
        if (std::abs(piece.x() - piece.end_x) < kSnapDistance &&
            std::abs(piece.y() - piece.end_y) < kSnapDistance)
            snap(piece, e.position);
        break;
    case Phase::ended:
    case Phase::cancelled:  // a lost finger puts the piece down as a lifted one does
        if (piece.hasBegan) release(piece);
        break;
    }
    return true;
}

void Puzzle::release(PuzzlePiece& piece)
{
    piece.hasBegan = false;
    services_.engine.touch.release_focus();
    // A tap that left the piece exactly at its start ends quietly, while one that caught it in
    // flight goes on below and sends it home.
    if (piece.x() == piece.start_x && piece.y() == piece.start_y) return;
    // The tolerance is in design units and follows the difficulty setting, not the board's form.
    const float near = services_.settings.dificulty == "hard" ? kHardReturn : kEasyReturn;
    // A piece put down this close to its start is set straight back, without the wrong sound or
    // the spring.
    if (std::abs(piece.x() - piece.start_x) < near && std::abs(piece.y() - piece.start_y) < near) {
        piece.set_position(piece.start_x, piece.start_y);
        piece.shadow->set_visible(true);
        return;
    }
    services_.sound_controls.play_effect("wrong");
    piece.transition = services_.engine.tweens.to(piece, {.x = piece.start_x, .y = piece.start_y},
                                                  {.time = kSpringBack, .ease = Ease::out_elastic});
}

void Puzzle::burst(Vec2 at)
{
    // A group of its own on top of the board, in screen units; the stars end with it.
    Group& group = add<Group>();
    // Ten ticks of three stars give 30 stars, spread over about 100 ms.
    services_.engine.timers.after(
        group, kBurstTick,
        [this, &group, at](const TimerTick&) {
            for (int i = 0; i < kStarsPerTick; ++i) stars_->emit(group, at.x, at.y);
        },
        kBurstTicks);
}

// Fixes the piece in place and ends its drag. Once accepting is false, drag ignores the rest of
// this touch and any later one, so a piece cannot be counted twice.
void Puzzle::snap(PuzzlePiece& piece, Vec2 touch)
{
    services_.sound_controls.play_effect("click");
    piece.set_position(piece.end_x, piece.end_y);
    piece.accepting = false;
    piece.placed = true;
    piece.hasBegan = false;
    burst(touch);
    piece.shadow->set_visible(false);
    services_.engine.touch.release_focus();
    if (--remaining_ == 0) {
        // The phase changes before the signal, so that listeners already find the board complete.
        phase_ = BoardPhase::complete;
        onPuzzleComplete.emit();
    }
}

void fade_in_solution(Tweens& tweens, Node& solution, const std::vector<Node*>& board)
{
    solution.to_front();
    solution.set_visible(true);
    solution.set_alpha(0);
    tweens.to(solution, {.alpha = 1.0f}, {.time = kFade, .ease = Ease::out_quart});
    // The board waits out the solution's 250 ms fade and then takes 250 ms itself, so the picture
    // is fully opaque before anything beneath it thins out.
    for (Node* node : board)
        tweens.to(*node, {.alpha = 0.0f}, {.time = kFade, .delay = kFade, .ease = Ease::out_quart});
}

void Puzzle::showSolution()
{
    if (!solution_) return;
    // Placed pieces stay in pieces_ after snapping, so this list covers the whole board.
    std::vector<Node*> board(pieces_.begin(), pieces_.end());
    if (silhouette_) board.push_back(silhouette_);
    fade_in_solution(services_.engine.tweens, *solution_, board);
}

void Puzzle::say_my_name()
{
    // Drops the holds that have already ended, so that repeated calls do not pile up dead entries.
    std::erase_if(holds_, [](const auto& h) { return !h.second.alive(); });
    TimedOverlay& hold = services_.overlays.overlayAndWait(kNameHold, {}, false, watch());
    // An overlay can end on its own, so its pointer is kept with a watch that tells whether it may
    // still be used.
    holds_.emplace_back(&hold, hold.watch());
    services_.sound_controls.decrease_music();
    // Sound and movement start 500 ms into the 1500 ms hold, which leaves a second of them with
    // input still held.
    services_.engine.tweens.wait(*this, kNameDelay, [this] {
        const int n = services_.engine.random.between(1, kPictureSounds);
        services_.sound_controls.prepare_effect(
            {{"object_name", "Assets/Ziroza/sounds/Sounds/" + std::to_string(n) + ".mp3"}});
        services_.sound_controls.play_effect("object_name");
        animate_picture();
    });
}

void Puzzle::animate_picture()
{
    if (animated_) {
        animated_->playAnimation();
        return;
    }
    // A second call during a pulse would read the enlarged scale as the resting one: from 1 the
    // picture could reach 1.21 and settle at 1.1. The flag blocks that until the shrinking tween
    // has ended.
    if (!still_ || pulsing_) return;
    pulsing_ = true;
    const float s = still_->x_scale();
    auto& tweens = services_.engine.tweens;
    tweens.to(*still_, {.x_scale = s * 1.1f, .y_scale = s * 1.1f},
              {.time = kPulse, .on_complete = [this, s] {
                   services_.engine.tweens.to(*still_, {.x_scale = s, .y_scale = s},
                                              {.time = kPulse, .on_complete = [this] { pulsing_ = false; }});
               }});
}

// Winds the board down before its screen goes: resume events no longer rebuild the wood, the
// animation is cleaned up, and holds still alive are ended. Emptying the list makes a second call
// find no holds.
void Puzzle::clean()
{
    hears_resume_ = false;
    if (animated_) animated_->clean();
    // The input holds sit on the stage, above every scene: they must not outlive the board's screen.
    for (auto& [hold, alive] : holds_)
        if (alive.alive()) hold->clean();
    holds_.clear();
}

}  // namespace zr
