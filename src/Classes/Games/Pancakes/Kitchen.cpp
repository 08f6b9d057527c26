/*
 * Builds the kitchen's display objects out of sheet pictures, loose pictures and drawn shapes, and
 * moves them with timed tweens on the shared engine. The groups keep raw pointers to children they
 * add, so code that removes or swaps a child also has to update its pointer. Oven and Spatula turn
 * touches into signals and switch themselves off before they emit; the rest are driven by method
 * calls alone. Oven also adds a Hand over its own knob when the knob goes untouched.
 */
#include "Classes/Games/Pancakes/Kitchen.hpp"

#include "Classes/Games/Pancakes/PancakesSheet.hpp"
#include "Classes/Util/Collision.hpp"
#include "platform/engine.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace zr::pancakes {
namespace {

constexpr Ms kHintDelay = 3000ms;
constexpr const char* kHandTag = "handScratchTag";
constexpr std::array<float, 4> kPuffPlaces{0.25f, 0.45f, 0.55f, 0.65f};
constexpr float kPuffSpread = 2.2f;  // the puffs' x: (place - 0.45) x this x the picture's width
// These are added up as the gesture runs: the sums are 5, -5, 0, 5, -5, 0. They have to total
// zero, or the unicorn would finish a nod or a shake out of place.
constexpr std::array<float, 6> kWiggle{5, -10, 5, 5, -10, 5};
constexpr Ms kWiggleStep = 150ms;

// Splits 0xRRGGBB into channels from 0 to 1: 0x19EA19 gives 25, 234 and 25 over 255, about 0.10,
// 0.92 and 0.10.
Colour hex(unsigned rgb, float alpha = 1)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Picture& sheet_picture(Services& services, Node& parent, const char* frame)
{
    auto& picture = parent.add<Picture>(services.pictures.sheet(kSheet), frame);
    picture.name = frame;
    picture.set_anchor(0, 0);
    return picture;
}

}  // namespace

Oven::Oven(Services& services) : services_(services)
{
    name = "oven";
    auto& stove = sheet_picture(services, *this, "stove");
    knob_ = &sheet_picture(services, *this, "stove-knob");
    // Centred across its width, so that the x scale of -1 set in changeState mirrors the knob in
    // place. It is also why the two indicators are set half a knob width to either side of its x.
    knob_->set_anchor(0.5f, 0);
    const float kw = knob_->width(), kh = knob_->height();
    knob_->set_position(stove.width() - 1.75f * kw, stove.height() - 1.75f * kh);
    auto& off = sheet_picture(services, *this, "stove-indicator");
    off.set_position(knob_->x() - kw / 2 - off.width(), knob_->y() + kh);
    auto& on = sheet_picture(services, *this, "stove-indicator-on");
    on.set_position(knob_->x() + kw / 2, knob_->y() + kh);
    pan = &sheet_picture(services, *this, "pan");
    pan->set_position((stove.width() - pan->width()) / 2, -20);
    knob_->on_touch([this](const TouchEvent& e) {
        if (!answers_) return false;
        touched_ = true;
        if (e.phase == Phase::ended) {
            // Cleared before the switch, because a listener may call enableOven while the signal
            // is still being sent; clearing it afterwards would undo that call.
            answers_ = false;
            changeState();
        }
        return true;
    });
    // The hint is dropped if the knob took a touch in the first three seconds. Touches made while
    // the oven is disabled don't set touched_, so they don't hold the hint back.
    services.engine.tweens.wait(*this, kHintDelay, [this] {
        if (touched_) return;
        auto& hand = add<Hand>(services_);
        const Picture& face = hand.picture();
        hand.set_position(knob_->x() + face.width() / 2 - knob_->width() / 2,
                          knob_->y() + face.height() / 2 - knob_->height() / 2);
        hand.to_front();
        hand.showHand();
    });
}

// Flips the switch without looking at answers_, so a direct call works on a disabled oven too. In
// both directions running is updated before the signal goes out, and a listener that reads it sees
// the new state.
void Oven::changeState()
{
    services_.sound_controls.play_effect("knob-click");
    if (running) {
        running = false;
        knob_->set_x_scale(1);
        onOvenChangeState.emit("off");
    } else {
        knob_->set_x_scale(-1);
        running = true;
        onOvenChangeState.emit("on");
    }
}

