/*
 * Leads the player through the stages of the game, where each stage starts the next by a signal or
 * a finished tween. A hidden grid of circles measures the scratching; once enough of it is gone
 * and the finger lifts, the cover fades and the field takes over. The collected pieces bring the
 * puzzle, the whole key brings the castle, its open door the zoom, and the zoom the duel, whose
 * end is passed on as the end of the game. Parts that leave early are reached through a Watch, as
 * their pointers stay set after removal.
 */
#include "Classes/Games/Clouds/Clouds.hpp"

#include "Classes/Games/Clouds/Castle.hpp"
#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Classes/Games/Clouds/Config.hpp"
#include "Classes/Games/Clouds/Game.hpp"
#include "Classes/Games/Clouds/Objects.hpp"
#include "Classes/Games/Clouds/Paper.hpp"
#include "Classes/Games/Clouds/Progress.hpp"
#include "Classes/Games/Clouds/Puzzle.hpp"
#include "Classes/Games/Clouds/Scratch.hpp"
#include "Classes/Games/Clouds/Stars.hpp"
#include "platform/display/shape.hpp"

#include <array>
#include <cmath>
#include <map>
#include <string>

namespace zr::clouds {
namespace {

// Centres are 60 apart and the reach is 25, so the circles do not touch and one point can clear
// one circle at most.
constexpr float kGrid = 60, kCircleRadius = 25, kGridFoot = 35;
constexpr float kBarFromBottom = 60;
constexpr float kPuffWidth = 70, kPuffHeight = 47.5f;
// The same text as the tag in Cloud.cpp, so cancelling it here reaches the puffs of the bursting
// clouds too.
constexpr const char* kPuffTag = "cloudsTag";
constexpr const char* kHandOverTag = "gameTransition";

const std::map<std::string, std::string>& clouds_sounds()
{
    static const std::map<std::string, std::string> sounds = [] {
        // The first name is the one passed to play_effect, the second the file's. Several differ,
        // so a change to one must not be copied to the other. The array size must match the rows:
        // a missing row would leave null pointers, from which no string can be built.
        constexpr std::array<std::pair<const char*, const char*>, 28> kFiles{{
            {"wrong-placed", "wrong-placed"},
            {"scratching", "scratch-clouds"},
            {"bar-finish", "bar-finish"},
            {"found", "found"},
            {"notfound", "notfound"},
            {"movebone", "movebone"},
            {"placekey", "key-part-place"},
            {"transition", "transition"},
            {"bag-slideIn", "bag-slideIn"},
            {"bag-open", "bag-open"},
            {"scroll-show", "scroll-show"},
            {"scroll-paper", "scroll-paper"},
            {"key-shadow-show", "key-shadow-show"},
            {"cloud-hit", "cloud-hit"},
            {"cloud-burst", "cloud-burst"},
            {"collect-item_show-bottom", "colect-itam_show-bottom"},
            {"slide_hand", "hands-bottom-slideIN"},
            {"pony-show", "pony-show"},
            {"dragon-show", "dragon-show"},
            {"win-step1", "win-step1"},
            {"win-step2-crown", "win-step2-crown"},
            {"win-step3-sparcle", "win-step3-sparcle"},
            {"hand-show", "hand-show"},
            {"castle-show", "castle-show"},
            {"castle-zoom", "castle-zoom"},
            {"castle-door", "castle-dor-open"},
            {"puff-fall", "puff-fall"},
            {"oops", "oops"},
        }};
        std::map<std::string, std::string> table;
        for (const auto& [name, file] : kFiles)
            table[name] = std::string(kFolder) + "Sounds/" + file + ".mp3";
        return table;
    }();
    return sounds;
}

}  // namespace

Clouds::Clouds(Services& services, OverlayWait wait) : services_(services), wait_(std::move(wait))
{
    name = "clouds-game";
    const float W = services.layout.W, H = services.layout.H;
    services.sound_controls.prepare_effect(clouds_sounds());
    stars_ = &add<Stars>(services);

    field_ = &add<Objects>(services, kKeyName);
    // Tells later callbacks whether the field still exists; field_ itself is not reset when the
    // field is removed.
    field_alive_ = field_->watch();
    field_->onCollectFinished.connect(*this, [this] { collected(); });
    field_->addObjects();
    field_->showBag();

    scratch_ = &add<Scratch>(services);
    scratch_alive_ = scratch_->watch();
    scratch_->set_position(0, 0);
    scratch_->scratchingStart.connect(*scratch_, [this](Vec2 at) { erase_at(at, true); });
    scratch_->scratchingMove.connect(*scratch_, [this](Vec2 at) { scratch_moved(at); });
    scratch_->scratchReleased.connect(*scratch_, [this] { released(); });

    circle_group_ = &add<Group>();
    circle_group_->name = "scratch-circles";
    bar_ = &add<Progress>(services);
    bar_alive_ = bar_->watch();
    bar_->name = "scratch-bar";
    bar_->setPC(1);
    bar_->hide();
    bar_->set_position(W / 2 - bar_->width() / 2, H - kBarFromBottom);
}

void Clouds::show()
{
    // The grid is built once. After the scratching is over circle_group_ is null, and a late call
    // does nothing.
    if (grid_built_ || !circle_group_) return;
    grid_built_ = true;
    const float W = services_.layout.W, H = services_.layout.H;
    // A layout of 1024 by 768 gives 17 columns and 12 rows, or 204 circles, the first at (35, 60).
    const int columns = static_cast<int>(std::floor(W / kGrid));
    const int rows = static_cast<int>(std::floor((H - kGridFoot) / kGrid));
    for (int i = 1; i <= columns; ++i) {
        for (int j = 1; j <= rows; ++j) {
            auto& circle = circle_group_->add<Circle>(kCircleRadius);
            circle.set_anchor(0.5f, 0.5f);
            circle.set_position(kGrid * static_cast<float>(i) - kCircleRadius, kGrid * static_cast<float>(j));
            circle.set_visible(false);
            circle.move_to(*this);
            circles_.push_back(&circle);
        }
    }
    // Kept apart because circles_ shrinks with the scratching while share() needs the full count.
    total_ = static_cast<int>(circles_.size());
}

float Clouds::share() const
{
    // With 204 circles, 132 erased give 0.647 and 133 give 0.652, the first value over the
    // threshold. Without a grid the share stays 0, so the stage cannot end before show().
    return total_ > 0 ? static_cast<float>(erased_) / static_cast<float>(total_) : 0.0f;
}

// Each grid circle within reach of the point is gone, with a puff of cloud where it was.
void Clouds::erase_at(Vec2 at, bool from_start)
{
    for (auto it = circles_.begin(); it != circles_.end();) {
        Node* circle = *it;
        // Only the points reported by the touch are tested, not the line between them.
        if (std::hypot(circle->x() - at.x, circle->y() - at.y) <= kCircleRadius) {
            circle->remove();
            // erase() returns the next valid position, so the loop must not step forward as well.
            it = circles_.erase(it);
            ++erased_;
            puffs(at);
            continue;
        }
        ++it;
    }
    // scratch_moved() updates the bar itself, so only a stroke's start goes on from here.
    if (!from_start || !bar_alive_.alive()) return;
    if (first_stroke_) {
        first_stroke_ = false;
        bar_->show();
        // The bar runs down: 0.65 at first, 0.45 once a fifth of the grid is gone, and 0 at the
        // threshold. It stays hidden until the first stroke.
        bar_->setPC(kThreshold - share());
        return;
    }
    bar_->setPC(kThreshold - share(), true);
}

void Clouds::scratch_moved(Vec2 at)
{
    erase_at(at, false);
    if (bar_alive_.alive()) bar_->setPC(kThreshold - share(), true);
    // Sounds once, as soon as the threshold is passed; the stage itself ends only when the finger
    // lifts.
    if (!finish_sound_ && share() > kThreshold) {
        finish_sound_ = true;
        services_.sound_controls.play_effect("bar-finish");
    }
}

void Clouds::puffs(Vec2 at)
{
    auto& random = services_.engine.random;
    auto& tweens = services_.engine.tweens;
    for (int k = 1; k <= 3; ++k) {
        auto& puff = add<Picture>(services_.pictures.picture(kScratchPuff), kPuffWidth, kPuffHeight);
        puff.name = "scratch-puff";
        puff.set_anchor(0.5f, 0.5f);
        puff.set_position(at.x + static_cast<float>(random.between(-30, 30)),
                          at.y + static_cast<float>(random.between(-50, 10)));
        puff.set_rotation(static_cast<float>(random.between(-360, 360)));
        const float scale = static_cast<float>(random.between(8, 11)) / 10;
        puff.set_scale(scale);
        puff.set_alpha(0);
        // Between 900 and 3600 ms, three times the range of a bursting cloud's puffs.
        const Ms life(random.between(300, 1200) * 3);
        const float turn = puff.rotation() + static_cast<float>(random.between(-40, 40));
        // The fade has no delay, while the shrinking below starts 40 to 120 ms later and so ends
        // last. That is why the removal hangs on the shrinking.
        tweens.sequence(puff).to({.alpha = 0.5f}, 100ms).to({.alpha = 0}, life - 100ms);
        tweens.to(puff, {.x_scale = 0.4f, .y_scale = 0.4f, .rotation = turn},
                  {.time = life,
                   .delay = Ms(40 * k),
                   .ease = Ease::out_sine,
                   .tag = kPuffTag,
                   .on_complete = [&puff] { puff.remove(); }});
    }
}

void Clouds::released()
{
    if (share() <= kThreshold || !scratch_alive_.alive()) return;
    // Cuts off the cover before its 500 ms fade, or further strokes would go on erasing and
    // another release would start the ending a second time.
    scratch_->scratchingStart.clear();
    scratch_->scratchingMove.clear();
    scratch_->scratchReleased.clear();
    scratch_->finish();
    services_.engine.tweens.to(*scratch_, {.alpha = 0}, {.time = 500ms, .on_complete = [this] {
                                                             if (bar_alive_.alive()) bar_->remove();
                                                             circle_group_->remove();
                                                             // Cleared so that show() can tell the group is gone.
                                                             circle_group_ = nullptr;
                                                             scratch_->remove();
                                                             stage_ = CloudsStage::collect;
                                                             services_.engine.tweens.wait(
                                                                 *this, 400ms,
                                                                 [this] {
                                                                     // The hands come 400 ms after the cover has gone,
                                                                     // about 900 ms after the finger lifted.
                                                                     if (field_alive_.alive())
                                                                         field_->showHands();
                                                                 },
                                                                 "showObjects");
                                                         }});
}

void Clouds::collected()
{
    auto& tweens = services_.engine.tweens;
    tweens.wait(
        *this, 500ms, [this] { services_.sound_controls.play_effect("transition"); }, kHandOverTag);
    // The sound has a second's lead over the change from field to puzzle.
    tweens.wait(
        *this, 1500ms,
        [this] {
            // Comes before the field is removed.
            services_.engine.tweens.cancel_tag(kPuffTag);
            if (field_alive_.alive()) field_->remove();
            stage_ = CloudsStage::puzzle;
            puzzle_ = &add<Puzzle>(services_, *this, kKeyName);
            puzzle_->puzzleFinished.connect(*this, [this] { key_whole(); });
            puzzle_->onDoorOpened.connect(*this, [this] { door_opened(); });
        },
        kHandOverTag);
}

void Clouds::key_whole()
{
    stage_ = CloudsStage::castle;
    castle = &add<Castle>(services_);
    // The centre of the nominal layout, the same point from which castle_ready() reckons its zoom.
    castle->set_position(services_.layout.nominal_width / 2, services_.layout.nominal_height / 2);
    castle->onCastleReady.connect(*this, [this] { castle_ready(); });
}

void Clouds::door_opened()
{
    // castle is null until key_whole() has run. The castle answers with onCastleReady about a
    // second later, which leads to castle_ready().
    if (castle) castle->openDoor();
    if (puzzle_) puzzle_->hideKey();
}

void Clouds::castle_ready()
{
    stage_ = CloudsStage::zoom;
    const float cx = services_.layout.nominal_width / 2, cy = services_.layout.nominal_height / 2;
    services_.engine.tweens.sequence(*castle)
        .wait(1000ms)
        .then([this] { services_.sound_controls.play_effect("castle-zoom"); })
        .to({.x = cx - 100, .y = cy - 500, .x_scale = 4, .y_scale = 4}, 750ms)
        .then([this] {
            // Listeners are told before the duel is built. Should one of them call loadGame()
            // itself, the test there keeps a second duel from being made.
            onLoadedGame.emit();
            loadGame();
        });
}

void Clouds::loadGame()
{
    if (duel_) return;
    stage_ = CloudsStage::duel;
    duel_ = &add<Game>(services_, wait_);
    duel_->onGameEnd.connect(*this, [this] {
        // Set before the event goes out, so a listener that asks for the stage already sees ended.
        stage_ = CloudsStage::ended;
        ended.emit(GameEndEvent{.name = GameEnd::onGameOver, .stars = 3});
    });
}

void Clouds::pause()
{
    // Repeated calls count as one, and resume() acts only after a pause() from here, so it does
    // not release tweens that this game did not hold.
    if (paused_) return;
    paused_ = true;
    services_.engine.tweens.pause_all();
}

void Clouds::resume()
{
    if (!paused_) return;
    paused_ = false;
    services_.engine.tweens.resume_all();
}

void Clouds::clean()
{
    // Once the cover is gone there is nothing to stop: released() has already called finish().
    if (scratch_alive_.alive()) scratch_->finish();
}

}  // namespace zr::clouds
