/*
 * Runs the pancake game as a chain of scenes, in which the end of one tween, wait or signal starts
 * the next: order card, batter, stove, turning, lifting, four rows of plates, score. Parts that
 * come and go are held as a pointer with a watch, and the accessors return null once the part is
 * gone. During cooking a one-second timer drives tick, while the flags armed_, flipped_, lifted_
 * and burnt_ decide what a touch on the spatula or a turn of the knob may do. Every ending goes
 * through end_wait, which reports stars_.
 */
#include "Classes/Games/Pancakes/Game.hpp"

#include "Classes/Games/Pancakes/Kitchen.hpp"
#include "Classes/Games/Pancakes/Make/Cook.hpp"
#include "Classes/Games/Pancakes/Menu.hpp"
#include "Classes/Games/Pancakes/RecipeStore.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Util/Overlay.hpp"
#include "platform/engine.hpp"

#include <map>

namespace zr::pancakes {
namespace {

constexpr float kCardScale = 0.65f;
constexpr float kLiftHeight = 150;  // over the spatula, as the pancake leaves the pan
constexpr const char* kPulseTag = "nextButtonPulse";

const std::map<std::string, std::string>& pancake_sounds()
{
    static const std::map<std::string, std::string> sounds = [] {
        std::map<std::string, std::string> m;
        for (const char* name :
             {"menu-swipe-in", "menu-swipe-out", "stove-swipe-in", "stove-swipe-out", "patty-fall",
              "knob-click",    "burger-flip",    "meat-sizzling",  "itemdrop",        "dino-eat",
              "correctItem",   "check",          "done",           "butter",          "egg-break",
              "egg-wobble",    "flour",          "milk",           "mixture-inpan",   "spun-fillup",
              "sugar",         "whisking-loop",  "wrong-food"})
            m[name] = std::string(kSoundFolder) + name + ".mp3";
        // These two keys differ from their file names, so the loop above cannot build their paths.
        m["njam"] = std::string(kSoundFolder) + "njam-njam.mp3";
        m["notgood"] = std::string(kSoundFolder) + "not-good.mp3";
        return m;
    }();
    return sounds;
}

}  // namespace

Game::Game(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "pancakes-game";
    W = services.layout.W, H = services.layout.H;
    services.sound_controls.prepare_effect(pancake_sounds());
    // Both values outlive a game in the preferences. The recipe is read back for the score in
    // completePancake, so toppings left from an earlier round would count if it were not emptied
    // here.
    services.preference.set("plateIndex", Value(0));
    save_recipe(services.preference, "currentRecipe", Recipe{});

    ponny_ = &add<Ponny>(services);
    ponny_->set_scale(ponnyScale);
    // Starts below the lower edge of the screen, and hidden, until zoomTable brings it up.
    ponny_->set_position((W - ponny_->width()) * 0.75f, H + ponny_->height());
    ponny_->set_visible(false);
    table_ = &add<KitchenTable>(services);
    table_->zoom();
    table_->set_y(H - table_->height());

    next_button_ = &add<Picture>(services.pictures.picture(kArrow), kArrowWidth, kArrowHeight);
    next_button_->name = "next-button";
    next_button_->set_anchor(0, 0);
    next_button_->set_scale(0.75f);
    // With its left edge as anchor and a scale of 0.75, the button ends flush with the right edge
    // of the screen. Its y is set later, when the first row of plates is there to measure from.
    next_button_->set_x(W - 0.75f * kArrowWidth);
    next_button_->set_visible(false);
    next_button_->on_touch([this](const TouchEvent& e) {
        if (e.phase != Phase::ended || !next_button_->visible()) return true;
        // Hidden before the row is removed, so a second tap during the change fails the visible
        // test above and cannot move the game on by two stages.
        next_button_->set_visible(false);
        // What already lies in the pancake stops reacting to touch before the next row arrives.
        for (const auto& child : children())
            if (child->name == "inpancake") child->clear_touch_listeners();
        removePlates();
        return true;
    });
    zoomTable();
}

void Game::wait(Ms time, std::function<void()> then)
{
    services_.engine.tweens.wait(*this, time, std::move(then));
}

void Game::zoomTable()
{
    wait(200ms, [this] {
        table_->unzoom();
        // The table drops just below the screen at full size and then slides up to the place it
        // had.
        table_->set_y(H);
        services_.engine.tweens.to(
            *table_, {.y = H - table_->height()},
            {.time = 500ms, .ease = Ease::out_sine, .on_complete = [this] {
                 // Worked out only now, because it needs the table's final y: with the table at
                 // 500 and a pony 200 high at scale 1, it is 500 + 50 + 20 = 570.
                 const float rise = table_->y() + 0.25f * ponny_->height() * ponnyScale + 20;
                 services_.engine.tweens.to(*ponny_, {.y = rise},
                                            {.time = 500ms,
                                             .ease = Ease::out_sine,
                                             .on_start = [this] { ponny_->set_visible(true); },
                                             .on_complete =
                                                 [this] {
                                                     ponny_->to_front();
                                                     ponny_->playYes();
                                                     wait(2250ms, [this] { addMenu(); });
                                                 }});
             }});
    });
}

// Brings in the card with the order, then the arrow that dismisses it. The arrow takes touches
// only from six seconds after the card has arrived, which gives the child time to look at the
// order.
void Game::addMenu()
{
    auto& menu = add<Menu>(services_);
    menu_ = &menu;
    menu_alive_ = menu.watch();
    menu.set_scale(kCardScale);
    menu.set_x(-W);
    const float cw = kCardScale * menu.width(), ch = kCardScale * menu.height();
    const float tx = (W - cw) / 2;
    menu.set_y((H - ch / 2) / 2 - 60);
    // Kept here because the card is removed when the arrow is pressed, while the plates and the
    // final score still need the order.
    order_ = menu.recipe;

    auto& arrow = add<Picture>(services_.pictures.picture(kArrow), kArrowWidth, kArrowHeight);
    arrow.name = "menu-arrow";
    arrow.set_anchor(0.5f, 0.5f);
    arrow.set_scale(0.7f);
    arrow.set_alpha(0);
    // Measured from tx, where the card will stop, since the card itself is still off the screen.
    // The arrow is anchored at its middle and scaled to 0.7, so 0.35 of its size is half of it:
    // its right edge lies 10 inside the card's right edge and its lower edge 50 above the card's.
    arrow.set_position(tx + cw - 0.35f * kArrowWidth - 10, menu.y() + ch - 0.35f * kArrowHeight - 50);
    menu_arrow_ = &arrow;
    menu_arrow_alive_ = arrow.watch();
    services_.sound_controls.play_effect("menu-swipe-in");
    services_.engine.tweens.to(
        menu, {.x = tx},
        {.time = 350ms, .ease = Ease::in_quart, .on_complete = [this] {
             wait(6000ms, [this] {
                 Picture* a = menu_arrow();
                 if (!a) return;
                 services_.sound_controls.play_effect("knob-click");
                 a->on_touch([this](const TouchEvent& e) {
                     if (e.phase == Phase::ended) menuArrowPressed();
                     return true;
                 });
                 auto& tweens = services_.engine.tweens;
                 tweens.to(*a, {.alpha = 1.0f},
                           {.time = 500ms, .ease = Ease::out_quint, .on_complete = [this, a] {
                                services_.engine.tweens.to(
                                    *a, {.alpha = 0.75f},
                                    {.time = 500ms, .ease = Ease::in_quint, .on_complete = [this, a] {
                                         services_.engine.tweens.to(
                                             *a, {.alpha = 1.0f},
                                             {.time = 350ms, .ease = Ease::in_quint, .on_complete = [this] {
                                                  pulseArrow();
                                              }});
                                     }});
                            }});
             });
         }});
}

// Grows the arrow from 0.7 to 0.84 and back in 1.5 seconds, then calls itself. Both halves carry
// the same tag, so menuArrowPressed can stop the cycle in either one, and the null check ends it
// if the arrow has gone.
void Game::pulseArrow()
{
    Picture* a = menu_arrow();
    if (!a) return;
    services_.engine.tweens.to(
        *a, {.x_scale = 0.84f, .y_scale = 0.84f},
        {.time = 750ms, .ease = Ease::out_expo, .tag = kPulseTag, .on_complete = [this, a] {
             services_.engine.tweens.to(
                 *a, {.x_scale = 0.7f, .y_scale = 0.7f},
                 {.time = 750ms, .ease = Ease::out_expo, .tag = kPulseTag, .on_complete = [this] {
                      pulseArrow();
                  }});
         }});
}

void Game::menuArrowPressed()
{
    Picture* a = menu_arrow();
    Menu* card = menu();
    if (!a || !card) return;
    // The pulse works on the arrow and restarts itself, so it is stopped before the arrow is
    // removed.
    services_.engine.tweens.cancel_tag(kPulseTag);
    a->remove();
    services_.sound_controls.play_effect("menu-swipe-out");
    services_.engine.tweens.to(*card, {.x = -W},
                               {.time = 350ms, .ease = Ease::in_quart, .on_complete = [this, card] {
                                    card->remove();
                                    // The batter scene starts a second after the card has left,
                                    // and its completion signal leads on to the stove.
                                    wait(1000ms, [this] {
                                        auto& cook = add<Cook>(services_);
                                        cook_ = &cook;
                                        cook_alive_ = cook.watch();
                                        cook.onCookComplete.connect(*this, [this] { addOven(); });
                                    });
                                }});
}

void Game::addOven()
{
    auto& oven = add<Oven>(services_);
    oven_ = &oven;
    oven_alive_ = oven.watch();
    // No touch reaches the knob until the ladle has gone and the spatula lies ready.
    oven.disableOven();
    // The change takes effect half a second after the knob is turned, so ovenSwitched checks the
    // state of the game afresh when it runs.
    oven.onOvenChangeState.connect(
        *this, [this](const std::string& state) { wait(500ms, [this, state] { ovenSwitched(state); }); });
    if (Cook* c = cook(); c && c->ladle) c->ladle->to_front();
    oven.set_position(W, H - oven.height());
    services_.sound_controls.play_effect("stove-swipe-in");
    services_.engine.tweens.to(oven, {.x = (W - oven.width()) / 2},
                               {.time = 500ms, .ease = Ease::out_cubic, .on_complete = [this] {
                                    // The pancake is placed from the pan's position, so this has
                                    // to wait until the stove has stopped moving.
                                    addPancake();
                                    wait(500ms, [this] {
                                        if (Cook* c = cook()) c->addMix();
                                        if (Pancake* p = raw_pancake()) p->showRaw();
                                    });
                                }});
}

void Game::addPancake()
{
    auto& raw = add<Pancake>(services_);
    raw_ = &raw;
    raw_alive_ = raw.watch();
    const float s = services_.layout.aspectRatio < 1.5 ? 0.9f : 1.0f;
    raw.set_scale(s);
    const Picture& pan = *oven_->pan;
    const float P = pan.to_content(pan.position()).y;
    // With W at 1000, P at 600, a scale of 1 and a pan 200 high, the pancake goes to x 500 and y
    // 600 - 100 + 40 = 540.
    raw.set_position(W / 2, P - 0.5f * s * pan.height() + 40);
    // An unseen circle, 60 across, centred on the pancake. It is the point the spatula travels to
    // in spatulaTouched.
    auto& aim = add<Circle>(30.0f);
    aim.name = "spatula-aim";
    aim.set_anchor(0, 0);
    aim.set_alpha(0);
    aim.set_position(W / 2 - 30, raw.y() + (raw.picture().height() - 60) / 2);
    aim_ = &aim;
    // The ladle and the rest of the batter scene go first; only then does the spatula appear.
    wait(2000ms, [this] {
        if (Cook* c = cook()) {
            c->removeLadle();
            c->remove();
        }
        addSpatula();
    });
}

void Game::addSpatula()
{
    auto& spatula = add<Spatula>(services_, aim_);
    spatula_ = &spatula;
    spatula_alive_ = spatula.watch();
    spatula.set_rotation(-90);
    spatula.set_position((W - spatula.length() / 2) * 0.75f, oven_->y() - spatula.blade_width() / 2 - 20);
    // afterFlip brings the spatula back to this place and angle.
    rest_ = spatula.position();
    rest_rotation_ = spatula.rotation();
    raw_->to_front();
    aim_->to_front();
    spatula.set_alpha(0);
    // The knob may work only from here on, because ovenSwitched places the clock by the spatula,
    // which did not exist before.
    oven_->enableOven();
    services_.engine.tweens.to(spatula, {.alpha = 1.0f},
                               {.time = 1000ms, .delay = 500ms, .ease = Ease::out_quart});
    spatula.on_touch([this](const TouchEvent& e) {
        spatulaTouched(e);
        return true;
    });
}

void Game::ovenSwitched(const std::string& state)
{
    Oven* stove = oven();
    // Once the pancake is lifted or burnt the knob has no further effect, even for a change that
    // was already waiting out its half second.
    if (!stove || lifted_ || burnt_) return;
    if (state == "on") {
        // Only the first switch-on makes a clock; later ones go on with the same clock and timer.
        if (!timer_started_) {
            auto& clock = add<Clock>();
            clock_ = &clock;
            clock_alive_ = clock.watch();
            clock.set_position(spatula_->x() - spatula_->length() / 2 - clock.width(), spatula_->y());
        }
        raw_->addSmoke();
        services_.sound_controls.play_effect("meat-sizzling");
        startpancakeTimer();
    } else {
        // Switching off pauses the cooking without losing it: at 4 ticks, the next switch-on goes
        // on to the fifth.
        if (timer_running_) {
            services_.engine.timers.pause(timer_);
            timer_running_ = false;
            raw_->removeSmoke();
        }
        stove->enableOven();
    }
}

// The first call starts the timer and later ones resume the same one, so ticks_ survives a pause.
// timer_running_ mirrors the timer's state and keeps it from being resumed twice.
void Game::startpancakeTimer()
{
    if (!timer_started_) {
        timer_started_ = true;
        timer_running_ = true;
        timer_ = services_.engine.timers.after(
            *this, 1000ms, [this](const TimerTick&) { tick(); }, 0);
    } else if (!timer_running_) {
        services_.engine.timers.resume(timer_);
        timer_running_ = true;
    }
    if (Oven* stove = oven()) stove->enableOven();
}

void Game::tick()
{
    ++ticks_;
    // Tick 5 gives 50, which shows the hand and arms the spatula. Tick 10 gives 100, a full clock,
    // and tick 11 burns the pancake.
    const float percent = static_cast<float>(ticks_) / kBurnTicks * 100;
    if (Clock* c = clock()) c->setTimeProgress(percent);
    if (percent >= 50 && !hint_shown_) {
        // Without this flag each tick from the fifth on would add another hand. afterFlip clears
        // it, so the second side gets its own hint.
        hint_shown_ = true;
        auto& hand = add<Hand>(services_);
        hand_ = &hand;
        hand_alive_ = hand.watch();
        hand.set_position(spatula_->x() - 0.75f * spatula_->length() + hand.picture().width(),
                          spatula_->y() + spatula_->blade_width() / 2);
        hand.to_front();
        hand.showHand();
        // This is the only place that arms the spatula, so the pancake cannot be turned or lifted
        // before its side is half done.
        armed_ = true;
    }
    if (ticks_ > kBurnTicks) burn();
}

void Game::burn()
{
    // Set first, because it shuts out the knob and the spatula and stops a turn that is already
    // under way at its next check.
    burnt_ = true;
    armed_ = false;
    if (Clock* c = clock()) c->set_visible(false);
    services_.engine.timers.cancel(timer_);
    timer_ = {};
    timer_running_ = false;
    raw_->burned();
    raw_->addSmoke(true);
    services_.sound_controls.play_effect("notgood");
    stars_ = 1;
    end_wait(4000ms);
}

void Game::spatulaTouched(const TouchEvent& e)
{
    if (Pancake* p = raw_pancake()) p->to_front();
    // The pancake covers the spatula, but never the burn clock: it must stay readable through the turn.
    if (Clock* c = clock()) c->to_front();
    if (hand_alive_.alive()) hand_->hideHand();
    if (e.phase != Phase::began || !armed_ || burnt_) return;
    // Cleared at once, so another touch cannot start a second set of movements while the spatula
    // is on its way.
    armed_ = false;
    services_.engine.touch.release_focus();
    // The first armed touch turns the pancake; flipped_ is set only after that turn, so the next
    // armed touch lifts it. Setting lifted_ here also shuts out the knob during the movement.
    if (flipped_) lifted_ = true;
    if (timer_running_) {
        // The count stands still and starts again from 0 while the spatula works, so the time of
        // the movement does not cook the pancake.
        services_.engine.timers.pause(timer_);
        ticks_ = 0;
        timer_running_ = false;
    }
    const float half = spatula_->length() / 2;
    auto& tweens = services_.engine.tweens;
    // The aim is half the spatula's length away from its x: with the aim at 470 and a length of
    // 400, the spatula goes to 670. It then moves to the aim's height and rises by 35 before the
    // pancake is turned or lifted.
    tweens.to(*spatula_, {.x = aim_->x() + half, .rotation = -115.0f},
              {.time = 1000ms, .delay = 200ms, .on_complete = [this] {
                   services_.engine.tweens.to(*spatula_, {.y = aim_->y() - 25},
                                              {.time = 500ms, .on_complete = [this] {
                                                   services_.engine.tweens.to(
                                                       *spatula_, {.y = spatula_->y() - 35},
                                                       {.time = 350ms, .delay = 75ms, .on_complete = [this] {
                                                            if (burnt_) return;  // it burnt on the way
                                                            if (lifted_)
                                                                lift();
                                                            else
                                                                afterFlip();
                                                        }});
                                               }});
               }});
}

void Game::afterFlip()
{
    raw_->flip();
    services_.engine.tweens.to(*spatula_, {.x = rest_.x, .y = rest_.y, .rotation = rest_rotation_},
                               {.time = 500ms, .delay = 500ms, .on_complete = [this] {
                                    if (burnt_) return;
                                    if (Clock* c = clock()) c->setTimeProgress(0);
                                    // The second side starts from nothing: clock and count at 0,
                                    // spatula unarmed and hint unused. This waits until the
                                    // spatula is back at rest.
                                    ticks_ = 0;
                                    armed_ = false;
                                    hint_shown_ = false;
                                    flipped_ = true;
                                    Oven* stove = oven();
                                    // With the stove off the timer stays paused until the knob is
                                    // turned on again. If the timer is already running, it is not
                                    // resumed a second time.
                                    if (stove && stove->running && !timer_running_) {
                                        services_.sound_controls.play_effect("meat-sizzling");
                                        services_.engine.timers.resume(timer_);
                                        timer_running_ = true;
                                    }
                                }});
}

void Game::lift()
{
    raw_->removeSmoke();
    // Both rise to the same height: the pancake's top edge comes to rest above the spatula's middle.
    const float up = spatula_->y() - kLiftHeight;
    services_.engine.tweens.to(*spatula_, {.y = up}, {.time = 500ms});
    // Both movements take the same time, and only the pancake's leads on, so removeOven runs once.
    services_.engine.tweens.to(*raw_, {.y = up}, {.time = 500ms, .on_complete = [this] { removeOven(); }});
}

// With the pancake up, the clock goes and the stove slides away; a moment after it has gone, the cooked
// pancake takes the raw one's place.
void Game::removeOven()
{
    services_.engine.timers.cancel(timer_);
    timer_ = {};
    timer_running_ = false;
    if (Clock* c = clock()) c->remove();
    // Shared by both ways out: after the stove has slid away, or at once when there is no stove.
    auto serve = [this] {
        wait(1500ms, [this] {
            if (Spatula* s = spatula()) s->remove();
            // Read before the raw pancake is removed, so the cooked one starts to fall from the
            // same height.
            const float y = raw_->y();
            raw_->remove();
            addPancakeForMake(y);
        });
    };
    Oven* stove = oven();
    if (!stove) return serve();
    services_.sound_controls.play_effect("stove-swipe-out");
    services_.engine.tweens.to(*stove, {.x = -W / 2}, {.time = 500ms, .on_complete = [this, serve] {
                                                           if (Oven* s = oven()) s->remove();
                                                           serve();
                                                       }});
}

void Game::addPancakeForMake(float y)
{
    auto& done = add<Pancake>(services_, true);
    cooked_ = &done;
    done.name = "pancake";
    const float ph = done.height();
    const float centre = services_.layout.nominal_width / 2;
    done.set_position(centre - done.width() / 2, y);
    // The end of the fall, worked out beforehand because the sensor is placed there while the
    // pancake is still above. With H at 768 and a height of 200 it is 543.
    const float resting = H - ph - 25;
    auto& plate = add<Picture>(services_.pictures.sheet(kSheet), "plate");
    plate.name = "pancake-plate";
    plate.set_anchor(0, 0);
    plate.set_scale(1.5f);
    plate.set_position((W - 1.5f * plate.width()) / 2, H - ph + 15);
    auto& target = add<Circle>(40.0f);
    target.name = "pancakeSensor";
    // Stretched by 1.5 sideways, the circle of radius 40 becomes an ellipse 120 by 80, which is
    // why half of 120 and a height of 80 are taken off below.
    target.set_anchor(0, 0);
    target.set_fill_colour({0, 0, 0, 1});
    target.set_alpha(0);
    target.set_x_scale(1.5f);
    target.set_position(centre - 1.5f * 40, resting + (ph - 80) / 2 - 5);
    // This points to the unseen ellipse, not to the picture of the pancake, and it is set before
    // the first row of plates is made.
    pancake = &target;
    done.to_front();
    target.to_front();
    services_.sound_controls.play_effect("patty-fall");
    services_.engine.tweens.to(done, {.y = resting},
                               {.time = 550ms, .ease = Ease::in_quart, .on_complete = [this] {
                                    addPlates();
                                    if (PlatesTable* row = plates())
                                        next_button_->set_y(row->y() + 0.75f * kArrowHeight + 10);
                                }});
}

// Runs once per stage and makes row_ point to the new row. The button is raised after the row so
// that the plates do not cover it.
void Game::addPlates()
{
    auto& row = add<PlatesTable>(services_, stage_);
    row_ = &row;
    row_alive_ = row.watch();
    row.set_position((W - row.width()) / 2, table_->y() + row.height() + 30);
    row.to_front();
    next_button_->to_front();
    row.onFoodInPlace.connect(*this, [this](int slot) {
        // Slots count from 1 and the order from 0, so slot 3 looks at entry 2. A slot outside the
        // range is never read from the order and counts as wrong.
        if (slot >= 1 && slot <= kSlots && order_[static_cast<std::size_t>(slot - 1)] == 1) {
            ponny_->playYes();
            services_.sound_controls.play_effect("correctItem");
        } else {
            ponny_->playNo();
            services_.sound_controls.play_effect("notgood");
        }
    });
    row.onPlatesReady.connect(*this, [this] { next_button_->set_visible(true); });
}

void Game::removePlates()
{
    PlatesTable* row = plates();
    if (!row) return;
    row->remove_plates();
    // The row has a second to clear its plates before it is removed and the stage goes up.
    wait(1000ms, [this] {
        if (PlatesTable* r = plates()) r->remove();
        ++stage_;
        // The stage starts at 1, so rows come for stages 1 to 4, and reaching 5 ends the dressing.
        if (stage_ <= 4) {
            addPlates();
            next_button_->to_front();
        } else {
            next_button_->set_visible(false);
            wait(1000ms, [this] { completePancake(); });
        }
    });
}

void Game::completePancake()
{
    services_.sound_controls.play_effect("done");
    games::CartoonFx(services_).emitSmallStarsFromPoint(*this, cooked_->x() + cooked_->width() / 2,
                                                        cooked_->y() - cooked_->height() / 2, "ffb2b9");
    wait(2000ms, [this] {
        services_.sound_controls.play_effect("dino-eat");
        wait(1000ms, [this] {
            // The recipe is read only now, after the last row, and compared with the order kept
            // from the card. No mismatch gives 3 stars, one gives 2, and two or more give 1.
            const int mismatches = compareRecipes(order_, read_recipe(services_.preference, "currentRecipe"));
            if (mismatches == 0) {
                ponny_->playYes();
                services_.sound_controls.play_effect("njam");
                stars_ = 3;
                exact_ = true;
                wait(3000ms, [this] { showFinalMenu(); });
            } else {
                ponny_->playNo();
                services_.sound_controls.play_effect("notgood");
                stars_ = mismatches == 1 ? 2 : 1;
                wait(2000ms, [this] { showFinalMenu(); });
            }
        });
    });
}

void Game::showFinalMenu()
{
    auto& card = add<Menu>(services_, true);
    // The first card is long gone, so the same pointer and watch now serve the final one.
    menu_ = &card;
    menu_alive_ = card.watch();
    card.set_scale(kCardScale);
    const float cw = kCardScale * card.width(), ch = kCardScale * card.height();
    card.set_position(-W, (H - ch / 2) / 2 - 60);
    services_.sound_controls.play_effect("menu-swipe-in");
    services_.engine.tweens.to(card, {.x = (W - cw) / 2}, {.time = 350ms, .ease = Ease::in_quart});
    Menu* c = &card;
    card.onFinalMenuEnd.connect(*this, [this, c] {
        services_.engine.tweens.to(
            *c, {.x = -W}, {.time = 350ms, .delay = 3000ms, .ease = Ease::in_quart, .on_complete = [this, c] {
                                services_.sound_controls.play_effect("menu-swipe-out");
                                c->remove();
                            }});
        // An exact order gets the longer wait, which leaves room for the bursts and for the card's
        // exit after 3000 + 350 ms.
        if (exact_) {
            celebrate();
            end_wait(5000ms);
        } else {
            end_wait(2000ms);
        }
    });
}

void Game::celebrate()
{
    services_.sound_controls.play_effect("aplauz");
    games::closing_bursts(services_, *this);
}

// The end: a blocking wait, then the stars. It ends with the scene, so a game left meanwhile reports nothing.
void Game::end_wait(Ms time)
{
    finished_ = true;
    // The stars are read when the wait is over, not when it starts.
    auto end = [this] { ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = stars_}); };
    if (wait_)
        wait_(time, end, false);
    else
        services_.overlays.overlayAndWait(time, end, false, watch());
}

void Game::pause()
{
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_all();
    // The burn timer is not a tween, so it needs its own pause. timer_running_ stays as it was,
    // which tells resume whether to start the timer again: one that was paused by switching off
    // the stove stays paused.
    if (timer_running_) services_.engine.timers.pause(timer_);
}

void Game::resume()
{
    if (!paused_) return;
    paused_ = false;
    services_.engine.tweens.resume_all();
    if (timer_running_) services_.engine.timers.resume(timer_);
}

void Game::clean()
{
    services_.engine.timers.cancel(timer_);
    timer_ = {};
    // With this cleared, a later resume leaves the cancelled timer alone.
    timer_running_ = false;
}

}  // namespace zr::pancakes