Pancake::Pancake(Services& services, bool cooked) : services_(services)
{
    name = "pancake-object";
    if (cooked) {
        picture_ = &sheet_picture(services, *this, "pancake-done");
    } else {
        picture_ = &sheet_picture(services, *this, "pancake-raw");
        picture_->set_anchor(0.5f, 0);
        // The raw batter starts as an unseen sliver, centred so that showRaw can spread it evenly
        // to both sides. A pancake made as cooked keeps its top left anchor and shows at once.
        picture_->set_x_scale(0.001f);
        picture_->set_visible(false);
    }
    smoke_ = &add<Group>();
    smoke_->name = "smoke";
}

void Pancake::showRaw()
{
    Picture* raw = picture_;
    services_.engine.tweens.to(*raw, {.x_scale = 1.0f},
                               {.time = 500ms, .delay = 500ms, .ease = Ease::out_quad, .on_start = [raw] {
                                    raw->set_visible(true);
                                }});
}

// Adds one puff per entry of order_, shuffled so that the four smoke frames land in different
// places each time. Calls add up: a second one without removeSmoke gives eight puffs.
void Pancake::addSmoke(bool fast)
{
    services_.utils.tableShuffle(order_);
    // Finds the middle for either anchor: x itself when the anchor is 0.5, x plus half the width
    // when it is 0.
    const float centre = picture_->x() + picture_->width() * (0.5f - picture_->anchor_x());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::string frame = "smoke-" + std::to_string(order_[i]);
        auto& puff = smoke_->add<Picture>(services_.pictures.sheet(kSheet), frame);
        puff.name = frame;
        puff.set_anchor(0.5f, 0);
        puff.set_alpha(0);
        // With a picture 100 wide, the first puff sits at (0.25 - 0.45) x 2.2 x 100 x 0.5 = -22
        // from the middle and the last at +22. The puff's lower edge falls within 30 of the
        // picture's middle height.
        puff.set_position(centre + (kPuffPlaces[i] - 0.45f) * kPuffSpread * picture_->width() * 0.5f,
                          picture_->y() + picture_->height() / 2 - puff.height() +
                              static_cast<float>(services_.engine.random.between(-30, 30)));
        playSmoke(puff, fast);
        puffs_.push_back(&puff);
    }
    smoke_->to_front();
}

// Fades the puff to a random strength and then calls itself again, so the flicker has no end of
// its own. The fast range (0.5 to 0.9) applies to the first fade; later ones use 0.1 to 0.5.
void Pancake::playSmoke(Picture& puff, bool fast)
{
    auto& random = services_.engine.random;
    const int t = fast ? random.between(250, 500) : random.between(500, 750);
    const float a = static_cast<float>(fast ? random.between(5, 9) : random.between(1, 5)) / 10.0f;
    Picture* p = &puff;
    services_.engine.tweens.to(puff, {.alpha = a}, {.time = Ms(t), .delay = 200ms, .on_complete = [this, p] {
                                                        playSmoke(*p, false);
                                                    }});
}

void Pancake::removeSmoke()
{
    for (Picture* puff : puffs_) puff->remove();
    puffs_.clear();
}

// Squashes the picture through zero height to an upside-down half, then puts the done picture in
// its place. Until those 250 ms are over, picture() still returns the old side.
void Pancake::flip()
{
    services_.sound_controls.play_effect("burger-flip");
    Picture* old = picture_;
    services_.engine.tweens.to(*old, {.y_scale = -0.5f}, {.time = 250ms, .on_complete = [this, old] {
                                                              auto& done = sheet_picture(services_, *this,
                                                                                         "pancake-done");
                                                              done.set_anchor(0.5f, 0);
                                                              done.set_position(old->x(), old->y());
                                                              old->remove();
                                                              picture_ = &done;
                                                              // A newly added child is drawn above the smoke, so
                                                              // the smoke has to be raised again.
                                                              smoke_->to_front();
                                                          }});
}

