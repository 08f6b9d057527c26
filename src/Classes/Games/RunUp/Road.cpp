/*
 * Fakes depth by scaling and sliding a list of flat segments, and runs the sky above them. A step
 * starts in moveRoad(), and the nearest segment's finished tween leads to stepped(), which drops
 * and adds a segment if one is due and starts the next step, until the count of added segments
 * reaches the configured total. The pace is read at the start of a step, so changes of speed wait
 * for the next one. The clouds loop by themselves, apart from the road.
 */
#include "Classes/Games/RunUp/Road.hpp"

#include <fmt/format.h>

namespace zr::runup {
namespace {

constexpr float kWidthShrink = 0.9f, kHeightShrink = 0.8f;
constexpr int kSegments = 30;
constexpr int kEndPieceAfter = 121;  // the road's end piece is the 122nd segment added
constexpr Ms kTurbo = 5000ms;

// Height on screen after scaling, which is what stacking and stepping must use; height() is
// multiplied by the current scale, so the result changes while a tween runs.
float shown_height(const Picture& p)
{
    return p.height() * p.y_scale();
}

}  // namespace

Road::Road(Services& services, const Config& config)
    : services_(services), config_(config), base_(config.road.travelTime), current_(config.road.travelTime)
{
    name = "road";
    const float H = services.layout.H;
    const SheetRef sheet = services.pictures.sheet(kSheet);
    float wscale = 1.1f, hscale = 0.6f, top = 0;
    for (int i = 0; i < kSegments; ++i) {
        auto& part = add<Picture>(sheet, "road-part");
        part.set_anchor(0.5f, 0);
        part.set_scale(wscale, hscale);
        // Segments hang from their top edge, so each is placed by its own shown height above the
        // one before, with one unit of overlap against gaps. For a picture 200 high, the first
        // shows 120 and starts at H - 120, the second shows 96 and starts at H - 215. These first
        // thirty don't count in added_.
        top = i == 0 ? H - shown_height(part) : top - shown_height(part) + 1;
        part.set_y(top);
        parts_.push_back(&part);
        wscale *= kWidthShrink;
        hscale *= kHeightShrink;
    }
}

void Road::moveRoad()
{
    if (ended_ || parts_.empty()) return;
    // The duration is fixed for the whole step, so all segments arrive together even if speedUp()
    // changes current_ meanwhile.
    const Ms T = current_;
    auto& tweens = services_.engine.tweens;
    Picture& nearest = *parts_.front();
    // Every farther segment takes the place and the scales of the one nearer than it, as they are now.
    for (std::size_t i = 1; i < parts_.size(); ++i) {
        Picture& part = *parts_[i];
        const Picture& nearer = *parts_[i - 1];
        tweens.to(
            part,
            {.y = part.y() + shown_height(part), .x_scale = nearer.x_scale(), .y_scale = nearer.y_scale()},
            {.time = T, .tag = kRoadTag});
    }
    // The nearest has no neighbour to copy, so it grows by fixed factors on its way out. It alone
    // carries the completion call; on every segment it would start thirty new steps.
    tweens.to(nearest,
              {.y = nearest.y() + shown_height(nearest),
               .x_scale = nearest.x_scale() * 1.1f,
               .y_scale = nearest.y_scale() * 1.2f},
              {.time = T, .tag = kRoadTag, .on_complete = [this] { stepped(); }});
}

void Road::stepped()
{
    // ended_ is set before the signal, so a listener that calls moveRoad() gets no further step.
    if (added_ >= config_.totalSegments) {
        ended_ = true;
        roadEnd.emit();
        return;
    }
    Picture* nearest = parts_.front();
    // The test is on the top edge, so a segment goes only when wholly below the screen. The first
    // step brings the nearest to y = H, which is not enough, and so adds nothing; the second step
    // carries it past.
    if (nearest->y() > services_.layout.H + 1) {
        // Taken off the list before removal, so parts_ never holds a removed picture.
        parts_.erase(parts_.begin());
        nearest->remove();
        addPart();
    }
    moveRoad();
}

void Road::addPart()
{
    const Picture& farthest = *parts_.back();
    auto& part = add<Picture>(services_.pictures.sheet(kSheet),
                              added_ == kEndPieceAfter ? "road-part-end" : "road-part");
    part.name = added_ == kEndPieceAfter ? "road-end" : "road-part";
    part.set_anchor(0.5f, 0);
    part.set_scale(farthest.x_scale() * kWidthShrink, farthest.y_scale() * kHeightShrink);
    part.set_y(farthest.y() - shown_height(part) + 0.25f);
    part.to_back();  // farther segments lie under nearer ones
    parts_.push_back(&part);
    ++added_;
    // The pace follows the count only outside a turbo; a phase reached during one waits for the first
    // segment added after it.
    if (!turbo_) {
        // The higher bound is tested first, since a count above it also passes the lower one.
        // Counts are whole, so the third pace begins at 113 and the second at 76.
        if (added_ > 112.5)
            base_ = config_.road.travelTime3;
        else if (added_ > 75)
            base_ = config_.road.travelTime2;
        current_ = base_;
    }
    // Sent last, so that listeners reading added(), parts() or stepTime() see the new segment
    // already counted.
    segmentsChange.emit(added_);
}

void Road::speedUp()
{
    turbo_ = true;
    current_ = config_.road.travelStarTime;
    services_.engine.tweens.wait(*this, kTurbo, [this] {
        turbo_ = false;
        // Returns to base_, which addPart() leaves untouched during a turbo, so the pace from
        // before is still there.
        current_ = base_;
    });
}

// Freezes a step partway. As the next step starts from a tween's completion, no segment is added
// until resumeRoad().
void Road::pauseRoad()
{
    services_.engine.tweens.pause_tag(kRoadTag);
}

void Road::resumeRoad()
{
    services_.engine.tweens.resume_tag(kRoadTag);
}

Sky::Sky(Services& services) : services_(services)
{
    name = "sky";
    const float W = services.layout.W;
    const SheetRef sheet = services.pictures.sheet(kSheet);
    pattern_ = &add<Picture>(sheet, "sky-pattern");
    pattern_->set_anchor(0, 0);
    pattern_->set_width(W * 1.2f);
    pattern_->set_position(0, 0);
    const float P = pattern_->height();
    const std::array<std::pair<const char*, float>, 3> hills{
        {{"hill-1", 0.f}, {"hill-2", 1.25f}, {"hill-3", 0.75f}}};
    for (const auto& [frame, share] : hills) {
        auto& hill = add<Picture>(sheet, frame);
        hill.set_anchor(0, 0);
        // The share tells how much of a hill's width lies left of the screen's right edge. With W
        // 1000 and a hill 400 wide, 1.25 puts it at 500 and 0.75 at 700, so a quarter runs off the
        // edge. The extra unit sinks its foot just below the strip.
        hill.set_position(share == 0 ? 0 : W - hill.width() * share, P - hill.height() + 1);
    }
    clouds_ = &add<Group>();
    // The order matters: clouds go behind the hills first, then the sky goes behind the clouds.
    clouds_->to_back();
    pattern_->to_back();
    auto& random = services.engine.random;
    for (int i = 1; i <= 5; ++i) {
        auto& cloud = clouds_->add<Picture>(sheet, fmt::format("cloud-{}", i));
        cloud.set_anchor(0.5f, 0.5f);
        const float r = static_cast<float>(random.between(-30, 30));
        cloud.set_position(W / 4 * static_cast<float>(i - 1), -cloud.height() - 30 - r);
        cloud.set_alpha(static_cast<float>(random.between(6, 9)) / 10);
        drift(cloud);
    }
}

// Leftwards at one screen's width in 16 to 20 s; from the left edge back round to the right.
void Sky::drift(Picture& cloud)
{
    const float W = services_.layout.W;
    const auto seconds = services_.engine.random.between(16, 20);
    // Time shrinks with the way left: from the middle of the screen an 18 s draw gives 9 s. The
    // first cloud starts at x 0, gets no time at all and so comes round to the right at once.
    const Ms time{seconds * 1000.0 * (cloud.x() / W)};
    services_.engine.tweens.to(cloud, {.x = -cloud.width()},
                               {.time = std::max(time, Ms{0}), .on_complete = [this, &cloud, W] {
                                    cloud.set_position(W + cloud.width(), -cloud.height());
                                    drift(cloud);
                                }});
}

}  // namespace zr::runup
