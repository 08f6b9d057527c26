/*
 * Lays out the road with at most one element per segment and moves it past the pony. `distance_`
 * is the state the rest follows: `moveTo` adds the frame's speed to it, then sets the pony, the
 * track and the hills from it, the hills at a quarter of the pace. A hit reported by the pony's
 * `onHit` takes 200 off `distance_` and slides all three back. `addPlayer` has to come first,
 * since moves and lane changes do nothing without a pony.
 */
#include "Classes/Games/Running/Stage.hpp"

#include "Classes/Games/Running/Background.hpp"
#include "Classes/Games/Running/Pony.hpp"
#include "Classes/Games/Running/RunningSheet.hpp"
#include "platform/display/shape.hpp"
#include "platform/engine.hpp"

#include <cmath>

namespace zr::running {
namespace {

constexpr std::array<float, kLanes> kPonyLaneDrop{10, 130, 250};  // below the road's top
// Where the elements of each lane stand on a screen of the design height. On a taller screen the road
// starts lower, and the elements go down with it so that they stay on their lanes.
constexpr float kDesignHeight = 486.4f;
constexpr std::array<float, kLanes> kElementY{173, 275, 395};
// 30 * 7 / 10 is 21 and the loop tests with `<`, so segments 1 to 20 take part: five full runs,
// five stars.
constexpr int kStarSegments = kSegments * 7 / 10;  // stars lie in the first 70 % of the segments
constexpr int kStarRun = 4;                        // one star in every run of four segments
constexpr float kHillOverlap = 25;
constexpr float kFinishLineY = 295, kFinishLineInset = 45;
constexpr Vec2 kPrincessAt{kFinishX + 350, 275 - 15};
constexpr float kPrincessScale = 1.25f;
constexpr Ms kSetBackTime = 300ms;

}  // namespace

Stage::Stage(Services& services) : services_(services)
{
    name = "race-stage";
    const float H = services.layout.H;
    road_top_ = H - kRoadHeight;
    background_ = &add<Background>(services, kTrackLength);
    track_ = &add<Group>();
    track_->name = "race-track";
    auto& road = track_->add<RectShape>(kTrackLength, kRoadHeight);
    road.name = "race-road";
    road.set_anchor(0, 0);
    road.set_position(0, road_top_);
    PictureRef tile = services.pictures.picture(kRoadPicture, true);
    // A missing picture or one without width takes scale 1, which avoids a division by zero.
    const float tile_scale = tile && tile->width() > 0 ? kRoadHeight / tile->width() : 1.0f;
    road.set_fill(Fill{.picture = tile, .repeat = true, .picture_scale = tile_scale});
    background_->setHillHeight(road_top_ + kHillOverlap);
    addElements();
}

float Stage::pony_y(int lane) const
{
    // `lane` must be 1 to 3; the two lane moves keep `lane_` in that range.
    return road_top_ + kPonyLaneDrop[static_cast<std::size_t>(lane - 1)];
}

float Stage::element_y(int lane) const
{
    return kElementY[static_cast<std::size_t>(lane - 1)] + (services_.layout.H - kDesignHeight);
}

int Stage::segment_of(float distance)
{
    // Segments are about 666.7 long: distance 0 gives 0, 1 to 666 give 1, and 667 gives 2. After
    // an early set-back, -150 gives 0, whose entry is empty.
    return static_cast<int>(std::ceil(distance / kSegmentLength));
}

TrackElement& Stage::add_star(float x, float y)
{
    const SheetRef sheet = services_.pictures.sheet(kRunningSheet);
    auto& star = track_->add<TrackElement>(ElementType::star);
    star.name = "star";
    star.set_position(x, y);
    auto& glow = star.add<Picture>(sheet, "star-glow");
    glow.set_anchor(0.5f, 0.5f);
    glow.set_blend(Blend::screen);
    glow.set_tint(1, 1, 1);
    star.add<Picture>(sheet, "star").set_anchor(0.5f, 0.5f);
    // The same star multiplied over itself deepens its colours, while the glow's `screen` blend
    // lightens what lies behind it.
    auto& deep = star.add<Picture>(sheet, "star");
    deep.set_anchor(0.5f, 0.5f);
    deep.set_blend(Blend::multiply);
    return star;
}

// One star in each run of four of the first segments, at a random one of the four; obstacles elsewhere.
void Stage::addElements()
{
    const SheetRef sheet = services_.pictures.sheet(kRunningSheet);
    auto& random = services_.engine.random;
    elements_.assign(static_cast<std::size_t>(kSegments) + 1, nullptr);
    std::vector<int> pattern{0, 0, 0, 1};
    for (int i = 1; i <= kSegments; ++i) {
        int slot = 0;
        if (i < kStarSegments) {
            // Shuffling only at the start of a run keeps exactly one 1 in each four; a shuffle per
            // segment would break that.
            if ((i - 1) % kStarRun == 0) services_.utils.tableShuffle(pattern);
            slot = pattern[static_cast<std::size_t>((i - 1) % kStarRun)];
        }
        const float x = (static_cast<float>(i) + 0.5f) * kSegmentLength;
        // Segment 26 has its element at about 17,667, and 27 would have it at 18,333, past the
        // finish at 18,000, so it and later ones stay empty.
        if (x >= kFinishX) continue;
        TrackElement* element = nullptr;
        if (slot == 1) {
            element = &add_star(x, 0);
        } else {
            element = &track_->add<TrackElement>(ElementType::obs);
            element->name = "obs";
            auto& look = element->add<Picture>(sheet, random.between(0, 1) ? "obs-Stones" : "obs-Log");
            look.set_anchor(0.5f, 0.5f);
            element->set_x(x);
        }
        element->set_y(element_y(random.between(1, kLanes)));
        elements_[static_cast<std::size_t>(i)] = element;
    }
    const float lift = services_.layout.H - kDesignHeight;
    auto& finish = track_->add<TrackElement>(ElementType::theEnd);
    finish.name = "theEnd";
    finish.set_position(kFinishX, kFinishLineY + lift);
    auto& line = finish.add<Picture>(sheet, "finishline");
    line.set_anchor(0.5f, 0.5f);
    line.set_height(kRoadHeight - kFinishLineInset);
    std::size_t last = 0;
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i]) last = i;
    // With 26 as the last filled entry, the list goes from 31 entries to 28 and the finish takes
    // entry 27.
    elements_.resize(last + 2, nullptr);
    elements_.back() = &finish;

    auto& princess = track_->add<Picture>(sheet, "end-princess");
    princess.name = "end-princess";
    princess.set_anchor(0.5f, 0.5f);
    princess.set_scale(kPrincessScale);
    princess.set_position(kPrincessAt.x, kPrincessAt.y + lift);
}

