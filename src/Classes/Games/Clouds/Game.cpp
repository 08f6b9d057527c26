/*
 * Runs the duel as a chain of timed steps, with phase_ deciding whether a press counts. The
 * entrance ends by raising the buttons, a press starts a turn, and two seconds later the moves are
 * compared. A turn that is not won sinks the buttons, replays the dragon's flight and raises them
 * again, while a win leads through the crown scene to onGameEnd. Most steps rely on earlier ones
 * having finished, so a changed duration has to be checked against the waits around it.
 */
#include "Classes/Games/Clouds/Game.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Classes/Games/Clouds/Duelists.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Overlay.hpp"

namespace zr::clouds {
namespace {

constexpr Ms kEndWait = 4500ms;
constexpr Ms kRiseStep = 500ms;
constexpr float kCrownScale = 0.5f;

// Strict: two equal moves beat neither way, so a draw is not a win for the pony.
bool beats(const std::string& a, const std::string& b)
{
    return beaten_by(a) == b;
}

}  // namespace

Game::Game(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "clouds-duel";
    const float W = services.layout.W, H = services.layout.H;
    auto& inside = add<Picture>(services.pictures.picture(kCastleInside), W, H);
    inside.set_anchor(0, 0);

    pillar_ = &add<Picture>(services.pictures.sheet(kTreasureSheet), "crown-pillar");
    pillar_->name = "crown-pillar";
    pillar_->set_anchor(0, 0);
    pillar_->set_position((W - pillar_->width()) / 2, H - pillar_->height() - 60);
    crown_ = &add<Picture>(services.pictures.sheet(kTreasureSheet), "crown");
    crown_->name = "crown";
    crown_->set_anchor(0.5f, 0.5f);
    crown_->set_scale(kCrownScale);
    crown_->set_position(pillar_->x() - 4 + crown_->width() / 4, pillar_->y() - crown_->height() / 4 + 10);
    // The crown was added first, so bringing the pillar forward puts the crown's lower part behind
    // it.
    pillar_->to_front();

    // Added after the castle and crown but before the duelists and buttons, so it darkens the
    // scene behind them and leaves them bright.
    overlay_ = &services.overlays.getDarkOverlay(*this);
    dark_cloud_ = &add<Picture>(services.pictures.sheet(kTreasureSheet), "castle-cloud-dark");
    dark_cloud_->set_anchor(0, 0);
    dark_cloud_->set_scale(1.5f);
    dark_cloud_->set_position(-dark_cloud_->width() / 4, H - dark_cloud_->height());

    pony_ = &add<Pony>(services);
    // Both duelists start beyond the screen's sides; pony_x_ and dragon_x_ are where the entrance
    // brings them. On a screen 1000 wide those are 150 and 700.
    pony_->set_position(-pony_->width(), H - pony_->height() - 100);
    pony_x_ = 0.15f * W;
    dragon_ = &add<Dragon>(services);
    dragon_->set_position(W + dragon_->width() / 2, 0.3f * H);
    dragon_x_ = 0.7f * W;
    // The dragon picks its move half a second into a turn. It is kept here for checkWinner to
    // compare later.
    dragon_->dragonActionChanged.connect(*this, [this](const std::string& move) { dragon_move_ = move; });

    services.sound_controls.play_effect("pony-show");
    // The buttons do not exist yet, which is fine because this starts tweens and raise_buttons
    // runs 6250 ms later.
    entrance();

    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto& button = add<PlayButton>(services, kMoves[i]);
        const float w = button.width(), h = button.height();
        // ty is the raised place and sy the sunk one below the screen. With H 640 and h 100 they
        // are 520 and 740.
        button.ty = H - h - 20;
        button.sy = H + h;
        // Three steps of button width plus 30 are centred on the screen. With W 1000 and w 100 the
        // buttons start at 305, 435 and 565.
        button.set_position(W / 2 - 3 * (w + 30) / 2 + static_cast<float>(i) * (w + 30), button.sy);
        button.onButtonPressed.connect(*this, [this](const std::string& move) { turn(move); });
        buttons_[i] = &button;
    }
}

