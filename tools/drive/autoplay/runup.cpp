// Plays the run-up as a child who watches the road: it learns from what it sees how things come down (how
// fast they fall, how far the outer ones drift), looks a few seconds ahead over everything on the road at
// once, and picks the swipes (sideways, or up for a hop) that keep the pony clear of every obstacle and take
// it through the stars, one stroke at a time at a child's pace. Then it waits for the completion dialog's
// buttons. It reads only the drawing: where things are, which pictures show.
#include "Classes/Games/Dialogs/CompletedDialog.hpp"
#include "Classes/Games/RunUp/Player.hpp"
#include "Scenes/Games/GameScene.hpp"
#include "app/app.hpp"
#include "autoplay.hpp"
#include "platform/anim/ease.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace zr::drive {
namespace {

// The child's hand.
constexpr Ms kLook = 50ms;
constexpr Ms kStroke = 180ms;
constexpr Ms kAfterSwipe = 250ms;  // the drag itself lingers 150 ms; then the glide settles
constexpr float kLength = 160;

// What watching the game teaches. Times in seconds from the moment a stroke begins.
constexpr double kRelease = 0.2;      // the finger lifts
constexpr double kGlide = 0.35;       // a lane change, easing out
constexpr double kHop = 1.0;          // up and down again; the pony cannot be knocked meanwhile
constexpr double kHopSafe = 0.9;      // ... counted a little short
constexpr float kHopHeight = 100;     // how high it goes
constexpr double kTurbo = 5.0;        // a star's shield
constexpr double kTurboDoubt = 0.05;  // its end, known to a look or two
constexpr double kCatchLate = 0.15;   // a star taken this long after the shield is gone surely counts
constexpr double kKnockLag = 0.35;   // a knock shows a moment after the touch; the shield must last till then
constexpr double kStandStill = 1.0;  // after a knock the road stands this long
constexpr float kReach = 78;         // a thing may touch the pony within this distance
constexpr float kSpent = 71;         // ... has touched it within this one
constexpr float kCatch = 64;         // ... and a star coming this near is surely taken

// The plan: a look every kTick over kTicks ticks.
constexpr double kTick = 0.05;
constexpr int kTicks = 90;
constexpr int kSwipeTicks = 12;  // a stroke and the glide after it
constexpr int kHopTicks = 26;    // a stroke and the hop after it
constexpr int kHandFree = 9;     // after an upward stroke, till the next may begin
constexpr double kHitCost = 1000, kEarlyHit = 5, kStarGain = 300, kSwipeCost = 3, kHopCost = 8;
constexpr double kOuterCost = 0.05;  // a little for each tick off the middle lane, which reaches both others
constexpr int kBins = 100;           // the drift learnt by share of the fall
constexpr double kPi = 3.14159265358979;

// Where a thing is and what shows of it.
struct Thing {
    Watch alive;
    const Node* node = nullptr;
    bool star = false;
    int side = 0;  // the lane it came down: -1, 0 or 1
    bool spent = false;
    double mark_t = -1, mark_f = 0;  // a sighting well into its fall, to learn the pace from
};

class RunUpPlayer : public Autoplayer {
public:
    explicit RunUpPlayer(App& app) : app_(app), poses_(poses()), links_(links(poses_))
    {
        drift_.fill(std::numeric_limits<float>::quiet_NaN());
    }

