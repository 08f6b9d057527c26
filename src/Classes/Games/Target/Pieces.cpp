/*
 * Builds and animates the pieces of the target game: trapdoor platform, board, pool, pony and
 * score label. Each piece is a Group that adds its pictures as children and keeps plain pointers
 * to those it changes later. Timed effects are tweens and waits on the shared engine, chained
 * through completion callbacks. The swing and the hops carry tags, so they can be paused or
 * cancelled as a set. The pieces don't call one another; Ponny reports the end of its fall through
 * a signal.
 */
#include "Classes/Games/Target/Pieces.hpp"

#include "Classes/Games/Target/TargetSheet.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace zr::target {
namespace {

constexpr Ms kOpenFor = 500ms;
constexpr Ms kSwingHold = 500ms, kSwingTime = 3500ms;
constexpr float kSwingAngle = 75;
constexpr Ms kWobble = 150ms, kSwingPause = 1000ms;
constexpr float kSensorAbove = 55;  // from the board picture's middle to the sensor's centre
constexpr Ms kSplash = 750ms, kPonyBob = 250ms, kPonyBobFade = 500ms;
constexpr Ms kHopHalf = 250ms;
constexpr Ms kTumble = 500ms, kDrop = 500ms;
constexpr float kDropDepth = 200;
constexpr float kRingBelowCentre = 0.36f;  // of the pony-in-the-pool picture's height
// A pose number indexes this table and is not the number in the frame's name: pose 3 shows pony-4.
constexpr std::array<std::string_view, 4> kStanding{"pony-1", "pony-3", "pony-4", "pony-8"};
constexpr std::array<std::string_view, 4> kFalling{"pony-2", "pony-5", "pony-6", "pony-7"};

Picture& centred(Node& parent, SheetRef sheet, std::string_view frame, float scale = 1)
{
    auto& picture = parent.add<Picture>(sheet, std::string(frame));
    picture.name = std::string(frame);
    picture.set_anchor(0.5f, 0.5f);
    picture.set_scale(scale);
    return picture;
}

}  // namespace

Platform::Platform(Services& services, const Config& config) : services_(services)
{
    name = "platform";
    const SheetRef sheet = services.pictures.sheet(kSheet);
    const float s = config.mainScale;
    centred(*this, sheet, "platform-back", s);
    floor_ = &centred(*this, sheet, "platform-bottom", s);
    floor_->set_y(-floor_->height() * s - 10);
    open_ = &centred(*this, sheet, "platform-open", s);
    open_->set_y(-open_->height() * s / 2 - 10);
    open_->set_visible(false);
}

// Returns at once; is_open() stays true until the wait calls close().
void Platform::open()
{
    floor_->set_visible(false);
    open_->set_visible(true);
    services_.engine.tweens.wait(*this, kOpenFor, [this] { close(); });
}

void Platform::close()
{
    floor_->set_visible(true);
    open_->set_visible(false);
}

Target::Target(Services& services) : services_(services)
{
    name = "target";
    board_ = &add<Picture>(services.pictures.sheet(kSheet), "target");
    board_->name = "target-board";
    board_->set_anchor(0.5f, 1);
    sensor = &add<Circle>(kSensorRadius);
    sensor->name = "target-sensor";
    sensor->set_anchor(0.5f, 0.5f);
    sensor->set_alpha(0);
    // The board is anchored at its bottom edge, so its middle lies at minus half its height: a
    // board 300 high puts the sensor at -150 - 55 = -205.
    sensor->set_position(0, -board_->height() / 2 - kSensorAbove);
}

// Works from the given angle and not the current rotation, so it can answer for an angle the board
// hasn't reached. The sensor's offset from the foot is scaled, turned and added to the foot in
// content coordinates. An offset of (0, -200) at 90 degrees becomes (200, 0), to the right, as y
// grows downwards.
Vec2 Target::sensor_at(float degrees) const
{
    const float a = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 offset{sensor->x() * x_scale(), sensor->y() * y_scale()};
    const Vec2 turned{offset.x * std::cos(a) - offset.y * std::sin(a),
                      offset.x * std::sin(a) + offset.y * std::cos(a)};
    const Vec2 foot = parent() ? parent()->to_content(position()) : position();
    return foot + turned;
}

void Target::rotate()
{
    rotateEnabled = true;
    swing(kSwingAngle);
}

