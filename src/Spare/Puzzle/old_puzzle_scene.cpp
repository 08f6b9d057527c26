/*
 * Plays one jigsaw from a layout stored in the puzzle database. create() chooses the puzzle and
 * loads its layout, build() shows it solved, and after kOpening open_board() scatters the pieces
 * and makes them draggable. drag() hands a piece near its target to snap(), which counts
 * remaining_ down; at zero celebrate() schedules the cheer, the balloons, the spoken name and
 * finally finish(), which adds the next button. Hard mode, read once in create(), swaps the drop
 * shadows for coloured covers and uses its own snap and return distances. Delayed steps hang on
 * the view or on a group, while the balloons live on the stage and need removing in leaving().
 */
#include "Spare/Puzzle/old_puzzle_scene.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Fx/balloon_shower.hpp"
#include "Classes/Fx/emitter.hpp"
#include "Classes/Puzzle/piece_table.hpp"
#include "Classes/Text.hpp"
#include "Classes/cheer.hpp"
#include "Classes/utils.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "Spare/Puzzle/puzzle_db.hpp"
#include "platform/data/log.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr {
namespace {

constexpr std::string_view kTag = "old_puzzle";
constexpr const char* kDatabase = "Assets/Ziroza/data.db";

// kCheerAt, kBalloonsAt, kNameAt and kNextAt all count from the start of celebrate(), not from one
// another. kCheerAt equals kFadeShadow, so the covers begin to fade just as the silhouette has
// gone.
constexpr Ms kFadeShadow = 400ms, kCheerAt = 400ms, kBalloonsAt = 1400ms, kNameAt = 5900ms, kNextAt = 7900ms;
constexpr Ms kNameDelay = 500ms, kReplayGuard = 1500ms, kWobble = 200ms;
// A snap gives 10 ticks of 3 stars, 30 in all; the balloons come one per tick.
constexpr int kBurstTicks = 10, kStarsPerTick = 3, kBalloonCount = 20;
constexpr Ms kTick = 10ms;

}  // namespace

OldPuzzleScene::OldPuzzleScene(Services& services, std::shared_ptr<OldPuzzleLastShown> last)
    : ActivityScene(services), last_(std::move(last)),
      stars_(std::make_unique<fx::StarBurst>(services, fx::kStarPictureBurst))
{
    stars_->setColor(fx::kRandomTint);
}

OldPuzzleScene::~OldPuzzleScene() = default;

void OldPuzzleScene::create(const std::any& params)
{
    // A caller that names no puzzle gets the one in last_, which is shared with the owner and so
    // outlives this scene. A puzzle given without an index counts as position 1.
    if (const SceneParams* p = scene_params(params); p && p->selected_object) {
        last_->puzzle = *p->selected_object;
        last_->position = p->selected_object_index.value_or(1);
    }
    puzzle_ = last_->puzzle;
    position_ = last_->position;
    // Read once, so the board keeps one difficulty: build() creates either shadows or covers, and
    // the other pointer stays null on every piece.
    hard_ = services_.settings.dificulty == "hard";
    const auto pick = static_cast<std::size_t>(services_.engine.random.between(0, colors.size() - 1));
    colour_ = Utils::hex2rgb(colors[pick]);
    services_.engine.physics.start();
    services_.engine.physics.set_gravity(0, 0);
    services_.analytics.logEvent("Puzzle Created " + puzzle_, "");
    view().add<Background>(services_, Background::Kind::plain);
    board_ = &view().add<Group>();
    board_->name = "board";

    PuzzleDb db(services_.resources.find(kDatabase), services_.preference.file().parent_path() / "data.db");
    const std::optional<std::string> stored = db.get_value(puzzle_);
    std::optional<old_puzzle::PuzzleLayout> layout;
    if (!stored)
        problem_ = "no layout is stored for puzzle " + puzzle_;
    else
        layout = old_puzzle::parse_layout(*stored, &problem_);
    // On failure the board stays empty and nothing is scheduled, but create() carries on so that
    // the back button still exists.
    if (layout && build(*layout)) {
        services_.engine.tweens.wait(view(), kOpening, [this] { open_board(); });
    } else {
        log(kTag, problem_);
    }

    SheetButton& back = constructFromSheet(
        services_, {.off = "button-back", .on = "button-back", .parent = &view(), .sc = 1.0f});
    back.name = "back";
    const Layout& l = services_.layout;
    back.set_position(l.W - back.width() - 10, l.H - back.height() - 10);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) go_back();
        return true;
    });
    services_.bars.set_immersive();
}