    bool play(Finger& finger) override
    {
        auto* scene = dynamic_cast<GameScene*>(app_.engine.scenes.current_scene());
        if (!scene) {
            finger.wait(kLook);
            return true;
        }
        if (games::CompletedDialog* done = scene->game_over()) {
            stars_ = done->stars();
            const Picture* replay = done->button(games::DialogSection::Replay);
            if (replay && replay->alpha() >= 1 && replay->y() == 0) return false;
            finger.wait(200ms);
            return true;
        }
        Node* game = scene->game();
        const Node* pony = game ? child(*game, "player") : nullptr;
        const Node* road = game ? child(*game, "enemy-manager") : nullptr;
        if (!pony || !road) {
            finger.wait(kLook);
            return true;
        }
        const double now = seconds(app_.engine.now());
        if (hop_since_ >= 0 && now - hop_since_ >= kHopTicks * kTick) hop_since_ = -1;
        look(*pony, *road, now);
        const float cx = app_.services.layout.cX();
        const float offset = (pony->x() - cx) / runup::kLaneSpacing;
        const int lane = static_cast<int>(std::lround(offset));
        const bool settled = std::abs(offset - static_cast<float>(lane)) < 0.01f;
        if (!running_ || ended_ || !settled || rate_ <= 0) {
            finger.wait(kLook);
            return true;
        }
        const int hop = hop_since_ < 0 ? 0
                                       : std::clamp(static_cast<int>(std::lround((now - hop_since_) / kTick)),
                                                    1, kHopTicks);
        const Move move = plan(lane, hop, now);
        const Vec2 from{cx, app_.services.layout.H * 0.7f};
        switch (move) {
        case Move::stay:
            finger.wait(kLook);
            break;
        case Move::left:
        case Move::right:
            finger.drag(from, {from.x + (move == Move::left ? -kLength : kLength), from.y}, kStroke);
            finger.wait(kAfterSwipe);
            break;
        case Move::hop:
            hop_since_ = now;
            finger.drag(from, {from.x, from.y - kLength}, kStroke);
            break;
        }
        return true;
    }

    std::optional<int> stars() const override { return stars_; }

private:
    enum class Move { stay, left, right, hop };

    static double seconds(Ms t) { return std::chrono::duration<double>(t).count(); }

    static const Node* child(const Node& parent, std::string_view name)
    {
        for (const auto& c : parent.children())
            if (c->name == name) return c.get();
        return nullptr;
    }

    static bool shows(const Node& parent, std::string_view name)
    {
        const Node* c = child(parent, name);
        return c && c->visible();
    }

    // The share of its fall a thing has covered, from its height: the fall eases in on a sine.
    double share(float y) const
    {
        const double H = app_.services.layout.H;
        const double done = std::clamp((y - top_) / (H - top_), 0.0, 1.0);
        return std::acos(1 - done) * 2 / kPi;
    }

    float height_at(double f) const
    {
        const float H = app_.services.layout.H;
        return top_ + (H - top_) * ease(Ease::in_sine, static_cast<float>(std::min(f, 1.0)));
    }

    // How far from the middle an outer thing has drifted by a share of its fall, from what was seen; past
    // the last sighting it goes on at the pace last seen.
    float drift_at(double f) const
    {
        const int bin = std::clamp(static_cast<int>(f * kBins), 0, kBins);
        if (!std::isnan(drift_[static_cast<std::size_t>(bin)])) return drift_[static_cast<std::size_t>(bin)];
        int last = bin;
        while (last >= 0 && std::isnan(drift_[static_cast<std::size_t>(last)])) --last;
        if (last < 0) return std::numeric_limits<float>::quiet_NaN();
        int before = std::max(0, last - 10);
        while (before < last && std::isnan(drift_[static_cast<std::size_t>(before)])) ++before;
        const float at = drift_[static_cast<std::size_t>(last)];
        const float pace = before < last ? (at - drift_[static_cast<std::size_t>(before)]) /
                                               static_cast<float>(last - before)
                                         : 0;
        return at + pace * static_cast<float>(bin - last);
    }

