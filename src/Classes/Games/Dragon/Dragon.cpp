/*
 * Runs the dragon game: touches become hops, hops move the rows of pillars, and a frame step
 * launches and moves fireballs. A hop is accepted once the rows have settled, no fall or burn is
 * being recovered from and the end has not begun. The row's gaps are tested when the pony reports
 * its landing, which comes before the rows finish moving. Late in the course the dragon draws near
 * and the fireballs stop. Winning and losing both pass through timed waits to finish(), which
 * reports the stars.
 */
#include "Classes/Games/Dragon/Dragon.hpp"

#include "Classes/Common/Lives.hpp"
#include "Classes/Common/ProgressIndicator.hpp"
#include "Classes/Games/Dragon/Buttons.hpp"
#include "Classes/Games/Dragon/Fireball.hpp"
#include "Classes/Games/Dragon/Pillars.hpp"
#include "Classes/Games/Dragon/Pony.hpp"
#include "Classes/Games/Dragon/Smoke.hpp"
#include "Classes/Games/Dragon/TheDragon.hpp"
#include "Classes/Util/Overlay.hpp"

#include <algorithm>
#include <map>
#include <numeric>

namespace zr::dragon {
namespace {

constexpr float kDragonLift = 325;  // the dragon hovers this far above the bottom edge
constexpr float kApproachDrop = 30, kApproachGrow = 0.1f;
constexpr Ms kLaunchMove = 400ms, kBlowFace = 400ms;
constexpr Ms kFallDrop = 200ms, kOutOfSight = 500ms, kFlyBack = 1200ms;
constexpr float kFallDepth = 500, kPuffBelow = 140;
constexpr Ms kEndPause = 2000ms;
constexpr Ms kLeap = 400ms, kBeforeDrop = 300ms, kDrop = 300ms, kStarsWait = 3000ms;
constexpr Ms kBeforeFlyOff = 400ms, kFlyOff = 300ms;
constexpr float kSitLower = 35, kOffTop = -400;
constexpr float kStarAlpha = 0.6f;
// One copy of the sky's pattern is this many screen heights wide (its picture is drawn 2.5 heights tall).
constexpr float kSkyAcross = 0.075f;
// Listed from far to near: each range is added after the one before it and so covers its foot.
constexpr std::array<float, 3> kMountainY{0.5f, 0.58f, 0.64f};

// Maps the names used with play_effect() to file paths. The table is built on the first call and
// then shared, and a name may differ from its file's.
const std::map<std::string, std::string>& dragon_sounds()
{
    static const std::map<std::string, std::string> sounds = [] {
        std::map<std::string, std::string> m;
        const std::pair<const char*, const char*> files[] = {
            {"jump-1", "jump-1"},         {"jump-2", "jump-2"},
            {"fall-down", "fall-down"},   {"bring-up", "bring-up"},
            {"fireball", "fierball"},     {"fb-hit", "fb-hit"},
            {"dragon-hmm", "dragon-hmm"}, {"tut-end-befor-jump", "tut-end-befor-jump"},
            {"boss-end", "boss-end"},     {"bg-loop", "bg-loop"}};
        for (const auto& [name, file] : files) m[name] = std::string(kSoundFolder) + file + ".mp3";
        return m;
    }();
    return sounds;
}

}  // namespace

Dragon::Dragon(Services& services, OverlayWait wait)
    : services_(services), wait_(std::move(wait)), config_(services.layout.W, services.layout.H)
{
    name = "dragon-game";
    const float W = config_.W, H = config_.H;
    // Frames between fireballs, drawn once for the whole game: at 60 frames a second, 2.5 to 5
    // seconds.
    interval_ = services.engine.random.between(150, 300);
    services.sound_controls.prepare_effect(dragon_sounds());
    build_background();
    // The order of adding is the drawing order: the dragon lies behind the pillars, fireballs pass
    // in front of them, and the pony, the smoke and the controls come on top.
    dragon_layer_ = &add<Group>();
    dragon_layer_->name = "dragon-layer";
    pillar_layer_ = &add<Group>();
    pillar_layer_->name = "pillar-layer";
    fire_layer_ = &add<Group>();
    fire_layer_->name = "fireball-layer";
    // The starting rows have no gaps. They are added nearest first, so rows_[i] stands in slot i,
    // which advance_rows() relies on.
    for (std::size_t i = 0; i < config_.pillars.size(); ++i) add_row(false, i);

    dragon_ = &dragon_layer_->add<TheDragon>(services);
    dragon_->set_position(W / 2, H - kDragonLift);

    pony_ = &add<Pony>(services, column_);
    pony_->onLanded.connect(*this, [this](const Landing& l) { landed(l.position); });
    smoke_ = &add<Smoke>(services);

    lives_ = &add<common::Lives>(services, kHearts);
    lives_->onLivesLost.connect(*this, [this] { lost(); });
    lives_->set_position(W - lives_->width() - 40, lives_->height());
    bar_ = &add<common::ProgressIndicator>(services);
    bar_->set_position((W - bar_->width() * bar_->x_scale()) / 2, 40);
    bar_->setIcon("bar-rain");
    bar_->setPC(0);

    buttons_ = &add<Buttons>(services);
    buttons_->leftBtn.connect(*this, [this] { hop(Hop::left); });
    buttons_->rightBtn.connect(*this, [this] { hop(Hop::right); });

    frame_step_ = services.engine.frames.add(*this, [this](Ms) { step(); });
}

void Dragon::build_background()
{
    const float W = config_.W, H = config_.H;
    const SheetRef sheet = services_.pictures.sheet(kPonySheet);
    auto& ground = add<RectShape>(W, H);
    ground.name = "dragon-ground";
    ground.set_anchor(0, 0);
    ground.set_fill_colour(Utils::hex2rgb("43c1ba"));
    const PictureRef pattern = services_.pictures.picture(kSkyPattern, true);
    auto& sky = add<RectShape>(W, H / 2);
    sky.name = "dragon-sky";
    sky.set_anchor(0, 0);
    // With H = 1000 and a pattern 150 wide this gives 75 / 150 = 0.5. A missing or zero-width
    // picture falls back to 1 and avoids dividing by zero.
    const float across = pattern && pattern->width() > 0 ? kSkyAcross * H / pattern->width() : 1;
    sky.set_fill({.picture = pattern, .repeat = true, .picture_scale = across});

    auto picture = [&](const char* frame, float x, float y) -> Picture& {
        auto& p = add<Picture>(sheet, frame);
        p.name = frame;
        p.set_anchor(0.5f, 0.5f);
        p.set_position(x, y);
        return p;
    };
    picture("bg-moon", W / 2, 0.4f * H);
    for (const BackgroundStar& s : config_.stars) {
        auto& star = picture("bg-star", s.x, s.y);
        star.set_alpha(kStarAlpha);
        star.set_scale(s.scale);
        star.set_rotation(s.rotation);
    }
    for (const auto [x, y, scale] :
         {std::array{0.9f * W, -20.0f, 1.4f}, std::array{0.25f * W, 40.0f, 0.7f}}) {
        auto& falling = picture("bg-falling-star", x, y);
        falling.set_alpha(kStarAlpha);
        falling.set_scale(scale);
    }
    const char* ranges[] = {"mountain-1", "mountain-2", "mountain-3"};
    for (std::size_t i = 0; i < kMountainY.size(); ++i) {
        auto& range = picture(ranges[i], W / 2, kMountainY[i] * H);
        const float w = range.width();
        // Fits the range to the screen width and keeps its proportions: a 400 x 100 picture on a
        // screen 800 wide becomes 800 x 200.
        if (w > 0) range.set_size(W, range.height() * W / w);
    }
}

// Adds a row at the far end of rows_ and sends it to the back of its layer, so nearer rows cover
// farther ones.
Pillars& Dragon::add_row(bool gaps, std::size_t slot)
{
    auto& row = pillar_layer_->add<Pillars>(services_, gaps);
    place(row, config_.pillars[slot]);
    rows_.push_back(&row);
    row.to_back();
    return row;
}

void Dragon::place(Node& row, const Slot& slot) const
{
    // A row's pillars run from its own x to the right, so the scaled row has to be centred: with W
    // = 1000 and scale 0.8 it starts at x = 100.
    row.set_position((config_.W - config_.W * slot.scale) / 2, slot.y);
    row.set_scale(slot.scale);
    row.set_alpha(slot.alpha);
}

// Takes one step along the course if the game is ready for it. hop_ must be raised before
// advance_rows(), which reads it to decide whether a new row is due.
void Dragon::hop(Hop direction)
{
    if (!settled_ || recovering_ > 0 || over_) return;
    // At an outer column a hop outwards stays in that column but still moves one row forward.
    column_ = direction == Hop::left ? std::max(1, column_ - 1) : std::min(kColumns, column_ + 1);
    ++hop_;
    bar_->setPC(static_cast<float>(hop_) / kCourseLength);
    settled_ = false;
    advance_rows();
    // True for hops 56 to 60; each brings the dragon 30 units lower and makes it 0.1 larger, in
    // step with the rows.
    if (hop_ > kApproachFrom) {
        services_.engine.tweens.to(*dragon_,
                                   {.y = dragon_->y() + kApproachDrop,
                                    .x_scale = dragon_->x_scale() + kApproachGrow,
                                    .y_scale = dragon_->x_scale() + kApproachGrow},
                                   {.time = config_.jumpAnimationTime});
    }
    if (hop_ >= kCourseLength) begin_win();
    if (hop_ > kApproachFrom && !approach_) begin_approach();
    pony_->jump(column_, direction);
    if (fireball_) fireball_->onJump();
}

// Every row comes one slot nearer; the nearest leaves below the screen and, while the course lasts, a new
// row joins at the far end.
void Dragon::advance_rows()
{
    auto& tweens = services_.engine.tweens;
    const Ms time = config_.jumpAnimationTime;
    auto to_slot = [&](Node& row, const Slot& slot, std::function<void()> done) {
        tweens.to(row,
                  {.x = (config_.W - config_.W * slot.scale) / 2,
                   .y = slot.y,
                   .x_scale = slot.scale,
                   .y_scale = slot.scale,
                   .alpha = slot.alpha},
                  {.time = time, .on_complete = std::move(done)});
    };
    // The 6 starting rows and the 54 added at hops 2 to 55 make the 60 of the course. Hops 56 to
    // 60 add none, so rows_ shrinks to one.
    const bool row_due = hop_ <= kApproachFrom;
    // The front row stays in rows_ until its move ends, after 300 ms. Only then does the new row
    // take the last slot, which the row before it has left, and hops are accepted again.
    to_slot(*rows_.front(), config_.backPosition, [this, row_due] {
        rows_.pop_front();
        if (row_due) add_row(true, config_.pillars.size() - 1);
        settled_ = true;
    });
    for (std::size_t i = 1; i < rows_.size(); ++i) to_slot(*rows_[i], config_.pillars[i - 1], {});
}

void Dragon::landed(int position)
{
    // The pony reports its landing after 210 ms, while the row it left is still rows_[0] until 300
    // ms. The row it lands on is therefore rows_[1]; changing either time can make this test the
    // wrong row.
    const bool gap = rows_.size() > 1 && !rows_[1]->has(position);
    // The winning pose comes about 1.2 seconds after the last hop, ahead of the 2 second wait that
    // leads to leap().
    if (hop_ == kCourseLength) {
        settled_ = false;
        services_.engine.tweens.wait(*this, config_.lastHopGap, [this] {
            services_.sound_controls.play_effect("tut-end-befor-jump");
            pony_->setWin();
        });
    }
    if (gap) fall();
}

// Drops the pony through a gap and brings it back: 200 ms down, 500 ms hidden, 1200 ms up, then
// goToPillar(). These tweens move the pony's group, while jump() moves the sprite inside it, so
// the hop's own descent can go on meanwhile.
void Dragon::fall()
{
    // A count, not a flag, because a fall and a burn can overlap; hops stay blocked until both
    // have ended.
    ++recovering_;
    pony_->lastY = pony_->y();
    lives_->decrease();
    services_.sound_controls.play_effect("fall-down");
    const Sprite& sprite = pony_->getPony();
    smoke_->set_position(sprite.x(), sprite.y() + kPuffBelow);
    smoke_->play();
    auto& tweens = services_.engine.tweens;
    tweens.to(*pony_, {.y = pony_->y() + kFallDepth},
              {.time = kFallDrop, .tag = "jumping", .on_complete = [this] {
                   pony_->set_visible(false);
                   services_.engine.tweens.to(*pony_, {.y = pony_->lastY},
                                              {.time = kFlyBack,
                                               .delay = kOutOfSight,
                                               .ease = Ease::out_sine,
                                               .tag = "jumping",
                                               .on_start =
                                                   [this] {
                                                       pony_->setFlyBack();
                                                       pony_->set_visible(true);
                                                       services_.sound_controls.play_effect("bring-up");
                                                   },
                                               .on_complete =
                                                   [this] {
                                                       // Picks a random pillar of the row the pony fell at,
                                                       // which is the front one by now. With at most two
                                                       // gaps to a row, at least three columns qualify.
                                                       std::vector<int> columns(kColumns);
                                                       std::iota(columns.begin(), columns.end(), 1);
                                                       services_.utils.tableShuffle(columns);
                                                       const Pillars& nearest = *rows_.front();
                                                       const auto pillar = std::ranges::find_if(
                                                           columns, [&](int c) { return nearest.has(c); });
                                                       // column_ has to follow the pony, since the next hop
                                                       // and the fireball test start from it.
                                                       if (pillar != columns.end()) column_ = *pillar;
                                                       pony_->goToPillar(column_, [this] { --recovering_; });
                                                   }});
               }});
}

void Dragon::burn()
{
    // Removing the fireball first keeps the next frame from burning the pony with it again.
    remove_fireball();
    ++recovering_;
    lives_->decrease();
    pony_->setBurned();
    services_.sound_controls.play_effect("fb-hit");
    pony_->lose([this] {
        --recovering_;
        pony_->setDefault();
    });
    launch_count_ = 0;
}

// Runs once a frame. While a fireball is out it is moved and tested and the launch count stands
// still, so the next one is not due until it has gone.
void Dragon::step()
{
    if (paused_ || approach_) return;
    if (win_) {
        remove_fireball();
        return;
    }
    if (fireball_) {
        fireball_->move();
        // Burning is tested before missing. With H = 1000 a fireball burns a pony in its column
        // once its y passes 810, and is removed at 840 if it has met none; hopping into its column
        // between the two also burns.
        if (fireball_->getY() > config_.dangerY && fireball_->getPosition() == column_)
            burn();
        else if (fireball_->getY() >= fireball_->targetY)
            remove_fireball();
        return;
    }
    // The count runs on past interval_ while the dragon moves into place. Testing for equality
    // starts a single launch, and launch() sets the count back to 0 when the fireball appears.
    if (++launch_count_ == interval_) launch();
}

// Moves the dragon over the chosen column of the farthest row, then breathes the fireball there.
// With W = 1000 a column step is 70, so two steps to the left put the dragon at x = 360.
void Dragon::launch()
{
    const FirePosition at = Fireball::generatePosition(services_);
    const float x = config_.W / 2 + Fireball::LAST_PILLAR_WIDTH(config_.W) / 5 *
                                        static_cast<float>(at.relativePosition * at.leftRight);
    services_.engine.tweens.to(*dragon_, {.x = x},
                               {.time = kLaunchMove, .on_complete = [this, at] {
                                    // The approach may have begun during the 400 ms move; no
                                    // fireball may appear after that.
                                    if (approach_) return;
                                    launch_count_ = 0;
                                    dragon_->setFaceBlow();
                                    fireball_ = &fire_layer_->add<Fireball>(services_, at);
                                    services_.sound_controls.play_effect("fireball");
                                    services_.engine.tweens.wait(*this, kBlowFace,
                                                                 [this] { dragon_->setFaceDefault(); });
                                }});
}

void Dragon::remove_fireball()
{
    if (!fireball_) return;
    fireball_->remove();
    // step() and hop() take a null pointer to mean that no fireball is out.
    fireball_ = nullptr;
}

// Called once, at hop 56. From here on step() returns at once, so launching ends for good.
void Dragon::begin_approach()
{
    approach_ = true;
    dragon_->setFaceSurprised();
    services_.sound_controls.play_effect("dragon-hmm");
    dragon_->cancelAnimation();
    remove_fireball();
}

void Dragon::begin_win()
{
    // over_ is what keeps further hops out: settled_ turns true again when the last rows finish
    // moving.
    over_ = true;
    win_ = true;
    settled_ = false;
    dragon_->setFaceSad();
    end_wait(kEndPause, [this] { leap(); });
}

// The pony leaps onto the dragon's head and sits there a moment while the stars circle, then flies off.
void Dragon::leap()
{
    // Must come before the sequence below: it holds the tweens running now, while those started
    // afterwards still play.
    pause();
    auto& tweens = services_.engine.tweens;
    Sprite& sprite = pony_->getPony();
    const float h = dragon_->body_height();
    // With the dragon at y = 500 and a body 200 high, the pony rises to 300 and drops to 365.
    const float top = dragon_->y() - h, seat = dragon_->y() - h / 2 - kSitLower;
    tweens.sequence(sprite)
        .to({.x = dragon_->x(), .y = top}, kLeap)
        .wait(kBeforeDrop)
        .then([this] { services_.sound_controls.play_effect("boss-end"); })
        .to({.y = seat}, kDrop, Ease::out_back)
        .then([this, &sprite] {
            dragon_->animateStars();
            // Three or two hearts left give three stars, one heart gives two. The pony is gone
            // after 700 ms, well within this 3 second wait.
            end_wait(kStarsWait, [this] { finish(std::min(kHearts, lives_->getCurrentLives() + 1)); });
            services_.engine.tweens.to(sprite, {.y = kOffTop},
                                       {.time = kFlyOff, .delay = kBeforeFlyOff, .ease = Ease::out_sine});
        });
}

void Dragon::lost()
{
    over_ = true;
    settled_ = false;
    end_wait(kEndPause, [this] {
        pause();
        finish(1);
    });
}

void Dragon::finish(int stars)
{
    // Reports the end of the game at most once; a second ending that comes due later is ignored.
    if (ended_) return;
    ended_ = true;
    ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = stars});
}

void Dragon::end_wait(Ms time, std::function<void()> then)
{
    // The wait may outlast the game, so the callback checks that the game still exists before it
    // touches any member.
    auto guarded = [this, alive = watch(), then = std::move(then)] {
        if (alive.alive()) then();
    };
    TimedOverlay& wait = wait_ ? wait_(time, guarded, false)
                               : services_.overlays.overlayAndWait(time, guarded, false, watch());
    // Each wait is kept with its own watch, because it may be gone by the time clean() goes
    // through the list.
    end_waits_.emplace_back(&wait, wait.watch());
}

void Dragon::pause()
{
    // Repeated calls do nothing, so tweens started after the first pause, such as those of leap(),
    // are not held by a second one.
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_all();
}

void Dragon::resume()
{
    if (!paused_) return;
    paused_ = false;
    services_.engine.tweens.resume_all();
}

void Dragon::clean()
{
    // Stops the frame step and ends the waits still alive. Both records are cleared, so a second
    // call finds nothing to do.
    if (frame_step_) services_.engine.frames.remove(frame_step_);
    frame_step_ = 0;
    for (auto& [wait, alive] : end_waits_)
        if (alive.alive()) wait->clean();
    end_waits_.clear();
}

}  // namespace zr::dragon