bool OldPuzzleScene::build(const old_puzzle::PuzzleLayout& layout)
{
    // Centres the board across the screen: a screen 40 units wider than the board gives an offset
    // of 20.
    const float offset = (services_.layout.W - kBoardWidth) / 2;
    const auto missing = [this](const std::string& source) {
        if (services_.resources.exists(source)) return false;
        problem_ = "the layout names a missing picture: " + source;
        return true;
    };
    // Every picture is checked before any node is added, so a failed build leaves nothing on
    // screen.
    if (missing(layout.shadow_source)) return false;
    for (const old_puzzle::LayoutPiece& p : layout.pieces)
        if (missing(p.source)) return false;

    const PictureRef shadow = services_.pictures.picture(layout.shadow_source);
    Picture& silhouette = view().add<Picture>(shadow);
    silhouette.name = "shadow";
    silhouette.set_anchor(0.5f, 0.5f);
    // The silhouette is a child of the view and needs the offset added here. The pieces are
    // children of the board, which is itself moved by the offset, so their positions stay in
    // layout coordinates and compare directly with start and target.
    silhouette.set_position(layout.shadow.x + offset, layout.shadow.y);
    if (hard_) {
        silhouette.set_tint(0, 0, 0);
        silhouette.set_alpha(0.5f);
    } else {
        silhouette.set_blend(Blend::multiply);
        silhouette.set_alpha(0.9f);
    }
    shadow_ = &silhouette;
    // create() added the board before the silhouette existed, so without this the silhouette would
    // lie over the pieces.
    board_->to_front();
    board_->set_position(offset, 0);

    for (const old_puzzle::LayoutPiece& p : layout.pieces) {
        OldPuzzlePiece& piece = board_->add<OldPuzzlePiece>();
        piece.start = p.start, piece.target = p.target;
        // Pieces begin on their targets, so the finished picture is seen until open_board() sends
        // them to their starts.
        piece.set_position(p.target.x, p.target.y);
        const PictureRef picture = services_.pictures.picture(p.source);
        if (!hard_) {
            piece.shadow = &piece.add<Picture>(picture);
            piece.shadow->set_anchor(0.5f, 0.5f);
            piece.shadow->set_position(1, 1);
            piece.shadow->set_tint(0, 0, 0);
            piece.shadow->set_alpha(64 / 255.0f);
            piece.shadow->set_blend(Blend::multiply);
            // Hidden while the picture is whole; open_board() shows it when the pieces come apart.
            piece.shadow->set_visible(false);
        }
        Picture& image = piece.add<Picture>(picture);
        image.set_anchor(0.5f, 0.5f);
        image.set_position(0, 0);
        if (hard_) {
            // One colour over the whole piece: its wooden form where the level has one, else the picture in
            // grey; the real picture shows only when the puzzle is done.
            const std::string wood = p.source.substr(0, p.source.size() - 4) + "-wood.png";
            // "cat.png" looks for "cat-wood.png". The cut of four characters only suits that
            // extension, so a source with any other ending is treated as having no wooden form.
            const bool has_wood = p.source.ends_with(".png") && services_.resources.exists(wood);
            piece.cover = &piece.add<Picture>(has_wood ? services_.pictures.picture(wood) : picture);
            piece.cover->set_anchor(0.5f, 0.5f);
            piece.cover->set_position(0, 0);
            // Without a wooden form the picture loses its own colours first, so that the tint
            // alone colours the cover.
            if (!has_wood) piece.cover->set_effect(gfx::Grayscale{});
            piece.cover->set_tint(colour_);
        }
        pieces_.push_back(&piece);
    }
    // Only snap() lowers this count, so it must equal the number of pieces that can still be
    // placed.
    remaining_ = static_cast<int>(pieces_.size());
    return true;
}

void OldPuzzleScene::open_board()
{
    services_.sound_controls.play_effect("break");
    for (OldPuzzlePiece* piece : pieces_) {
        if (piece->shadow) piece->shadow->set_visible(true);
        services_.engine.tweens.to(*piece, {.x = piece->start.x, .y = piece->start.y},
                                   {.time = kScatter, .ease = Ease::out_quart});
        // Listeners are attached only now, so pieces cannot be moved during the opening.
        piece->on_touch([this, piece](const TouchEvent& e) { return drag(*piece, e); });
    }
}