    // One look at the road: what is new, what is gone, what it teaches.
    void look(const Node& pony, const Node& road, double now)
    {
        const bool standing = shows(pony, "char-stand");
        if (hop_since_ < 0 && !standing) ground_ = pony.y();
        if (shows(pony, "char-run-1") || shows(pony, "char-run-2")) running_ = true;
        if (child(pony, "char-front-up")) ended_ = true;
        if (standing && running_) {
            if (still_since_ < 0) still_since_ = now;
        } else {
            still_since_ = -1;
        }
        const bool shield = shows(pony, "shield");
        // The shield came up some time since the last look.
        if (shield && !shield_) {
            shield_from_ = last_look_ + kTurbo;
            shield_to_ = now + kTurbo;
        }
        last_look_ = now;
        shield_ = shield;

        std::erase_if(things_, [](const Thing& t) { return !t.alive.alive(); });
        const float cx = app_.services.layout.cX();
        for (const auto& node : road.children()) {
            const bool star = node->name == "star";
            if (!star && node->name != "enemy") continue;
            auto it = std::find_if(things_.begin(), things_.end(),
                                   [&](const Thing& t) { return t.node == node.get(); });
            if (it == things_.end()) {
                const float off = node->x() - cx;
                // Things first seen higher up than before show the horizon better: what was learnt
                // from the old guess goes (it matters only when the watching began in the middle of a run).
                if (node->y() < top_ - 0.5f && top_ < std::numeric_limits<float>::max()) {
                    rate_ = 0;
                    drift_.fill(std::numeric_limits<float>::quiet_NaN());
                    for (Thing& seen : things_) seen.mark_t = -1;
                }
                top_ = std::min(top_, node->y());
                things_.push_back({.alive = node->watch(),
                                   .node = node.get(),
                                   .star = star,
                                   .side = std::abs(off) < 1 ? 0 : (off < 0 ? -1 : 1)});
                it = things_.end() - 1;
            }
            Thing& t = *it;
            const bool drawn = !node->children().empty() && node->children().front()->visible();
            const float reach = std::hypot(node->x() - pony.x(), node->y() - pony.y());
            if (!drawn || (reach < kSpent && hop_since_ < 0)) t.spent = true;
            const double f = share(node->y());
            if (t.side != 0 && f < 1) {
                float& bin = drift_[static_cast<std::size_t>(f * kBins)];
                if (std::isnan(bin)) bin = std::abs(node->x() - cx);
            }
            // The pace, from two sightings well apart; a halt on the way only makes it look slower.
            if (f >= 0.15 && f < 0.98) {
                if (t.mark_t < 0) {
                    t.mark_t = now;
                    t.mark_f = f;
                } else if (f - t.mark_f > 0.1) {
                    rate_ = std::max(rate_, (f - t.mark_f) / (now - t.mark_t));
                }
            }
        }
    }

    // The pony's ways through the next few seconds, as states of a tick: in a lane, at rest or gliding from
    // it one way, and on the ground or hopping; glides and hops counted in ticks since their strokes began.
    struct Pose {
        int lane = 0, way = 0, glide = 0;  // a glide's ticks since its stroke began; 0 at rest
        int hop = 0;                       // a hop's ticks since its stroke began; 0 on the ground
        bool operator==(const Pose&) const = default;
    };

    static std::vector<Pose> poses()
    {
        std::vector<Pose> all;
        for (int hop = 0; hop <= kHopTicks; ++hop)
            for (int lane = -1; lane <= 1; ++lane) {
                all.push_back({lane, 0, 0, hop});
                for (int way : {-1, 1})
                    if (std::abs(lane + way) <= 1)
                        for (int t = 1; t <= kSwipeTicks; ++t) all.push_back({lane, way, t, hop});
            }
        return all;
    }

    // Where a pose leads in one tick, and what choosing that costs.
    struct Link {
        std::size_t to;
        double cost;
        Move move;
    };