// Each finished swing starts the opposite one, so the chain has no end of its own. From upright
// the first covers 75 degrees and the later ones 150, all in the same 3.5 seconds after a
// half-second hold.
void Target::swing(float to)
{
    services_.engine.tweens.to(
        *this, {.rotation = to},
        {.time = kSwingTime, .delay = kSwingHold, .tag = kRotateTag, .on_complete = [this, to] {
             swing(-to);
         }});
}

void Target::hit()
{
    auto& tweens = services_.engine.tweens;
    if (rotateEnabled) {
        tweens.pause_tag(kRotateTag);
        tweens.to(*board_, {.x_scale = 0.95f, .y_scale = 0.95f},
                  {.time = kWobble, .on_complete = [this] {
                       services_.engine.tweens.to(*board_, {.x_scale = 1.0f, .y_scale = 1.0f},
                                                  {.time = kWobble});
                   }});
        // This wait carries no tag, so pausing kRotateTag leaves it running and it can resume the
        // swing, 150 * 2 + 1000 = 1300 ms after the hit.
        tweens.wait(*this, kWobble * 2 + kSwingPause,
                    [this] { services_.engine.tweens.resume_tag(kRotateTag); });
        return;
    }
    const auto tilt = static_cast<float>(services_.engine.random.between(-5, 5));
    tweens.to(*board_, {.x_scale = 0.95f, .y_scale = 0.95f}, {.time = kWobble});
    tweens.to(*this, {.rotation = tilt}, {.time = kWobble, .on_complete = [this] { normal(); }});
}

void Target::normal()
{
    services_.engine.tweens.to(*board_, {.x_scale = 1.0f, .y_scale = 1.0f}, {.time = kWobble});
    services_.engine.tweens.to(*this, {.rotation = 0.0f}, {.time = kWobble});
}

std::vector<Sequence> Pool::getSequenceData()
{
    Sequence out{.name = "splashOut", .time = kSplash, .loops = 1};
    for (int i = 1; i <= kSplashFrames; ++i) out.frames.push_back(i);
    return {out};
}

Pool::Pool(Services& services, const Config& config) : services_(services)
{
    name = "pool";
    water_ = &centred(*this, services.pictures.sheet(kSheet), "pool", config.mainScale);
    const Picture& water = *water_;
    splash_ = &add<Sprite>(services.pictures.sheet(kSplashSheet), getSequenceData());
    splash_->name = "splash";
    splash_->set_sequence("splashOut");
    splash_->set_anchor(0.5f, 0.5f);
    splash_->set_scale(2);
    // The water is centred on the group, so minus half its scaled height is its top edge. Water
    // 200 high at scale 1 with addPoolY 0 puts the splash's centre at -100 + 30 = -70.
    splash_->set_position(0, -water.height() * config.mainScale / 2 + kSplashHeight + config.addPoolY);
    splash_->set_visible(false);
}

// Creates the picture hidden on first use and does nothing afterwards. With water 200 high at
// scale 1 and a pony picture 100 high, y is -50 - 36 = -86, which lays the ring at -50.
void Pool::addPonnySplash()
{
    if (pony_) return;
    pony_ = &add<Picture>(services_.pictures.picture(kPonyInPool));
    pony_->name = "pony-in-pool";
    pony_->set_anchor(0.5f, 0.5f);
    // The picture's ring of water lies in the middle of the pool's far half, so the pony comes up in the
    // water.
    pony_->set_y(-water_->height() * water_->y_scale() / 4 - pony_->height() * kRingBelowCentre);
    pony_->set_visible(false);
}

void Pool::splash(bool ball)
{
    auto& tweens = services_.engine.tweens;
    if (!ball) {
        addPonnySplash();
        pony_->set_visible(true);
        pony_->to_front();
        // The two times only add up to how long the pony stays: it is hidden at one stroke after
        // 750 ms, as long as the splash lasts.
        tweens.wait(*pony_, kPonyBob + kPonyBobFade, [this] { pony_->set_visible(false); });
    }
    splash_->set_visible(true);
    splash_->to_front();
    splash_->set_sequence("splashOut");
    splash_->play();
    services_.sound_controls.play_effect("splash");
    tweens.wait(*splash_, kSplash, [this] { splash_->set_visible(false); });
}

Ponny::Ponny(Services& services, const Config& config) : services_(services), config_(config)
{
    name = "pony";
}

