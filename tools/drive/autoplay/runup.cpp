// Plays the run-up: looks at what is coming down the road and, as a child would, swipes sideways out of the
// way of an obstacle near the pony and into the lane of a star, one stroke at a time, waiting for each lane
// change to settle; then waits for the completion dialog's buttons.
#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Classes/Games/RunUp/EnemyManager.hpp"
#include "Classes/Games/RunUp/Game.hpp"
#include "Classes/Games/RunUp/Player.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zr::drive {
namespace {

constexpr Ms kStroke = 180ms;   // a quick flick of the finger
constexpr Ms kSettle = 400ms;   // the lane change's 350 ms and a blink
constexpr float kLength = 160;  // the stroke's length
constexpr float kTouch = 78;    // the two sensors' radii and a little room
constexpr double kPi = 3.14159265358979;
constexpr double kSample = 0.05;  // seconds between looks ahead
constexpr int kSamples = 90;      // four and a half seconds ahead
constexpr int kDepth = 6;         // swipes planned ahead
// The lane change eases out: most of the way is covered soon after the finger lifts.
constexpr double kStrokeSeconds = 0.18, kGlideSeconds = 0.12, kSettleSeconds = 0.58;

class RunUpPlayer : public Autoplayer {
public:
    explicit RunUpPlayer(App& app) : app_(app) {}

    bool play(Finger& finger) override
    {
        auto* scene = dynamic_cast<GameScene*>(app_.engine.scenes.current_scene());
        if (!scene) {
            finger.wait(100ms);
            return true;
        }
        if (games::CompletedDialog* done = scene->game_over()) {
            stars_ = done->stars();
            const Picture* replay = done->button(games::DialogSection::Replay);
            if (replay && replay->alpha() >= 1 && replay->y() == 0) return false;
            finger.wait(200ms);
            return true;
        }
        auto* game = dynamic_cast<runup::Game*>(scene->game());
        if (!game || !game->started() || !game->input() || game->player().moving()) {
            finger.wait(60ms);
            return true;
        }
        const int lane = static_cast<int>(game->player().lane());
        const int target = plan(*game, lane);
        if (target == lane) {
            finger.wait(60ms);
            return true;
        }
        const Rect area = game->screen_bounds();
        const Vec2 from{area.x + area.w / 2, area.y + area.h * 0.7f};
        const float dx = target < lane ? -kLength : kLength;
        finger.drag(from, {from.x + dx, from.y}, kStroke);
        finger.wait(kSettle);
        return true;
    }

    std::optional<int> stars() const override { return stars_; }

private:
    // Where one obstacle will be, sampled every kSample from now.
    struct Track {
        bool star = false;
        std::vector<Vec2> at;
    };

    // Each obstacle's way ahead: down the road, easing in on a sine as the fall does, and outwards at the
    // drift's growing pace when it is in an outer lane (the middle lane's come straight down).
    std::vector<Track> watch_road(runup::Game& game) const
    {
        std::vector<Track> tracks;
        const float cx = app_.services.layout.W / 2, H = app_.services.layout.H;
        const float top = game.spawner().horizon();
        const runup::Config& config = game.config();
        const double fall = std::chrono::duration<double>(config.enemyManager.enemySpeed).count();
        const double step = std::chrono::duration<double>(config.enemy.moveSideTime).count();
        for (const auto& child : game.spawner().children()) {
            auto* thing = dynamic_cast<runup::RoadObject*>(child.get());
            if (!thing || !thing->active) continue;
            const float offset = thing->x() - cx;
            const float side = std::abs(offset) < 1 ? 0.0f : (offset < 0 ? -1.0f : 1.0f);
            const double done = std::clamp((thing->y() - top) / (H - top), 0.0f, 1.0f);
            const double now = fall * std::acos(1 - done) * 2 / kPi;
            Track track{.star = thing->name == "star", .at = {}};
            float x = thing->x(), pace = thing->moveSide;
            for (int k = 0; k < kSamples; ++k) {
                const double t = std::min(now + k * kSample, fall);
                const float y = top + (H - top) * static_cast<float>(1 - std::cos(t / fall * kPi / 2));
                track.at.push_back({x, y});
                x += side * pace * static_cast<float>(kSample / step);
                pace = std::min(pace + config.enemy.addMoveSide * static_cast<float>(kSample / step),
                                config.enemy.maxMoveSide);
            }
            tracks.push_back(std::move(track));
        }
        return tracks;
    }

    // The first swipe of the plan that meets an obstacle latest (or never): every way of spending the next
    // few swipes, each a stroke and a settle long, is tried, and the one with fewest swipes wins a tie.
    int plan(runup::Game& game, int lane) const
    {
        const std::vector<Track> tracks = watch_road(game);
        const float cx = app_.services.layout.W / 2, row = game.player().y();
        auto lane_x = [&](int l) { return cx + runup::kLaneSpacing * static_cast<float>(l); };
        const double cycle = kStrokeSeconds + kSettleSeconds;
        int best_first = 0, best_meeting = -1, best_swipes = 0, best_out = 0;
        std::array<int, kDepth> moves{};
        const int plans = static_cast<int>(std::pow(3, kDepth));
        for (int code = 0; code < plans; ++code) {
            int c = code, at = lane, swipes = 0;
            bool valid = true;
            std::array<int, kDepth + 1> lanes{};
            lanes[0] = lane;
            for (int i = 0; i < kDepth; ++i) {
                moves[static_cast<std::size_t>(i)] = c % 3 - 1;
                c /= 3;
                at += moves[static_cast<std::size_t>(i)];
                swipes += moves[static_cast<std::size_t>(i)] != 0;
                valid = valid && at >= -1 && at <= 1;
                lanes[static_cast<std::size_t>(i + 1)] = at;
            }
            if (!valid) continue;
            auto pony_x = [&](double t) {
                const auto i =
                    std::min(static_cast<std::size_t>(t / cycle), static_cast<std::size_t>(kDepth));
                if (i >= static_cast<std::size_t>(kDepth)) return lane_x(lanes[i]);
                const double into = t - static_cast<double>(i) * cycle - kStrokeSeconds;
                const float from = lane_x(lanes[i]), to = lane_x(lanes[i + 1]);
                if (into <= 0) return from;
                if (into >= kGlideSeconds) return to;
                return from + (to - from) * static_cast<float>(into / kGlideSeconds);
            };
            // A star caught on the way makes whatever follows burst harmlessly.
            int meeting = kSamples;
            bool caught = false;
            for (int k = 0; k < kSamples && meeting == kSamples && !caught; ++k) {
                const float x = pony_x(k * kSample);
                for (const Track& track : tracks) {
                    const Vec2 p = track.at[static_cast<std::size_t>(k)];
                    if (std::hypot(p.x - x, p.y - row) >= kTouch) continue;
                    if (track.star) {
                        caught = true;
                    } else {
                        meeting = k;
                        break;
                    }
                }
            }
            // With the way clear, the middle lane is the place to be: either side is one swipe from it.
            const int out = std::abs(lanes[1]) + std::abs(lanes[kDepth]);
            const bool better =
                meeting > best_meeting ||
                (meeting == best_meeting && (out < best_out || (out == best_out && swipes < best_swipes)));
            if (better) {
                best_meeting = meeting;
                best_swipes = swipes;
                best_out = out;
                best_first = moves[0];
            }
        }
        return lane + best_first;
    }

    App& app_;
    std::optional<int> stars_;
};

const Autoplay registration{"Scenes.Games.Pack2.--scene-RunUp",
                            [](App& app) { return std::make_unique<RunUpPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
