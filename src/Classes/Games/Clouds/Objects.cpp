/*
 * Lays out the field of clouds, hides the key's pieces under some of them and collects each
 * uncovered piece in a bag. addObjects has to come before showHands, which goes through the clouds
 * it made, and showBag has to finish before the bag is opened. From then on the clouds drive
 * everything: a completed cloud sends its piece to the bag, and the last piece to land closes the
 * bag and leads to onCollectFinished.
 */
#include "Classes/Games/Clouds/Objects.hpp"

#include "Classes/Games/Clouds/Cloud.hpp"
#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Classes/Games/Clouds/Config.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "platform/display/sprite.hpp"

#include <array>
#include <cmath>

namespace zr::clouds {
namespace {

constexpr int kClouds = 9;
constexpr float kPlatformHeight = 117;
// The layout uses these fixed sizes for the bag and does not measure its picture.
constexpr float kBagWidth = 107, kBagHeight = 98, kOpenRise = 40, kBagSink = 20;
constexpr float kBoneScale = 0.5f;
constexpr const char* kBoneTag = "boneToPlace";
// A spot is drawn at most this often; then the field takes the freest of its fixed spots.
constexpr int kPlacementDraws = 60;
// Fractions of the band's width and height, so {0.5, 0.5} is its middle whatever the screen.
constexpr std::array<Vec2, 9> kFixedSpots{{{0.1f, 0.15f},
                                           {0.5f, 0.1f},
                                           {0.9f, 0.15f},
                                           {0.3f, 0.5f},
                                           {0.7f, 0.5f},
                                           {0.1f, 0.85f},
                                           {0.5f, 0.9f},
                                           {0.9f, 0.85f},
                                           {0.5f, 0.5f}}};

float distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Objects::Objects(Services& services, const std::string& key_name) : services_(services)
{
    name = "clouds-field";
    const float W = services.layout.W, H = services.layout.H;
    const Config& config = Config::of(services.layout.aspectRatio);
    // A copy, since the config is shared and constant. Shuffling it decides which cloud hides
    // which piece; an unknown key name throws here.
    names_ = config.keys.at(key_name);
    services.utils.tableShuffle(names_);
    auto things = config.objects;  // shuffled as the field is built, and not read
    services.utils.tableShuffle(things);

    auto& platform = add<Picture>(services.pictures.sheet(kTreasureSheet), "rainbow-platform");
    platform.name = "rainbow-platform";
    platform.set_anchor(0.5f, 1);
    platform.set_width(W);
    platform.set_position(W / 2, H);

    clouds_group_ = &add<Group>();
    const float cx = services.layout.nominal_width / 2;
    bag_.closed = &clouds_group_->add<Picture>(services.pictures.sheet(kTreasureSheet), "bag-closed");
    bag_.closed->name = "bag-closed";
    bag_.closed->set_anchor(0, 0);
    // The raised place of the closed bag's top edge. With H 768 it is 768 - 117 - 49 + 20 = 622,
    // and the bag starts at 866, below the screen.
    bag_.ty = (H - kPlatformHeight) - kBagHeight / 2 + kBagSink;
    bag_.closed->set_position(cx - kBagWidth / 2, H + kBagHeight);
    bag_.open = &clouds_group_->add<Picture>(services.pictures.sheet(kTreasureSheet), "bag-open");
    bag_.open->name = "bag-open";
    bag_.open->set_anchor(0, 0);
    bag_.open->set_position(bag_.closed->x(), bag_.closed->y() - kOpenRise);
    bag_.open->set_visible(false);
}

// The area for cloud centres, in the same limits as the random draws in place_cloud, so change
// both together. On 1024 by 768 it spans x 70 to 954 and y 80 to 544.
Rect Objects::band() const
{
    const float W = services_.layout.W, H = services_.layout.H;
    return {70, 80, W - 140, H - 2 * kPlatformHeight + 10 - 80};
}

// Random spots, each at least kApart from the clouds already placed; when none is found in time, the
// fixed spot farthest from them.
Vec2 Objects::place_cloud()
{
    auto& random = services_.engine.random;
    const float W = services_.layout.W, H = services_.layout.H;
    // Distance to the closest visible cloud. Hidden clouds do not block a spot, and with none
    // placed the result is 1e9, so the first draw is accepted.
    auto nearest = [this](Vec2 p) {
        float best = 1e9f;
        for (const Cloud* c : clouds_)
            if (c->visible()) best = std::min(best, distance(p, c->position()));
        return best;
    };
    for (int draw = 0; draw < kPlacementDraws; ++draw) {
        const Vec2 p{static_cast<float>(random.between(70, W - 70)),
                     static_cast<float>(random.between(80, H - 2 * kPlatformHeight + 10))};
        if (nearest(p) >= kApart) return p;
    }
    const Rect b = band();
    Vec2 best{b.x, b.y};
    // Below any real distance, so the first fixed spot is taken at least. On a tie the earlier
    // spot in the table stays.
    float farthest = -1;
    for (const Vec2 f : kFixedSpots) {
        const Vec2 p{b.x + f.x * b.w, b.y + f.y * b.h};
        if (const float d = nearest(p); d > farthest) farthest = d, best = p;
    }
    return best;
}

void Objects::addObjects()
{
    // One cloud in nine gets the flag, and it may be one that hides no piece.
    const int hint = services_.engine.random.between(1, kClouds);
    for (int i = 1; i <= kClouds; ++i) {
        auto& cloud = clouds_group_->add<Cloud>(services_, "cloud-" + std::to_string(i), i == hint);
        cloud.type = "cloud-" + std::to_string(i);
        cloud.index = i;
        // Chosen before this cloud joins clouds_, otherwise its own position would count as a
        // neighbour.
        const Vec2 at = place_cloud();
        cloud.set_position(at.x, at.y);
        // Clouds count from 1 and names from 0. With seven names, cloud 7 hides names_[6], and
        // clouds 8 and 9 stay empty.
        if (i <= static_cast<int>(names_.size())) {
            auto& bone = clouds_group_->add<Picture>(services_.pictures.sheet(kTreasureSheet), names_[i - 1]);
            bone.name = names_[i - 1];
            bone.set_anchor(0.5f, 0.5f);
            bone.set_scale(kBoneScale);
            bone.set_position(at.x + 3, at.y - 3);
            // Kept hidden until boneToPlace shows it, when its cloud has been completed.
            bone.set_visible(false);
            cloud.bone = &bone;
        }
        clouds_.push_back(&cloud);
        cloud.onCloudCompleted.connect(cloud, [this, &cloud] {
            if (cloud.bone) boneToPlace(*cloud.bone);
        });
    }
}

// The closed bag alone is seen rising. The open one jumps to its place, 40 higher, once that ends
// after 1000 ms; until then it waits below the screen.
void Objects::showBag()
{
    services_.engine.tweens.to(
        *bag_.closed, {.y = bag_.ty},
        {.time = 500ms, .delay = 500ms, .on_complete = [this] { bag_.open->set_y(bag_.ty - kOpenRise); }});
}

void Objects::showHands()
{
    services_.engine.tweens.wait(*this, 100ms, [this] { services_.sound_controls.play_effect("bag-open"); });
    auto& sheet_fx = clouds_group_->add<Sprite>(
        services_.pictures.sheet(kEffectsSheet),
        std::vector<Sequence>{
            {.name = "explodeOut", .frames = {1, 2, 3, 4, 5, 6, 7}, .time = 500ms, .loops = 0}});
    sheet_fx.name = "bag-burst";
    sheet_fx.set_anchor(0.5f, 0.5f);
    sheet_fx.set_scale(1.5f);
    sheet_fx.set_position(bag_.closed->x() + kBagWidth / 2, bag_.closed->y());
    sheet_fx.events.connect(sheet_fx, [&sheet_fx](const SpriteEvent& e) {
        // Either event ends the burst, so the seven frames play through once and the sprite stays
        // in the group, hidden.
        if (e.phase == SpritePhase::loop || e.phase == SpritePhase::ended) {
            sheet_fx.pause();
            sheet_fx.set_visible(false);
        }
    });
    sheet_fx.play();
    openBag();
    for (Cloud* cloud : clouds_) cloud->showHand();
}

void Objects::openBag()
{
    bag_.closed->set_visible(false);
    bag_.open->set_visible(true);
}

void Objects::closeBag()
{
    bag_.open->set_visible(false);
    bag_.closed->set_visible(true);
    moveDown();
}

// The bag is down and hidden 1000 ms after the call, and boneToPlace waits that long before it
// reports.
void Objects::moveDown()
{
    const float H = services_.layout.H;
    services_.engine.tweens.to(
        *bag_.closed, {.y = H + kBagHeight},
        {.time = 500ms, .delay = 500ms, .on_complete = [this] { bag_.closed->set_visible(false); }});
}

// Shown, lifted, flown to the bag's mouth and dropped in: 4600 ms from the burst to the bag.
void Objects::boneToPlace(Picture& bone)
{
    auto& sounds = services_.sound_controls;
    bone.set_visible(true);
    // Aims at the bag's raised height rather than its current one. The flight ends 30 lower, with
    // the piece shrunk to half its size, so it seems to drop in.
    const Vec2 mouth{bag_.closed->x() + kBagWidth / 2, bag_.ty};
    services_.engine.tweens.sequence(bone)
        .wait(1500ms)
        .then([&sounds] { sounds.play_effect("found"); })
        .to({.x_scale = kBoneScale + 0.25f, .y_scale = kBoneScale + 0.25f}, 600ms, Ease::out_sine, kBoneTag)
        .wait(1000ms)
        .then([&sounds] { sounds.play_effect("movebone"); })
        .to({.x = mouth.x, .y = mouth.y, .x_scale = kBoneScale, .y_scale = kBoneScale}, 1000ms,
            Ease::out_expo, kBoneTag)
        .to({.y = mouth.y + 30, .x_scale = 0.25f, .y_scale = 0.25f}, 500ms)
        .then([this, &bone, &sounds] {
            sounds.play_effect("collect-item_show-bottom");
            games::CartoonFx(services_).emitSmallStarsFromPoint(
                *clouds_group_, bag_.closed->x() + kBagWidth / 2, bag_.closed->y() + kBagHeight / 2);
            bone.set_visible(false);
            // Counted on landing, because several pieces can be in flight at once. The bag then
            // stays open until the last one is inside.
            if (++collected_ != pieces()) return;
            // One second for the stars, then another for the bag to sink, so onCollectFinished
            // comes 2000 ms after the last landing.
            services_.engine.tweens.wait(*this, 1000ms, [this] {
                closeBag();
                services_.engine.tweens.wait(*this, 1000ms, [this] { onCollectFinished.emit(); });
            });
        });
}

}  // namespace zr::clouds