void Pancake::burned()
{
    burned_ = true;
    auto& burnt = sheet_picture(services_, *this, "pancake-burned");
    burnt.set_anchor(0.5f, 0);
    burnt.set_position(picture_->x(), picture_->y());
    picture_ = &burnt;
    removeSmoke();
    smoke_->to_front();
}

Spatula::Spatula(Services& services, Node* target) : services_(services), target_(target)
{
    name = "spatula";
    if (target) target_alive_ = target->watch();
    picture_ = &add<Picture>(services.pictures.sheet(kSheet), "spatula");
    picture_->name = "spatula";
    picture_->set_anchor(0.5f, 0.5f);
    picture_->on_touch([this](const TouchEvent& e) { return drag(e); });
}

bool Spatula::drag(const TouchEvent& e)
{
    if (!active_) return false;
    auto& touch = services_.engine.touch;
    switch (e.phase) {
    case Phase::began:
        start_ = picture_->position();
        dragging_ = true;
        touch.set_focus(*picture_);
        break;
    case Phase::moved: {
        if (!dragging_) break;
        const Vec2 p = to_local(e.position);
        picture_->set_position(p.x, p.y);
        picture_->to_front();
        if (target_alive_.alive() && util::Collision::hasCollided(picture_, target_)) {
            // Both flags drop before the signal, so a listener can call activate again. The
            // spatula stays where it touched the target; a release without a hit glides back to
            // start_.
            active_ = dragging_ = false;
            touch.release_focus();
            onSpatulaOnPosition.emit();
        }
        break;
    }
    case Phase::ended:
    case Phase::cancelled:
        if (!dragging_) break;
        dragging_ = false;
        touch.release_focus();
        services_.engine.tweens.to(*picture_, {.x = start_.x, .y = start_.y}, {.time = 500ms});
        break;
    }
    return true;
}

Clock::Clock()
{
    name = "clock";
    auto& disc = add<Circle>(27.0f);
    disc.set_anchor(0.5f, 0.5f);
    disc.set_fill_colour(hex(0xFFFFFF));
    disc.set_alpha(0.7f);
    disc.set_stroke({.colour = hex(0x8C6FB0, 0.5f), .width = 2});
}

// Draws the pie anew on each call. Values over 100 count as 100, and at zero or less the old pie
// goes and none replaces it. Exactly 50 is already red.
void Clock::setTimeProgress(float percent)
{
    if (pie_) pie_->remove();
    pie_ = nullptr;
    percent_ = std::min(percent, 100.0f);
    if (percent_ <= 0) return;
    constexpr float kRadius = 50;
    std::vector<Vec2> points{{0, 0}};
    // Keeps each slice of the arc to 6 degrees or less: 100 percent takes 60 steps, 25 takes 15,
    // and tiny values still get 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(percent_ * 0.6f)));
    float min_x = 0, min_y = 0;
    for (int i = 0; i <= steps; ++i) {
        const float turn = percent_ / 100.0f * static_cast<float>(i) / static_cast<float>(steps);
        // The quarter turn taken off starts the pie at twelve o'clock, and since y grows downwards
        // it fills clockwise: 25 percent ends at (50, 0), three o'clock.
        const float angle = turn * 2 * std::numbers::pi_v<float> - std::numbers::pi_v<float> / 2;
        const Vec2 p{kRadius * std::cos(angle), kRadius * std::sin(angle)};
        points.push_back(p);
        min_x = std::min(min_x, p.x), min_y = std::min(min_y, p.y);
    }
    auto& pie = add<Polygon>(std::move(points));
    pie.name = "pie";
    pie.set_anchor(0, 0);
    pie.set_fill_colour(percent_ < 50 ? hex(0x19EA19) : hex(0xEA2D19));
    pie.set_stroke({.colour = hex(0x000000, 0.1f), .width = 1});
    pie.set_scale(0.5f);
    // The shape is placed by the top left corner of its bounds, so it is shifted to keep its hub
    // on the disc's centre. At 75 percent both minimums are -50, which at half scale gives (-25,
    // -25).
    pie.set_position(min_x * 0.5f, min_y * 0.5f);
    pie_ = &pie;
}

Hand::Hand(Services& services) : services_(services)
{
    name = "hint-hand";
    const float s = services.layout.globalScale * 1.2f;
    picture_ = &add<Picture>(services.pictures.picture(kHand), 46.5f * s, 94 * s);
    picture_->set_anchor(0.5f, 0.5f);
    picture_->set_rotation(-45);
    picture_->set_alpha(0);
}