bool OldPuzzleScene::drag(OldPuzzlePiece& piece, const TouchEvent& e)
{
    // A placed piece declines touches: it can neither be moved nor snapped twice, and the listener
    // finish() puts on the board can take the touch instead.
    if (piece.placed) return false;
    switch (e.phase) {
    case Phase::began:
        // Stops a scatter or return still under way, which would otherwise pull the piece away
        // from the finger.
        services_.engine.tweens.cancel(piece);
        piece.to_front();
        piece.markX = piece.x(), piece.markY = piece.y();
        piece.hasBegan = true;
        services_.engine.touch.set_focus(piece);
        break;
    case Phase::moved: {
        if (!piece.hasBegan) break;
        piece.set_position(piece.markX + e.position.x - e.start.x, piece.markY + e.position.y - e.start.y);
        const float near = hard_ ? kHardSnap : kEasySnap;
        // The test is a square, not a circle, and strict: with a limit of 20, distances of 19 on
        // both axes snap, while 20 on one axis does not. It runs on every move, so a piece locks
        // in while the finger is still down.
        if (std::abs(piece.x() - piece.target.x) < near && std::abs(piece.y() - piece.target.y) < near) {
            snap(piece, e.position);
            return false;
        }
        break;
    }
    case Phase::ended:
    case Phase::cancelled: {
        if (!piece.hasBegan) break;
        piece.hasBegan = false;
        services_.engine.touch.release_focus();
        // A tap that leaves the piece exactly on its start ends here, without a sound or a tween.
        if (piece.x() == piece.start.x && piece.y() == piece.start.y) break;
        const float near = hard_ ? kHardReturn : kEasyReturn;
        // A piece let go close to its start settles there silently; one dropped farther away plays
        // the "wrong" sound and springs back.
        if (std::abs(piece.x() - piece.start.x) < near && std::abs(piece.y() - piece.start.y) < near) {
            piece.set_position(piece.start.x, piece.start.y);
            if (piece.shadow) piece.shadow->set_visible(true);
        } else {
            services_.sound_controls.play_effect("wrong");
            services_.engine.tweens.to(piece, {.x = piece.start.x, .y = piece.start.y},
                                       {.time = kScatter, .ease = Ease::out_elastic});
        }
        break;
    }
    }
    return true;
}

void OldPuzzleScene::snap(OldPuzzlePiece& piece, Vec2 touch)
{
    services_.sound_controls.play_effect("click");
    piece.set_position(piece.target.x, piece.target.y);
    piece.placed = true;
    piece.hasBegan = false;
    burst(touch);
    if (piece.shadow) piece.shadow->set_visible(false);
    // The focus must be released here, because drag() turns away the ending phase of this touch
    // once placed is set.
    services_.engine.touch.release_focus();
    // Each piece gets here once, as placed blocks further drags, so zero is reached a single time
    // and celebrate() runs once.
    if (--remaining_ == 0) {
        complete_ = true;
        celebrate();
    }
}

void OldPuzzleScene::burst(Vec2 at)
{
    // Each burst has its own group in the view, not in the board, so the board's offset is not
    // added to the touch position.
    Group& group = view().add<Group>();
    services_.engine.timers.after(
        group, kTick,
        [this, &group, at](const TimerTick&) {
            for (int i = 0; i < kStarsPerTick; ++i) stars_->emit(group, at.x, at.y);
        },
        kBurstTicks);
}

// Counted from here: the silhouette fades at 0 ms, covers fade and the cheer plays at 400,
// balloons rise at 1400, the name step starts at 5900 and the next button appears at 7900. The
// back key lock is undone only in the overlay's callback, so the two must stay paired.
void OldPuzzleScene::celebrate()
{
    // Neither touches nor the back key act until the name has been spoken.
    services_.backbutton.lock();
    overlay_and_wait(kNameAt, [this] {
        services_.backbutton.unlock();
        speak_name();
    });
    auto& tweens = services_.engine.tweens;
    if (shadow_) tweens.to(*shadow_, {.alpha = 0.0f}, {.time = kFadeShadow});
    tweens.wait(view(), kCheerAt, [this] {
        // Only hard mode has covers; fading them uncovers the real picture that build() placed
        // underneath.
        for (OldPuzzlePiece* piece : pieces_)
            if (piece->cover)
                services_.engine.tweens.to(*piece->cover, {.alpha = 0.0f}, {.time = kFadeShadow});
        cheer();
    });
    tweens.wait(view(), kBalloonsAt, [this] { balloons(); });
    tweens.wait(view(), kNextAt, [this] { finish(); });
}