void Stage::addPlayer(Pony& pony)
{
    pony_ = &pony;
    // Inside the track the pony scrolls with it, so its x has to grow with `distance_` to hold its
    // place on screen.
    pony.move_to(*track_);
    pony.set_x(services_.layout.W * kPonyScreenX);
    pony.set_lane_y(pony_y(kStartLane));
    pony.setEndPositionY(pony_y(kStartLane));
    pony.onHit.connect(*this, [this] { set_back(); });
}

void Stage::updatePlayerY()
{
    if (pony_) pony_->positionY(pony_y(lane_));
}

void Stage::movePlayerUp()
{
    if (lane_ <= 1 || !pony_ || !pony_->canMove) return;
    --lane_;
    updatePlayerY();
}

void Stage::movePlayerDown()
{
    if (lane_ >= kLanes || !pony_ || !pony_->canMove) return;
    ++lane_;
    updatePlayerY();
}

void Stage::moveTo(float speed)
{
    if (!pony_) return;
    const int index = segment_of(distance_);
    if (index >= 0 && static_cast<std::size_t>(index) < elements_.size() &&
        elements_[static_cast<std::size_t>(index)])
        pony_->checkHitCollision(*elements_[static_cast<std::size_t>(index)]);
    // Read after the contact test, so a pony that the test stops doesn't advance in the same
    // frame.
    if (!pony_->canMove) return;
    distance_ += speed;
    pony_->set_x(services_.layout.W * kPonyScreenX + distance_);
    background_->moveTo(-distance_ * kHillParallax);
    track_->set_x(-distance_);
}

// A hit sets the world back; the obstacle stays, so a pony that keeps its lane meets it again.
void Stage::set_back()
{
    // The distance drops at once while the nodes take 300 ms. Pony and track move equally, so the
    // pony's place on screen holds.
    distance_ -= kSetBack;
    auto& tweens = services_.engine.tweens;
    tweens.to(*pony_, {.x = services_.layout.W * kPonyScreenX + distance_}, {.time = kSetBackTime});
    tweens.to(*track_, {.x = -distance_}, {.time = kSetBackTime});
    background_->animatedMoveTo(-distance_ * kHillParallax);
}

}  // namespace zr::running
