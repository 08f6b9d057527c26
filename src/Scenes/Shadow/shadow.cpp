/*
 * Runs one slide of the shadow game from the first figure to the last. create() builds the slide,
 * orders its figures and calls present_piece(), which brings in the tray and puts the figure
 * order_[position_] on it. Touches go to drag(), which calls snap() once the figure is near its
 * shadow; snap() advances position_ and either schedules the next present_piece() or, after the
 * last figure, complete(). piece_ is null between figures and progress_ leaves playing after the
 * last one, and drag() refuses touches in both cases.
 */
#include "Scenes/Shadow/shadow.hpp"

#include "Classes/Button.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

constexpr const char* kMenu = "Scenes.Shadow.main-menu";
constexpr const char* kPanelPicture = "Assets/Interface/shadow-panel.png";
constexpr float kPanelHalf = ShadowScene::kPanelSize / 2;
constexpr float kPanelOut = 300;  // how far beyond its rest place the tray hides
constexpr float kPieceFit = 112;  // 40 % of the tray: larger figures shrink to this
constexpr Ms kTrayDelay = 700ms, kTrayTime = 750ms, kGrowTime = 1500ms, kSettle = 750ms;
constexpr Ms kTrayBack = 500ms, kPulseWait = 1000ms, kNextPieceAfter = 1200ms, kPop = 300ms;

}  // namespace

std::string solved_slide_key(int index)
{
    // The menu looks slides up by this key and complete() stores them under it, so both must build
    // it here: slide 3 becomes "Slide_3".
    return "Slide_" + std::to_string(index);
}

void ShadowScene::create(const std::any& params)
{
    const SceneParams* p = scene_params(params);
    // Without parameters, or without an index in them, the game opens slide 1.
    slide_index_ = p && p->slide_index ? *p->slide_index : 1;
    slide_name_ = "slide" + std::to_string(slide_index_);
    slide_ = &Slide::construct(services_, view(), slide_name_);
    slide_->fixSize();
    // Read after fixSize() has settled the slide's size; present_piece() and drag() both calculate
    // with it.
    scale_ = slide_->x_scale();
    // The order matters: present_piece() and order_.front() need a filled list, so a slide must
    // have at least one figure.
    order_pieces();
    present_piece();
    slide_->showTarget(order_.front());

    SheetButton& back = view().add<SheetButton>(
        services_, SheetButtonOptions{.off = "button-back", .on = "button-back", .sc = 1.0f});
    back.set_position(10, 10);
    back.set_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended)
            services_.director.animateTopTo(kMenu, SceneParams{.slide_index = slide_index_});
        return false;
    });
}

void ShadowScene::go_back()
{
    services_.director.animateBottomTo(kMenu, SceneParams{.slide_index = slide_index_});
}

void ShadowScene::leaving()
{
    // The balloons sit on the stage above every scene: they and their bodies go with the game.
    if (balloons_) balloons_->remove();
    balloons_ = nullptr;
    // With piece_ null and progress_ done, a drag that still arrives returns at once. slide_ stays
    // set until destroy().
    piece_ = nullptr;
    panel_ = nullptr;
    next_ = nullptr;
    blocker_ = nullptr;
    progress_ = Progress::done;
}

void ShadowScene::destroy()
{
    slide_ = nullptr;
}

void ShadowScene::order_pieces()
{
    order_ = slide_->getItems();
    // A shuffle from the back: each entry swaps with a random one at or before it. Positions count
    // from 1 here, hence the subtractions, and a list of one or none skips the loop.
    for (std::size_t n = order_.size(); n >= 2; --n) {
        const auto other =
            static_cast<std::size_t>(services_.engine.random.between(1, static_cast<double>(n)));
        std::swap(order_[n - 1], order_[other - 1]);
    }
    const ShadowSlide& config = slide_->getConfig();
    // The sort is stable, so lower layers come first while figures of one layer keep their
    // shuffled order. With a and b on layer 1 and c on layer 2, c is last and a and b come in
    // either order.
    std::stable_sort(order_.begin(), order_.end(), [&config](const std::string& a, const std::string& b) {
        return config.pieces.at(a).layer < config.pieces.at(b).layer;
    });
}