void OldPuzzleScene::cheer()
{
    play_cheer(services_);
}

void OldPuzzleScene::balloons()
{
    // The shower is created on first use and kept, since the timer below goes on calling it after
    // this method returns.
    if (!shower_) {
        shower_ = std::make_unique<fx::BalloonShower>(services_, fx::kBalloonPictureShower,
                                                      services_.engine.physics);
        shower_->setColor(fx::kRandomTint);
    }
    balloons_ = &services_.engine.stage.add<Group>();
    // The watch tells leaving() whether the group still exists, so that it never removes a group
    // that is already gone.
    balloons_alive_ = balloons_->watch();
    Group& group = *balloons_;
    services_.engine.timers.after(
        group, kTick, [this, &group](const TimerTick&) { shower_->emit(group, 0.0f, services_.layout.H); },
        kBalloonCount);
}

// Runs after a win and again on each accepted tap on the finished board. The music drops at once,
// the voice starts 500 ms later, and the music rises 2000 ms after that, 2500 ms from the call. If
// the puzzle has its own sound, that follows the name; if only the name exists, it plays alone.
void OldPuzzleScene::speak_name()
{
    services_.sound_controls.decrease_music();
    const std::string key = puzzle_;
    services_.engine.tweens.wait(view(), kNameDelay, [this, key] {
        const std::string sound = "Assets/Ziroza/sounds/Sounds/" + key + ".mp3";
        const std::string name = services_.settings.lang_path + key + ".mp3";
        if (services_.resources.exists(sound)) {
            services_.sound_controls.prepare_effect({{"object_name", name}, {"object_sound", sound}});
            services_.sound_controls.play_effectseq("object_name", "object_sound");
        } else if (services_.resources.exists(name)) {
            services_.sound_controls.prepare_effect({{"object_name", name}});
            services_.sound_controls.play_effect("object_name");
        } else {
            // No spoken name in this language: one of the picture sounds, as the live board plays.
            const int n = services_.engine.random.between(1, 18);
            services_.sound_controls.prepare_effect(
                {{"object_name", "Assets/Ziroza/sounds/Sounds/" + std::to_string(n) + ".mp3"}});
            services_.sound_controls.play_effect("object_name");
        }
        wobble();
        services_.engine.tweens.wait(view(), 2000ms, [this] { services_.sound_controls.increase_music(); });
    });
    show_label(key);
}

// Swells the board to 110% and back, 200 ms each way. The guard matters because the resting place
// and scale are read at the start: a second call in mid-swell would take the enlarged values as
// the resting ones and leave the board there.
void OldPuzzleScene::wobble()
{
    if (wobbling_ || !board_) return;
    wobbling_ = true;
    Group& b = *board_;
    const float s = b.x_scale(), x = b.x(), y = b.y();
    const float w = b.width(), h = b.height();
    services_.engine.tweens.to(
        b, {.x = x - w / 10, .y = y - h / 10, .x_scale = s * 1.1f, .y_scale = s * 1.1f},
        {.time = kWobble, .on_complete = [this, s, x, y] {
             services_.engine.tweens.to(*board_, {.x = x, .y = y, .x_scale = s, .y_scale = s},
                                        {.time = kWobble, .on_complete = [this] { wobbling_ = false; }});
         }});
}