    // A glide and a hop go on by themselves. A sideways stroke can begin when the pony is at rest in a
    // lane, also in the air once the hand is free again; an upward one only from the ground at rest.
    static std::vector<std::vector<Link>> links(const std::vector<Pose>& all)
    {
        std::vector<std::vector<Link>> out(all.size());
        auto to = [&](Pose p) { return static_cast<std::size_t>(index_of(all, p)); };
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Pose& p = all[i];
            Pose later = p;
            later.hop = p.hop == 0 || p.hop == kHopTicks ? 0 : p.hop + 1;
            if (p.glide == kSwipeTicks)
                later = {p.lane + p.way, 0, 0, later.hop};
            else if (p.glide > 0)
                ++later.glide;
            out[i].push_back({to(later), 0, Move::stay});
            if (p.glide != 0) continue;
            if (p.hop == 0 || p.hop >= kHandFree)
                for (int way : {-1, 1})
                    if (std::abs(p.lane + way) <= 1)
                        out[i].push_back({to({p.lane, way, 1, later.hop}), kSwipeCost,
                                          way < 0 ? Move::left : Move::right});
            if (p.hop == 0) out[i].push_back({to({p.lane, 0, 0, 1}), kHopCost, Move::hop});
        }
        return out;
    }

    static int index_of(const std::vector<Pose>& all, Pose p)
    {
        const auto it = std::find(all.begin(), all.end(), p);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }

    // The best first stroke: every way through the next ticks is weighed at once (knocks cost most, the
    // nearer the more; a star that brings a shield gains; strokes and time off the middle lane cost a
    // little), working back from the last tick.
    Move plan(int lane, int hop, double now) const
    {
        const std::vector<Pose>& all = poses_;
        const auto n = all.size();
        const float cx = app_.services.layout.cX();
        const double still = still_since_ < 0 ? 0 : std::max(0.0, kStandStill - (now - still_since_));

        // Where each pose puts the pony, and which things it meets at each tick.
        struct At {
            float x, y;
            bool safe;
        };
        std::vector<At> at(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Pose& p = all[i];
            float x = cx + runup::kLaneSpacing * static_cast<float>(p.lane), y = ground_;
            bool safe = false;
            if (const double since = p.glide * kTick - kRelease; p.way != 0 && since > 0)
                x += runup::kLaneSpacing * static_cast<float>(p.way) *
                     ease(Ease::out_expo, static_cast<float>(std::min(since / kGlide, 1.0)));
            if (const double since = p.hop * kTick - kRelease; p.hop > 0 && since > 0) {
                const double half = kHop / 2;
                y -= kHopHeight * (since < half
                                       ? ease(Ease::out_expo, static_cast<float>(since / half))
                                       : 1 - ease(Ease::in_expo,
                                                  static_cast<float>(std::min((since - half) / half, 1.0))));
                safe = since < kHopSafe;
            }
            at[i] = {x, y, safe};
        }
        std::vector<const Thing*> live;
        for (const Thing& t : things_)
            if (!t.spent && live.size() < 64) live.push_back(&t);
        // Which things each pose meets at each tick: obstacles within reach, stars that may be touched and
        // stars that surely are.
        std::vector<std::uint64_t> meets((kTicks + 1) * n, 0), sure((kTicks + 1) * n, 0);
        std::uint64_t stars = 0;
        std::vector<std::uint64_t> harmful(kTicks + 1, 0);
        for (std::size_t j = 0; j < live.size(); ++j) {
            const Thing& t = *live[j];
            const std::uint64_t bit = std::uint64_t{1} << j;
            if (t.star) stars |= bit;
            const double f0 = share(t.node->y());
            const float d0 = drift_at(f0);
            for (int k = 0; k <= kTicks; ++k) {
                const double f = f0 + rate_ * std::max(0.0, k * kTick - still);
                if (f >= 1) break;
                if (!t.star && k * kTick + kKnockLag >= shield_from_ - kTurboDoubt - now)
                    harmful[static_cast<std::size_t>(k)] |= bit;
                const float y = height_at(f);
                const float d = drift_at(f);
                const float x = t.node->x() + (t.side != 0 && !std::isnan(d) && !std::isnan(d0)
                                                   ? static_cast<float>(t.side) * (d - d0)
                                                   : 0.0f);
                for (std::size_t i = 0; i < n; ++i) {
                    const float reach = std::hypot(at[i].x - x, at[i].y - y);
                    const std::size_t cell = static_cast<std::size_t>(k) * n + i;
                    if (reach < kReach) meets[cell] |= bit;
                    if (t.star && reach < kCatch) sure[cell] |= bit;
                }
            }
        }

        // The plan's three minds about stars: none taken yet, a fresh shield taken (nothing can knock the
        // pony after that within the look ahead), or a star touched while the shield under way still held,
        // which spends it for nothing (and, to be safe, any later one too).
        enum Mind { open = 0, shielded = 1, wasted = 2 };
        constexpr double kFar = std::numeric_limits<double>::max() / 4;
        auto step = [&](int k, std::size_t from, std::size_t to, int mind, int& then) {
            const std::size_t cell = static_cast<std::size_t>(k) * n + to;
            const std::uint64_t meeting = meets[cell];
            then = mind;
            if (mind == open && (meeting & stars)) {
                if (k * kTick < shield_to_ + kCatchLate - now)
                    then = wasted;
                else if (sure[cell])
                    then = shielded;
            }
            double cost = all[to].lane + all[to].way != 0 ? kOuterCost : 0;
            if (then == shielded && mind != shielded) cost -= kStarGain;
            // A hop only keeps off what it also leaves behind.
            const std::uint64_t before =
                at[from].safe ? 0 : meets[static_cast<std::size_t>(k - 1) * n + from];
            if (then != shielded && !at[to].safe) {
                const int knocks = std::popcount(meeting & ~before & harmful[static_cast<std::size_t>(k)]);
                cost += knocks * (kHitCost + kEarlyHit * (kTicks - k));
            }
            return cost;
        };
        std::vector<double> next(3 * n, 0), here(3 * n, kFar);
        for (int k = kTicks; k >= 2; --k) {
            std::fill(here.begin(), here.end(), kFar);
            for (std::size_t i = 0; i < n; ++i)
                for (int mind = open; mind <= wasted; ++mind)
                    for (const Link& link : links_[i]) {
                        int then = mind;
                        const double c = link.cost + step(k, i, link.to, mind, then);
                        double& best = here[static_cast<std::size_t>(mind) * n + i];
                        best = std::min(best, c + next[static_cast<std::size_t>(then) * n + link.to]);
                    }
            std::swap(here, next);
        }
        // `next` holds the cost from the next tick on; the first stroke is chosen from the resting pose.
        const auto start = static_cast<std::size_t>(index_of(all, {lane, 0, 0, hop}));
        Move best = Move::stay;
        double best_cost = kFar;
        for (const Link& link : links_[start]) {
            int then = open;
            const double c = link.cost + step(1, start, link.to, open, then);
            const double total = c + next[static_cast<std::size_t>(then) * n + link.to];
            if (total < best_cost - 1e-9) {
                best_cost = total;
                best = link.move;
            }
        }
        return best;
    }

    App& app_;
    const std::vector<Pose> poses_;
    const std::vector<std::vector<Link>> links_;
    std::optional<int> stars_;
    std::vector<Thing> things_;
    float top_ = std::numeric_limits<float>::max();  // the horizon, where things first show
    double rate_ = 0;                                // share of the fall covered in a second
    std::array<float, kBins + 1> drift_{};
    bool running_ = false, ended_ = false, shield_ = false;
    double shield_from_ = -1, shield_to_ = -1;  // when the shield under way ends, at the earliest and latest
    double last_look_ = 0, still_since_ = -1, hop_since_ = -1;
    float ground_ = 0;  // the pony's height when it runs on the road
};

const Autoplay registration{"Scenes.Games.Pack2.--scene-RunUp",
                            [](App& app) { return std::make_unique<RunUpPlayer>(app); }};

}  // namespace
}  // namespace zr::drive