void ShadowScene::build_panel()
{
    if (!panel_) {
        panel_ = &slide_->add<Picture>(services_.pictures.picture(kPanelPicture), kPanelSize, kPanelSize);
        panel_->set_anchor(0, 0);
    }
    // One tray serves all figures. It is raised before the new figure is added, so it covers those
    // already placed but not the new one.
    panel_->to_front();
}

void ShadowScene::present_piece()
{
    build_panel();
    const std::string& key = order_[position_];
    // Kept as a member because drag() needs the figure's full size later.
    piece_box_ = slide_->getConfig().pieces.at(key);
    const SlidePiece& box = piece_box_;
    Picture& piece =
        slide_->add<Picture>(services_.pictures.picture(slide_->picture_path(key)), box.w, box.h);
    piece.set_anchor(0.5f, 0.5f);
    piece_ = &piece;
    // The centre of the box, matching the figure's centre anchor: x 100 and width 80 give 140.
    target_ = {box.x + box.w / 2, box.y + box.h / 2};

    // The tray comes in on the side away from the figure's shadow.
    const float W = services_.layout.W, H = services_.layout.H;
    const bool target_left = target_.x < W / 2;
    const float P = kPanelSize * scale_;
    const float f = services_.layout.aspect == "wi" ? 1.1f : 1.2f;
    // At rest 15 % of the tray's width hangs over the screen edge. With a scale of 1 its left side
    // is at W - 238 or at -42, and 42 of its 280 units are cut off.
    const Vec2 screen_rest =
        target_left ? Vec2{W - 0.85f * P, H - P * f * scale_} : Vec2{-0.15f * P, H - P * f * scale_};
    // The tray is a child of the slide, so the screen position has to be turned into slide units.
    const Vec2 rest = slide_->to_local(screen_rest);
    rest_.panel_x = rest.x;
    rest_.panel_y = rest.y;
    rest_.panel_hidden_x = rest.x + (target_left ? kPanelOut : -kPanelOut);
    // The figure's centre is the tray's centre moved 20 units towards the visible side and 10 up.
    rest_.position = {rest.x + kPanelHalf + (target_left ? -20.0f : 20.0f), rest.y + kPanelHalf - 10};
    // Width is tested first, and height counts only when the width fits: 224 wide gives 0.5, while
    // 100 by 160 gives 0.7.
    rest_.scale = box.w > kPieceFit ? kPieceFit / box.w : box.h > kPieceFit ? kPieceFit / box.h : 1.0f;

    panel_->set_position(rest_.panel_hidden_x, rest_.panel_y);
    piece.set_visible(false);
    piece.set_position(rest_.position.x, rest_.position.y);
    piece.set_scale(rest_.scale);
    piece.on_touch([this](const TouchEvent& e) { return drag(e); });

    Tweens& tweens = services_.engine.tweens;
    // The figure stays hidden until the tray has arrived. The callback holds its own copy of the
    // box, while the figure itself is held by reference.
    tweens.to(*panel_, {.x = rest_.panel_x, .y = rest_.panel_y},
              {.time = kTrayTime,
               .delay = kTrayDelay,
               .ease = Ease::out_expo,
               .on_start = [this] { services_.sound_controls.play_effect("circle-come"); },
               .on_complete =
                   [this, &piece, box] {
                       piece.set_visible(true);
                       piece.set_width(1);
                       piece.set_height(1);
                       services_.sound_controls.play_effect("bubble-pop");
                       services_.engine.tweens.to(piece, {.width = box.w, .height = box.h},
                                                  {.time = kGrowTime, .ease = Ease::out_elastic});
                   }});
}

bool ShadowScene::piece_ready() const
{
    // Becomes true when the growth starts, not when it ends; drag() copes with a figure caught
    // half grown.
    return piece_ && piece_->visible();
}