// Leaves an earlier pose in place, so callers run clean() first. The bottom anchor sets the
// picture's lower edge on the group's origin.
void Ponny::show(std::string_view frame)
{
    pose_ = &add<Picture>(services_.pictures.sheet(kSheet), std::string(frame));
    pose_->name = std::string(frame);
    pose_->set_anchor(0.5f, 1);
    pose_->set_scale(config_.mainScale);
}

void Ponny::normal(std::optional<int> pose)
{
    clean();
    mode = "normal";
    // A pose out of range is clamped: 0 gives 1 and 9 gives 4.
    const int n = pose ? std::clamp(*pose, 1, 4) : services_.engine.random.between(1, 4);
    show(kStanding[static_cast<std::size_t>(n - 1)]);
    if (!shadow_) {
        shadow_ = &add_at<Picture>(0, services_.pictures.sheet(kSheet), "pony-shadow");
        shadow_->name = "pony-shadow";
        shadow_->set_anchor(0.5f, 1);
        shadow_->set_y(shadow_->height() / 2 - 5);
    }
}

void Ponny::down()
{
    if (shadow_) shadow_->remove();
    // Cleared so that the next normal() makes a new shadow.
    shadow_ = nullptr;
    clean();
    mode = "down";
    show(kFalling[static_cast<std::size_t>(services_.engine.random.between(1, 4) - 1)]);
}

// One call makes a hop up and back, then calls itself while hops are left: from five the counter
// runs 4, 3, 2, 1, 0, which gives five hops of half a second each. The counter is never set back,
// so a call after that makes a single hop.
void Ponny::celebrate()
{
    if (!pose_) return;
    auto& tweens = services_.engine.tweens;
    const float rest = pose_->y();
    const auto rise = static_cast<float>(services_.engine.random.between(10, 15));
    tweens.to(*pose_, {.y = rest - rise},
              {.time = kHopHalf, .ease = Ease::in_expo, .tag = kMoveTag, .on_complete = [this, rest] {
                   services_.engine.tweens.to(
                       *pose_, {.y = rest},
                       {.time = kHopHalf, .ease = Ease::in_expo, .tag = kMoveTag, .on_complete = [this] {
                            if (--hops_ > 0) celebrate();
                        }});
               }});
    if (shadow_)
        tweens.to(*shadow_, {.x_scale = 0.75f, .y_scale = 0.75f},
                  {.time = kHopHalf, .ease = Ease::in_expo, .tag = kMoveTag, .on_complete = [this] {
                       services_.engine.tweens.to(*shadow_, {.x_scale = 1.0f, .y_scale = 1.0f},
                                                  {.time = kHopHalf, .ease = Ease::in_expo, .tag = kMoveTag});
                   }});
}

void Ponny::hitShake()
{
    services_.utils.moveShake(*this, 2);
}

// Takes a second in all: 500 ms until the falling pose, then a 200-unit drop in another 500. The
// group ends hidden and lowered, so it must be moved back and shown before the pony can stand
// again.
void Ponny::fall()
{
    hitShake();
    services_.engine.tweens.wait(*this, kTumble, [this] {
        down();
        services_.engine.tweens.to(*this, {.y = y() + kDropDepth},
                                   {.time = kDrop, .ease = Ease::in_quint, .on_complete = [this] {
                                        set_visible(false);
                                        onPonnyDown.emit();
                                    }});
    });
}

void Ponny::clean()
{
    // Cancelled before the pose goes, since the hop's callbacks use pose_ without a check. The
    // shadow stays; down() removes it.
    services_.engine.tweens.cancel_tag(kMoveTag);
    if (pose_) pose_->remove();
    pose_ = nullptr;
}

Score::Score(Services& services, const std::string& text) : services_(services)
{
    name = "score";
    label_ = &graphics::renderWithStyle(
        services, *this, text, 30 * services.layout.globalScale,
        {.font = "Roboto-Regular.ttf", .anchor = Vec2{0.5f, 0.5f}, .shadow = true, .color = "000000"});
}

void Score::setText(const std::string& text)
{
    label_->setText(text);
}

// Fades to full from the current alpha. The constructor leaves alpha alone, so the fade is seen
// only if it was lowered beforehand.
void Score::show()
{
    services_.engine.tweens.to(*this, {.alpha = 1.0f}, {.time = 1000ms, .delay = 500ms});
}

}  // namespace zr::target