void OldPuzzleScene::show_label(const std::string& key)
{
    // speak_name() calls this on each replay, but the label is built once and then stays.
    if (label_) return;
    const Layout& l = services_.layout;
    label_ = &view().add<Group>();
    label_->name = "label";
    const std::string text = services_.localization.get(key);
    renderWithStyle(services_, *label_, text,
                    {.size = 27, .color = "000000", .anchor = Vec2{0.5f, 0.5f}, .shadow = false});
    Node& light =
        renderWithStyle(services_, *label_, text,
                        {.size = 27, .color = "ffffff", .anchor = Vec2{0.5f, 0.5f}, .shadow = false});
    // The white copy, one unit up and left and behind the black text, forms a light edge.
    light.set_position(-1, -1);
    light.set_alpha(0.7f);
    light.to_back();
    // Half a picture below the picture's foot, and never lower than 20 units above the bottom edge.
    const float below = shadow_ ? shadow_->y() + shadow_->height() : l.H - 20;
    // The silhouette is anchored at its centre, so y plus the full height lies half a picture
    // below its foot. With a centre at 160, a height of 100 and a screen 320 high the label goes
    // to 260; a height of 200 would give 360 and is held at 300.
    label_->set_position(l.W / 2, std::min(below, l.H - 20));
    label_->set_scale(0.5f);
    label_->set_alpha(0);
    services_.engine.tweens.to(*label_, {.alpha = 1.0f}, {.time = 500ms});
    services_.engine.tweens.to(*label_, {.x_scale = 1.0f, .y_scale = 1.0f},
                               {.time = 1500ms, .ease = Ease::out_elastic});
}

void OldPuzzleScene::finish()
{
    // The whole board becomes a replay button. replaying_ swallows further taps for kReplayGuard,
    // 1500 ms, after an accepted one.
    board_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended && !replaying_) {
            replaying_ = true;
            speak_name();
            services_.engine.tweens.wait(view(), kReplayGuard, [this] { replaying_ = false; });
        }
        return true;
    });
    SheetButton& next = constructFromSheet(
        services_, {.off = "button-next", .on = "button-next", .parent = &view(), .sc = 1.0f});
    next.name = "next";
    const Layout& l = services_.layout;
    // Buttons are placed by their top-left corner, so half the size is subtracted to centre this
    // one 46 units from the right edge and 15 above mid-height: at a height of 320 its centre is
    // at 145.
    next.set_position(l.W - 46 - next.width() / 2, (l.H - 30) / 2 - next.height() / 2);
    next.set_alpha(0);
    services_.engine.tweens.to(next, {.alpha = 1.0f}, {.time = 500ms});
    next.set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) go_next();
        return true;
    });
    next_ = &next;
    show_hint();
}

void OldPuzzleScene::show_hint()
{
    auto& hint = view().add<Picture>(services_.pictures.picture("Assets/Interface/pointing-tip.png"), 95, 46);
    hint.set_anchor(0.5f, 0.5f);
    hint.set_position(87.5f, services_.layout.H / 2 - 33);
    hint.set_alpha(0);
    auto& tweens = services_.engine.tweens;
    tweens.to(hint, {.alpha = 1.0f}, {.time = 500ms});
    // Six relative moves of 500 ms alternate +10 and -10 on both axes, so the hint ends where it
    // began. They run from 500 to 3500 ms, and the fade-out starts at 4500.
    for (int i = 0; i < 6; ++i) {
        const float d = i % 2 == 0 ? 10.0f : -10.0f;
        tweens.to(hint, {.x = d, .y = d}, {.time = 500ms, .delay = 500ms * (i + 1), .delta = true});
    }
    tweens.to(hint, {.alpha = 0.0f}, {.time = 500ms, .delay = 4500ms});
}

void OldPuzzleScene::go_back()
{
    services_.director.animateTopTo(kPuzzleMenu, SceneParams{.bobject_index = position_});
}

void OldPuzzleScene::go_next()
{
    const std::vector<std::string> list = puzzle_list(services_.preference);
    if (list.empty()) return;
    // Positions count from 1 while the list counts from 0. In a list of 30, position 30 gives 31,
    // which wraps to 1 and picks element 0; an empty list leaves the player here.
    int next = position_ + 1;
    if (next > static_cast<int>(list.size())) next = 1;
    services_.director.animateLeftTo(kPuzzlePlay,
                                     SceneParams{.selected_object = list[static_cast<std::size_t>(next - 1)],
                                                 .selected_object_index = next});
}

void OldPuzzleScene::leaving()
{
    // The listeners capture this scene, so they are taken off the pieces and the board before it
    // goes; board_ is tested because it is null until create() has run.
    for (OldPuzzlePiece* piece : pieces_) piece->clear_touch_listeners();
    if (board_) board_->clear_touch_listeners();
    // The balloons sit on the stage, outside the view: they and their bodies go with the scene.
    if (balloons_ && balloons_alive_.alive()) balloons_->remove();
    balloons_ = nullptr;
}

}  // namespace zr