// The pony takes 1000 ms to walk in, then the dragon follows, flies for 4000 ms and holds out its
// arm. stop comes before action because action removes the pictures that the flying loops move.
void Game::entrance()
{
    auto& tweens = services_.engine.tweens;
    tweens.to(*pony_, {.x = pony_x_},
              {.time = 1000ms, .ease = Ease::out_quad, .on_complete = [this] {
                   services_.engine.tweens.sequence(*dragon_)
                       .wait(250ms)
                       .to({.x = dragon_x_}, 500ms)
                       .then([this] { services_.sound_controls.play_effect("dragon-show"); })
                       .wait(500ms)
                       .then([this] { dragon_->fly(); })
                       .wait(4000ms)
                       .then([this] {
                           dragon_->stop();
                           dragon_->action();
                           raise_buttons();
                       });
               }});
}

// Button i rises after 500 x i ms. Each takes a press once it has risen, unless a turn began meanwhile.
void Game::raise_buttons()
{
    // Set before the buttons have risen, so an early one can be played while later ones are still
    // on their way.
    phase_ = DuelPhase::waiting;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        PlayButton& button = *buttons_[i];
        services_.engine.tweens.to(button, {.y = button.ty},
                                   {.time = kRiseStep,
                                    .delay = kRiseStep * static_cast<int>(i + 1),
                                    .on_start = [this] { services_.sound_controls.play_effect("movebone"); },
                                    .on_complete =
                                        [this, &button] {
                                            // A turn that began during the rise has already
                                            // disabled the buttons. Without this check a late
                                            // arrival would enable itself again in the middle of
                                            // that turn.
                                            if (phase_ == DuelPhase::waiting) button.enable();
                                        }});
    }
}

// Buttons leave one after another, the last one landing after 2000 ms. then hangs on that last
// one, so it runs when all are down; it may be empty.
void Game::sink_buttons(std::function<void()> then)
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        PlayButton& button = *buttons_[i];
        const bool last = i + 1 == buttons_.size();
        services_.engine.tweens.to(button, {.y = button.sy},
                                   {.time = kRiseStep,
                                    .delay = kRiseStep * static_cast<int>(i + 1),
                                    .on_start = [this] { services_.sound_controls.play_effect("movebone"); },
                                    .on_complete = last ? then : std::function<void()>{}});
    }
}

void Game::disableButtons()
{
    for (PlayButton* b : buttons_) b->disable();
}

// One press, one turn: nothing more is taken until the buttons have risen again.
void Game::turn(const std::string& move)
{
    // The phase is changed at once, so a second press in the same turn stops here.
    if (phase_ != DuelPhase::waiting) return;
    phase_ = DuelPhase::turn;
    ++turns_;
    for (PlayButton* b : buttons_)
        if (b->move() == move) b->setActive();
    pony_->action(move);
    // After two lost turns the dragon is told the pony's move and plays the one it beats. If the
    // third press is rock, the dragon shows sizers and the pony wins.
    dragon_->changeAction(lost_ == 2 ? std::optional<std::string>(move) : std::nullopt);
    disableButtons();
    // dragon_move_ is read when the wait ends, not now. The dragon sets it after 500 ms, so the
    // 2000 ms leave time for both signs to appear.
    services_.engine.tweens.wait(*this, 2000ms, [this, move] { checkWinner(move, dragon_move_); });
}

// A draw takes the same path as a defeat and counts towards the two losses that force a win.
void Game::checkWinner(const std::string& pony_move, const std::string& dragon_move)
{
    const float W = services_.layout.W, H = services_.layout.H;
    if (beats(pony_move, dragon_move)) {
        won();
        return;
    }
    ++lost_;
    auto& oops = add<GameText>(services_, "oops", 250ms);
    oops.set_position(W / 2, H / 2);
    services_.engine.tweens.wait(*this, 1000ms, [this] {
        services_.sound_controls.play_effect("oops");
        resetStage();
    });
}