bool ShadowScene::drag(const TouchEvent& e)
{
    if (!piece_ || progress_ != Progress::playing) return false;
    Picture& piece = *piece_;
    Tweens& tweens = services_.engine.tweens;
    switch (e.phase) {
    case Phase::began:
        // Stops a growth still running, which would work against the hand; the full width and
        // height are then set directly because it may have stopped midway.
        tweens.cancel(piece);
        piece.to_front();
        // Moves are measured from this point with the whole travel since the touch began, so
        // nothing adds up from event to event.
        noted_ = piece.position();
        piece.set_width(piece_box_.w);
        piece.set_height(piece_box_.h);
        tweens.to(piece, {.x_scale = 1.0f, .y_scale = 1.0f}, {.time = kSettle, .ease = Ease::out_expo});
        tweens.cancel(*panel_);
        tweens.to(*panel_, {.x = rest_.panel_hidden_x}, {.time = kSettle, .ease = Ease::out_expo});
        // Given back when the touch ends or is cancelled, or in snap() if the figure finds its
        // place first.
        services_.engine.touch.set_focus(piece);
        return true;
    case Phase::moved: {
        // The hand's travel is stretched a little on small slides, so that a figure crosses the slide
        // in about the same reach on every screen.
        const float k = 2 - scale_;
        // With a scale of 0.8 the factor is 1.2, so 50 units of travel move the figure by 60; at
        // scale 1 it follows one to one.
        piece.set_position(noted_.x + (e.position.x - e.start.x) * k,
                           noted_.y + (e.position.y - e.start.y) * k);
        // Both axes must be less than 30 units off, and the figure snaps during the move, without
        // waiting for the finger to lift.
        if (std::abs(piece.x() - target_.x) < kSnap && std::abs(piece.y() - target_.y) < kSnap)
            snap(e.position);
        return true;
    }
    case Phase::ended:
    case Phase::cancelled:
        services_.sound_controls.play_effect("wrong");
        tweens.to(
            piece,
            {.x = rest_.position.x, .y = rest_.position.y, .x_scale = rest_.scale, .y_scale = rest_.scale},
            {.time = kSettle, .ease = Ease::out_expo});
        // The tray may still be sliding out, so that tween is dropped before it is called back.
        tweens.cancel(*panel_);
        tweens.to(*panel_, {.x = rest_.panel_x, .y = rest_.panel_y},
                  {.time = kTrayBack, .ease = Ease::out_expo});
        services_.engine.touch.release_focus();
        return true;
    }
    return false;
}

void ShadowScene::snap(Vec2 touch)
{
    Picture& placed = *piece_;
    const std::string key = order_[position_];
    slide_->hideTarget(key);
    services_.sound_controls.play_effect("click");
    services_.engine.tweens.cancel(placed);
    placed.set_position(target_.x, target_.y);
    placed.set_scale(1);
    placed.clear_touch_listeners();
    // Must happen here: piece_ becomes null below, so drag() ignores the coming end of this touch,
    // which also keeps the "wrong" sound away.
    services_.engine.touch.release_focus();
    star_burst(touch);
    const int sound = services_.engine.random.between(1, 18);
    services_.sound_controls.prepare_effect(
        {{"object_name",
          std::string("Assets/") + current_teheme + "/sounds/Sounds/" + std::to_string(sound) + ".mp3"}});
    services_.sound_controls.play_effect("object_name");
    slide_->addTarget(key);
    piece_ = nullptr;

    ++position_;
    Tweens& tweens = services_.engine.tweens;
    if (position_ < order_.size()) {
        const std::string next = order_[position_];
        tweens.wait(placed, kPulseWait, [this, &placed, next] {
            pulse_then(placed, [this, next] { slide_->showTarget(next); });
        });
        // Counted from the snap, the pulse ends at 1600 ms and shows the next shadow.
        // present_piece() runs at 1200 ms, but its tray delay of 700 ms holds the tray until 1900
        // ms, so the shadow comes first.
        tweens.wait(*slide_, kNextPieceAfter, [this] { present_piece(); });
        return;
    }
    // The last figure: the back key waits until the celebration is over.
    progress_ = Progress::celebrating;
    services_.backbutton.lock();
    tweens.wait(placed, kPulseWait, [this, &placed] { pulse_then(placed, [this] { complete(); }); });
}

void ShadowScene::pulse_then(Picture& piece, std::function<void()> then)
{
    // Swells to 1.2 and shrinks back, 300 ms each way, so the follow-up runs 600 ms after the
    // call. The piece is held by reference and must outlive both tweens.
    services_.engine.tweens.to(piece, {.x_scale = 1.2f, .y_scale = 1.2f},
                               {.time = kPop, .ease = Ease::out_expo, .on_complete = [this, &piece, then] {
                                    services_.engine.tweens.to(
                                        piece, {.x_scale = 1.0f, .y_scale = 1.0f},
                                        {.time = kPop, .ease = Ease::out_expo, .on_complete = then});
                                }});
}

}  // namespace zr
