/*
 * Holds the board's standing figures: a pony that shows one pose picture at a time, a row of
 * hearts that counts lost lives, and a storm bolt between two emitters. The pony's poses all go
 * through one hide-then-show step, which also ends its firing loop. The hearts keep their count
 * apart from their pictures, so the number is right while a heart is still fading.
 */
#include "Classes/Games/Bubbles/Crew.hpp"

#include "Classes/Games/Bubbles/BubblesSheet.hpp"

namespace zr::bubbles {
namespace {

constexpr const char* kFireTag = "ponnyFire";
constexpr Ms kFireFrame = 250ms;
constexpr int kHearts = 3;
constexpr float kHeartTop = 15, kHeartLeft = 20, kHeartGap = 5;
constexpr float kLostHeartGrowth = 3;
constexpr Ms kLostHeartFade = 500ms;
constexpr float kBoltAcross = 4, kBoltDown = 2;

}  // namespace

Ponny::Ponny(Services& services, SheetRef sheet) : services_(services)
{
    name = "ponny";
    auto pose = [&](const char* frame, float x, float y) {
        auto& p = add<Picture>(sheet, frame);
        // showing() reports this name, so it has to stay the frame's name.
        p.name = frame;
        p.set_position(x, y);
        return &p;
    };
    pause_ = pose("pony-pause", 15, 30);
    stand_1_ = pose("pony-stand-1", 0, 0);
    stand_2_ = pose("pony-stand-2", 0, 0);
    level_over_ = pose("pony-level-over", 20, -3);
    end_ = pose("pony-end", 20, 30);
    default_pose();
}

void Ponny::hideAll()
{
    for (Picture* p : {pause_, stand_1_, stand_2_, level_over_, end_}) p->set_visible(false);
    // Without this, a pending firing wait would bring a standing frame back over the new pose.
    services_.engine.tweens.cancel_tag(kFireTag);
}

void Ponny::show_only(Picture& pose)
{
    hideAll();
    pose.set_visible(true);
}

void Ponny::default_pose()
{
    show_only(*pause_);
}
void Ponny::stand()
{
    show_only(*stand_1_);
}
void Ponny::win()
{
    show_only(*level_over_);
}
void Ponny::lost()
{
    show_only(*end_);
}

// Two standing frames in turn, a quarter second each, until stopped.
void Ponny::fire()
{
    // Going through show_only also cancels an earlier loop, so a second call restarts the firing
    // instead of running two loops at once.
    show_only(*stand_1_);
    auto& tweens = services_.engine.tweens;
    tweens.wait(
        *this, kFireFrame,
        [this] {
            stand_1_->set_visible(false);
            stand_2_->set_visible(true);
            services_.engine.tweens.wait(
                *this, kFireFrame, [this] { fire(); }, kFireTag);
        },
        kFireTag);
}

// Ends the loop but leaves whichever standing frame is up at that moment.
void Ponny::stopFire()
{
    services_.engine.tweens.cancel_tag(kFireTag);
}

std::string Ponny::showing() const
{
    for (Picture* p : {pause_, stand_1_, stand_2_, level_over_, end_})
        if (p->visible()) return p->name;
    return {};
}

Lives::Lives(Services& services, SheetRef sheet) : services_(services)
{
    name = "lives";
    for (int i = 0; i < kHearts; ++i) {
        auto& group = add<Group>();
        auto& red = group.add<Picture>(sheet, "heart");
        auto& grey = group.add<Picture>(sheet, "heart-gray");
        red.set_anchor(0.5f, 0.5f);
        grey.set_anchor(0.5f, 0.5f);
        grey.set_visible(false);
        // With hearts 30 wide the groups stand at 20, 55 and 90.
        group.set_position(kHeartLeft + static_cast<float>(i) * (red.width() + kHeartGap), kHeartTop);
        hearts_[static_cast<std::size_t>(i)] = {&group, &red, &grey};
    }
}

void Lives::decrease()
{
    // Keeps the index below inside the array: after three losses further calls do nothing and the
    // count stays at 0.
    if (lost_ >= kHearts) return;
    const Heart& heart = hearts_[static_cast<std::size_t>(lost_++)];
    heart.grey->set_visible(true);
    // The red copy was added before the grey one, so it must come forward for its swelling to be
    // seen.
    heart.red->to_front();
    services_.engine.tweens.to(*heart.red,
                               {.x_scale = kLostHeartGrowth, .y_scale = kLostHeartGrowth, .alpha = 0.0f},
                               {.time = kLostHeartFade});
}

int Lives::getLivesCount() const
{
    return kHearts - lost_;
}

// Changes the pictures only; the count of lives is not touched.
void Lives::Heart::setOff() const
{
    red->set_visible(false);
    grey->set_visible(true);
}

Storm::Storm(Services& services) : services_(services)
{
    name = "storm";
    const SheetRef sheet = services.pictures.sheet(kMainSheet);
    const float W = services.layout.W;
    auto& left = add<Picture>(sheet, "electricity-emeiter");
    left.set_anchor(0.5f, 0.5f);
    left.set_position(left.width() / 2 - 5, 0);
    auto& right = add<Picture>(sheet, "electricity-emeiter");
    right.set_anchor(0.5f, 0);
    right.set_x_scale(-1);
    // The anchor is at the top here, so half the height upwards puts this emitter level with the
    // left one.
    right.set_position(W - right.width() / 2 + 5, -right.height() / 2);

    std::vector<int> frames;
    for (int i = 1; i <= kElectricFrames; ++i) frames.push_back(i);
    bolt_ = &add<Sprite>(
        services.pictures.sheet(kElectricSheet),
        std::vector<Sequence>{{.name = "explodeOut", .frames = frames, .time = 500ms, .loops = 0}});
    bolt_->name = "bolt";
    bolt_->set_anchor(0.5f, 0.5f);
    bolt_->set_scale(kBoltAcross, kBoltDown);
    bolt_->set_position(W / 2, 0);
    bolt_->set_sequence("explodeOut");
    bolt_->set_visible(false);
    // The animation is started while the bolt is hidden, so play() only has to reveal it. The bolt
    // shows only if the storm group is visible too.
    bolt_->play();
}

void Storm::play()
{
    bolt_->set_visible(true);
    services_.sound_controls.play_effect("electricity");
}

}  // namespace zr::bubbles
