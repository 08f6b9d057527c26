/*
 * Builds the cloud tower the unicorn climbs and moves it down under her. Each block places four
 * clouds, their landing markers and, higher up, a decoy that can storm and dissolve. The tower
 * holds a lower and an upper block: moveBy() scrolls one step, and when the scroll ends the next
 * index moves on, a passed block is replaced and onNextAvailable reports the next cloud. Block
 * positions are relative to the tower, so new blocks fit on top however far it has scrolled.
 * Clouds are counted 1 to 4 from the top of a block and climbed from 4 to 1.
 */
#include "Classes/Games/JumpUp/Clouds.hpp"

#include "Classes/Games/JumpUp/Animal.hpp"
#include "Classes/Games/JumpUp/JumpUpSheet.hpp"
#include "Classes/utils.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

namespace zr::jumpup {
namespace {

constexpr std::array<const char*, 5> kTints{"ffff00", "00ff00", "ff00ff", "00ffff", "ffffff"};
constexpr int kBlocks = 9;
constexpr int kFirstDecoyBlock = 3, kDecoyCloud = 3;
constexpr float kCloudScale = 1.5f, kGoalScale = 1.25f;
constexpr float kFromCentre = 70;     // the clouds' inner ends, either side of the centre line
constexpr float kStepShare = 0.25f;   // of the height, from one cloud to the next
constexpr float kFirstLine = 0.125f;  // of the height, the top cloud's middle before the lift
constexpr float kLift = 40;
constexpr float kSensorRadius = 20, kSensorOutside = 15, kSensorInside = 5, kReportAbove = 20;
constexpr float kGoalTop = 10, kGoalTopSquare = -25, kGoalGap = 10;
constexpr double kSquareUpTo = 1.5;
constexpr float kSwapLine = 30;  // the lower block leaves once its top is this close to the bottom edge
constexpr Ms kScroll = 500ms;

constexpr float kStormRaise = 10, kSmokeRight = 30, kSmokeRaise = 20;
constexpr std::array<std::pair<float, Ease>, 7> kFlashes{{{0.75f, Ease::out_circ},
                                                          {0.25f, Ease::in_circ},
                                                          {0.1f, Ease::out_circ},
                                                          {0.5f, Ease::in_circ},
                                                          {0.1f, Ease::out_circ},
                                                          {0.75f, Ease::in_circ},
                                                          {0.0f, Ease::out_circ}}};
constexpr Ms kFlash = 200ms;
constexpr Ms kFadeDelay = 900ms, kFade = 500ms, kPuffsAfter = 1000ms;
constexpr const char* kGreyPuff = "b2b2b2";
constexpr float kPuffJitter = 5, kPuffBelow = 20, kPuffSpread = 75;

// The cloud's untinted light layer, riding on the tinted picture so that it shares its place, scale and
// mirroring; it keeps a pure tint soft.
void add_light(const SheetRef& sheet, Picture& cloud, const std::string& frame)
{
    auto& light = cloud.add<Picture>(sheet, frame + "-light");
    light.name = frame + "-light";
    light.set_anchor(0, 0.5f);
}

}  // namespace

FakeCloud::FakeCloud(Services& services, const std::string& side) : services_(services)
{
    name = "fake-cloud-" + side;
    const SheetRef sheet = services.pictures.sheet(kJumpUpSheet);
    const std::string storm = services.engine.random.between(1, 2) == 1 ? "storm-1" : "storm-2";
    // Joins before the cloud, so the lightning lies behind it.
    storm_ = &add<Picture>(sheet, storm);
    storm_->name = storm;
    cloud_ = &add<Picture>(sheet, "platform4-gray");
    cloud_->name = "platform4-gray";
    // The cloud reaches to the right of the group's origin, which lets Block turn the whole decoy
    // round with an x scale of -1.
    cloud_->set_anchor(0, 0.5f);
    cloud_->set_scale(kCloudScale);
    const float gw = cloud_->width(), gh = cloud_->height();
    storm_->set_anchor(0, 0);
    storm_->set_scale(kCloudScale);
    storm_->set_position((gw - storm_->width()) / 2, gh - storm_->height() - kStormRaise);
    storm_->set_alpha(0);
    smoke_ = &add<Picture>(sheet, "smoke");
    smoke_->name = "smoke";
    smoke_->set_anchor(0.5f, 1);
    smoke_->set_scale(0.01f * kCloudScale);
    smoke_->set_position((gw - smoke_->width() / 2) / 2 + kSmokeRight, gh - kSmokeRaise);
    smoke_->set_alpha(0);
}

void FakeCloud::showStorm()
{
    services_.sound_controls.play_effect("storm");
    auto flashes = services_.engine.tweens.sequence(*storm_);
    // Seven steps of 200 ms make a storm of 1400 ms, and the last alpha of 0 leaves the lightning
    // hidden.
    for (const auto& [alpha, ease] : kFlashes) flashes.to({.alpha = alpha}, kFlash, ease);
}

void FakeCloud::puff(Node& game, Animal& animal)
{
    auto& tweens = services_.engine.tweens;
    tweens.to(*this, {.alpha = 0.0f}, {.time = kFade, .delay = kFadeDelay, .ease = Ease::in_cubic});
    // The puffs come at 1000 ms, during the fade that runs from 900 to 1400 ms. The position is
    // read then, not at the call, so `game` and `animal` have to live at least that long. The
    // puffs go into `game` because inside this group they would fade with it.
    tweens.wait(*this, kPuffsAfter, [this, &game, &animal] {
        auto& random = services_.engine.random;
        for (int i = 0, n = puff_count(services_); i < n; ++i) {
            Picture& puff = new_puff(services_, game, kGreyPuff);
            const float x = animal.x() - puff.width() / 2 + random.between(-kPuffJitter, kPuffJitter);
            const float y = animal.y() + kPuffBelow;
            puff.set_position(x, y);
            drift(services_, puff,
                  {x + random.between(-kPuffSpread, kPuffSpread), y - random.between(-5, 15)});
            // Each new puff joins on top, so the unicorn is lifted again to stay in front.
            animal.to_front();
        }
    });
}

Block::Block(Services& services, int number) : number_(number)
{
    name = fmt::format("cloud-block-{}", number);
    const float H = services.layout.H;
    auto& random = services.engine.random;
    // Four of these six shuffled sides are used. As there are three of each, the clouds of one
    // block can never all be on the same side.
    std::vector<int> sides{1, 0, 1, 0, 1, 0};
    services.utils.tableShuffle(sides);
    const SheetRef sheet = services.pictures.sheet(kJumpUpSheet);
    for (int i = 1; i <= 4; ++i) {
        Platform& p = platforms_[static_cast<std::size_t>(i - 1)];
        const std::string frame = fmt::format("platform{}", random.between(1, 3));
        auto& picture = add<Picture>(sheet, frame);
        picture.name = frame;
        p.color = kTints[static_cast<std::size_t>(random.between(0, kTints.size() - 1))];
        picture.set_tint(Utils::hex2rgb(p.color));
        add_light(sheet, picture, frame);
        picture.set_anchor(0, 0.5f);
        picture.set_scale(kCloudScale);
        p.picture = &picture;
        p.side = sides[static_cast<std::size_t>(i - 1)];
        const float w = picture.width();
        // The goal belongs to the top cloud of the last block, the end of the climb.
        if (number == kBlocks && i == 1) {
            Picture& goal = Animal::lastObject(services, *this);
            goal.set_anchor(0, 0);
            goal.set_y(services.layout.aspectRatio <= kSquareUpTo ? kGoalTopSquare : kGoalTop);
            // A goal 100 wide gives 160. On the right the picture is mirrored, so it reaches from
            // there back towards the centre, as the one on the left does.
            const float out = kCloudScale * goal.width() + kGoalGap;
            if (p.side == 1) {
                goal.set_x(-out);
            } else {
                goal.set_x_scale(-kGoalScale);
                goal.set_x(out);
            }
            goal_ = &goal;
        }
        // With H at 800 the clouds stand at 60, 260, 460 and 660. A block placed H higher has its
        // cloud 4 at -140, again 200 above this block's cloud 1, so one scroll step fits between
        // blocks too.
        const float y = static_cast<float>(i - 1) * kStepShare * H + kFirstLine * H - kLift;
        if (p.side == 1) {
            // Mirrored about its left-edge anchor, the cloud reaches left from -70, as the others
            // reach right from 70.
            picture.set_x_scale(-kCloudScale);
            picture.set_x(-kFromCentre);
        } else {
            picture.set_x(kFromCentre);
        }
        picture.set_y(y);
        // Blocks from the third on get a decoy level with cloud 3, on the other side of the centre
        // line. It is an addition: the real cloud and its marker stay as they are.
        if (number >= kFirstDecoyBlock && i == kDecoyCloud) {
            auto& decoy = add<FakeCloud>(services, p.side == 1 ? "right" : "left");
            const float half = decoy.width() / 2;
            if (p.side == 1) {
                decoy.set_x(half);
            } else {
                decoy.set_x_scale(-1);
                decoy.set_x(-half);
            }
            decoy.set_y(y);
            p.fake = true;
            p.fakePlatform = &decoy;
        }
        auto& sensor = add<Circle>(kSensorRadius);
        sensor.name = "sensor";
        sensor.set_anchor(0, 0);
        // With w at 150 the marker's x is -165 on the left and 155 on the right. This is the
        // circle's left edge; reported_point() adds the radius and gets -145 and 175 before
        // conversion.
        sensor.set_position(p.side == 1 ? -(w + kSensorOutside) : w + kSensorInside, y);
        sensor.set_visible(false);
        p.sensor = &sensor;
    }
}

// The cloud number must be 1 to 4. The result holds for the moment of the call, since the marker
// moves with the tower.
Vec2 Block::sensor_position(int cloud) const
{
    const Circle& s = *platforms_[static_cast<std::size_t>(cloud - 1)].sensor;
    return to_content({s.x(), s.y()});
}

Vec2 Block::reported_point(int cloud) const
{
    const Circle& s = *platforms_[static_cast<std::size_t>(cloud - 1)].sensor;
    // The middle of the circle across, and 20 above its top edge.
    return to_content({s.x() + kSensorRadius, s.y() - kReportAbove});
}

Clouds::Clouds(Services& services) : services_(services), step_(kStepShare * services.layout.H)
{
    name = "cloud-tower";
    const float W = services.layout.W, H = services.layout.H;
    ground_ = &add<Picture>(services.pictures.sheet(kJumpUpSheet), "ground");
    ground_->name = "ground";
    ground_->set_anchor(0.5f, 0);
    ground_->set_position(0, H - ground_->height());
    ground_->set_width(W);
    // Building numbers the blocks, so the lower one must come first. These two and the seven
    // counted by further_ make up kBlocks; the three numbers have to agree for the goal to appear.
    // Nine blocks hold 36 clouds, and starting on the first leaves the 35 steps of kMaxNodes.
    lower_ = &build_block();
    upper_ = &build_block();
    lower_->set_y(0);
    upper_->set_y(-H);
}

Block& Clouds::build_block()
{
    return add<Block>(services_, ++built_);
}

float Clouds::moveBy()
{
    // The target is measured from the present y, so a scroll must end before the next begins if
    // the clouds are to stop on their lines. Until it ends, getColors() still gives the cloud
    // being jumped to.
    services_.engine.tweens.to(*this, {.y = y() + step_},
                               {.time = kScroll, .ease = Ease::out_back, .on_complete = [this] {
                                    // The index runs 3, 2, 1 and then 4, which stands for the
                                    // lowest cloud of the upper block.
                                    if (--next_index_ == 0) next_index_ = 4;
                                    reajustNodes();
                                }});
    return step_;
}

void Clouds::reajustNodes()
{
    const float H = services_.layout.H;
    // On a tall enough screen the lower block has gone below the edge just as the unicorn reaches the upper
    // one (the next cloud is then its cloud 3); a low screen swaps at that same moment.
    const bool passed = lower_->screen_bounds().y >= H - kSwapLine || next_index_ == 3;
    // The swap must come before the report below: index 3 is looked up in the lower block, which
    // by then has to be the one just reached. Call this after a scroll and not at the start, where
    // the index is already 3 and the first block would be dropped.
    if (lower_ != upper_ && passed) {
        lower_->remove();
        lower_ = upper_;
        // Once no blocks are left to build, both pointers stay on the last one, and the comparison
        // above keeps it from being removed.
        if (further_ > 0) {
            --further_;
            upper_ = &build_block();
            upper_->set_y(lower_->y() - H);
        }
    }
    getNextStepPosition();
}

const Platform& Clouds::next_platform() const
{
    return next_block().platforms()[static_cast<std::size_t>(next_index_ - 1)];
}

void Clouds::getNextStepPosition()
{
    const Vec2 at = next_block().reported_point(next_index_);
    // The pointer leads into the block's own array, so a listener must not use it after that block
    // has been removed.
    onNextAvailable.emit(NextCloud{.x = at.x, .y = at.y, .cloud = &next_platform()});
}

Vec2 Clouds::getFirstPosition()
{
    // Listeners have to be connected before this call, or they miss the report of cloud 3.
    getNextStepPosition();
    return lower_->reported_point(4);
}

}  // namespace zr::jumpup