// Queues all five steps at once, starting 500 ms apart, so the last one has faded the hand out
// after 2.5 seconds. The shared tag lets hideHand cancel those still waiting as well.
void Hand::showHand()
{
    picture_->to_front();
    struct Step {
        float alpha, scale;
        Ease ease;
    };
    constexpr std::array<Step, 5> kSteps{{{0.8f, 1.2f, Ease::in_expo},
                                          {1, 0.9f, Ease::out_expo},
                                          {0.8f, 1.2f, Ease::out_expo},
                                          {1, 0.9f, Ease::out_expo},
                                          {0, 1.2f, Ease::out_expo}}};
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        services_.engine.tweens.to(
            *picture_, {.x_scale = kSteps[i].scale, .y_scale = kSteps[i].scale, .alpha = kSteps[i].alpha},
            {.time = 500ms, .delay = 500ms * static_cast<int>(i), .ease = kSteps[i].ease, .tag = kHandTag});
}

void Hand::hideHand()
{
    services_.engine.tweens.cancel_tag(kHandTag);
    picture_->set_alpha(0);
}

KitchenTable::KitchenTable(Services& services) : services_(services)
{
    name = "kitchen-table";
}

// Drops the tall counter and builds the flat one afresh: a top 83 high with a 30 high board under
// it. tall_ has to become null, since tall() reports on the pointer.
void KitchenTable::zoom()
{
    if (tall_) tall_->remove();
    tall_ = nullptr;
    if (flat_) flat_->remove();
    const float W = services_.layout.W;
    flat_ = &add<Group>();
    flat_->name = "counter-flat";
    flat_->add<Picture>(services_.pictures.picture(kCounterTop), W, 83).set_anchor(0, 0);
    auto& board = flat_->add<Picture>(services_.pictures.picture(kCounterBoard), W, 30);
    board.set_anchor(0, 0);
    board.set_y(83);
}

void KitchenTable::unzoom()
{
    const float W = services_.layout.W, H = services_.layout.H;
    // Hidden, not removed, so flat_ stays valid for the next zoom to remove.
    if (flat_) flat_->set_visible(false);
    if (tall_) tall_->remove();
    tall_ = &add<Group>();
    tall_->name = "counter-tall";
    auto& front = tall_->add<Picture>(services_.pictures.picture(kCounter), W, 0.65f * H);
    front.set_anchor(0, 0);
    front.set_y_scale(1.1f);
    front.set_y(30);
    tall_->add<Picture>(services_.pictures.picture(kCounterBoard), W, 30).set_anchor(0, 0);
}

Ponny::Ponny(Services& services) : services_(services)
{
    name = "unicorn";
    feet_ = &sheet_picture(services, *this, "unicorn-feet");
    head_ = &sheet_picture(services, *this, "unicorn-head");
    // Anchored at the bottom left, the corner about which playNo turns the head.
    head_->set_anchor(0, 1);
    feet_x_ = -15;
    feet_->set_position(feet_x_, -feet_->height() - 42);
}

// Feet sway sideways while the head bobs by the same sums. Targets are counted from the rest
// position, so the six steps end there after 900 ms.
void Ponny::playYes()
{
    float dx = 0, dy = 0;
    for (std::size_t i = 0; i < kWiggle.size(); ++i) {
        dx += kWiggle[i], dy += kWiggle[i];
        const TweenOptions step{.time = kWiggleStep, .delay = kWiggleStep * static_cast<int>(i)};
        services_.engine.tweens.to(*feet_, {.x = feet_x_ + dx}, step);
        services_.engine.tweens.to(*head_, {.y = head_y_ + dy}, step);
    }
}

void Ponny::playNo()
{
    float turn = 0;
    for (std::size_t i = 0; i < kWiggle.size(); ++i) {
        turn += kWiggle[i];
        services_.engine.tweens.to(*head_, {.rotation = turn},
                                   {.time = kWiggleStep, .delay = kWiggleStep * static_cast<int>(i)});
    }
}

}  // namespace zr::pancakes