// The poses change after the last button has sunk, so the lit one stays lit until it is out of
// sight. normal must come before fly, which needs the flying pictures. From a lost press to the
// next rise takes 9000 ms: 2000 to the result, 1000 for the caption, 2000 sinking and 4000 flying.
void Game::resetStage()
{
    sink_buttons([this] {
        pony_->normal();
        dragon_->normal();
        dragon_->fly();
        for (PlayButton* b : buttons_) b->setInActive();
        services_.engine.tweens.wait(*dragon_, 4000ms, [this] {
            dragon_->stop();
            dragon_->action();
            raise_buttons();
        });
    });
}

// From the winning press: the result at 2 s, the dragon defeated at 4 s and gone at 8.5 s, the crown on
// the pony's head at 11.5 s and the celebration from 13.5 s.
void Game::won()
{
    // Leaves waiting for good, so turn ignores further presses and no button is enabled again.
    phase_ = DuelPhase::won;
    const float W = services_.layout.W, H = services_.layout.H;
    // This refers to the services' own object, so the steps below can capture it by reference and
    // still use it after won has returned.
    auto& sounds = services_.sound_controls;
    sink_buttons({});
    auto& win = add<GameText>(services_, "win", 250ms);
    win.set_position(W / 2, H / 2);
    services_.engine.tweens.sequence(*this)
        .wait(2000ms)
        .then([this] {
            pony_->win();
            // Moved before the pose changes, so the shift uses the width of the arm pose that is
            // still showing.
            dragon_->set_position(dragon_->x() - dragon_->width() / 2, pony_->y() + 150);
            dragon_->defeated();
        })
        .wait(1000ms)
        .then([this, &sounds] {
            removeItemsWin();
            sounds.play_effect("win-step1");
        })
        .wait(1500ms)
        .then([this, W] {
            // The exit needs 2000 ms with its delay. The next step waits 3000 ms before removing
            // the dragon, so it is off the screen by then.
            services_.engine.tweens.to(*dragon_, {.x = W + dragon_->width()},
                                       {.time = 1000ms, .delay = 1000ms, .ease = Ease::out_sine});
        })
        .wait(3000ms)
        .then([this, W] {
            dragon_->remove();
            services_.engine.tweens.to(*pony_, {.x = (W - pony_->width()) / 2},
                                       {.time = 500ms, .ease = Ease::out_sine});
        })
        .wait(500ms)
        .then([this, &sounds] {
            // The targets are worked out when this sequence is built. The pony's 500 ms slide must
            // therefore be over, or the crown would fly to where the pony was on its way. The
            // crown is lifted 100 first and brought to the front after that, so it rises from
            // behind the pillar.
            services_.engine.tweens.sequence(*crown_)
                .to({.y = crown_->y() - 100}, 500ms, Ease::out_sine)
                .then([this] { crown_->to_front(); })
                .to({.x_scale = kCrownScale, .y_scale = kCrownScale}, 500ms)
                .then([&sounds] { sounds.play_effect("win-step2-crown"); })
                .to({.x = pony_->x() + pony_->width() / 2 + 20, .y = pony_->y() - 10}, 500ms, Ease::out_sine);
        })
        .wait(3500ms)
        .then([this, &sounds] {
            sounds.play_effect("win-step3-sparcle");
            startEndAnimation();
        });
}

// The dark layer fades for a second, and the cloud stays as it is until both are removed together.
void Game::removeItemsWin()
{
    services_.engine.tweens.to(*overlay_, {.alpha = 0}, {.time = 1000ms, .on_complete = [this] {
                                                             overlay_->remove();
                                                             dark_cloud_->remove();
                                                         }});
}

void Game::startEndAnimation()
{
    games::closing_bursts(services_, *this, {.lead = 1ms});
    // Shared by both branches: the scene's wait is used when one was given, otherwise the overlay
    // service's. Either way onGameEnd follows the 4500 ms closing wait.
    auto done = [this] { onGameEnd.emit(); };
    if (wait_)
        wait_(kEndWait, done, false);
    else
        services_.overlays.overlayAndWait(kEndWait, done, false, watch());
}

}  // namespace zr::clouds
