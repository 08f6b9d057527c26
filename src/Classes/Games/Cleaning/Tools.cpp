// The four tools: what each holds, how it moves while held and what it throws.
#include "Classes/Games/Cleaning/Tool.hpp"

#include "Classes/utils.hpp"
#include "platform/display/shape.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

namespace zr::cleaning {
namespace {

constexpr ToolKind kWind{"wind", "wind", 500ms};
constexpr ToolKind kSponge{"sponge", "sponge-loop", 500ms};
constexpr ToolKind kRain{"rain", "rain", 200ms};
constexpr ToolKind kSun{"sun", "sun", 500ms};

// A full swing out and back takes 600 ms: kPulse is one half of it. kBlastStep is likewise one
// half of a wind gust, so a gust lasts 300 ms.
constexpr Ms kPulse = 300ms, kBlastStep = 150ms;
// Measured from the wind tool's own origin. The blast picture and the puffs both start here, so
// moving it keeps them together.
constexpr Vec2 kBlastCorner{45, -10};
// Goes into a puff's starting height, not into the distance it flies.
constexpr float kPuffTravelDown = 5;
constexpr int kSoapBubbles = 4, kRainDrops = 4;
// Four drops 75 ms apart fill 300 ms, exactly one kPulse, so the next batch follows on without a
// gap.
constexpr Ms kDropStep = 75ms;
constexpr const char* kSunBurstTint = "ffb400";

// A hidden rectangle anchored by (ax, ay) at (x, y): what the pony tests the tool against.
Node& box_sensor(Node& tool, float w, float h, float ax, float ay, float x, float y)
{
    auto& sensor = tool.add<RectShape>(w, h);
    sensor.name = "sensor";
    sensor.set_anchor(ax, ay);
    sensor.set_position(x, y);
    // Hidden because it serves as a shape to measure against; the tool's pictures are what the
    // player sees.
    sensor.set_visible(false);
    return sensor;
}

// Scales a picture up a little and back to its rest, again and again, each time by a fresh amount.
void pulse(Services& services, Picture& picture, float rest, int low, int high)
{
    // low and high are hundredths added to the rest scale: with a rest of 0.5 and a draw of 10,
    // the top is 0.6. The rest value is passed along unchanged from round to round, so the random
    // amounts never add up.
    const float top = rest + static_cast<float>(services.engine.random.between(low, high)) / 100;
    Tweens& tweens = services.engine.tweens;
    tweens.to(picture, {.x_scale = top, .y_scale = top},
              {.time = kPulse, .on_complete = [&tweens, &services, &picture, rest, low, high] {
                   tweens.to(picture, {.x_scale = rest, .y_scale = rest},
                             {.time = kPulse, .on_complete = [&services, &picture, rest, low, high] {
                                  // Each round starts the next from its last callback, so the
                                  // pulse has no end of its own. Whoever starts it must cancel the
                                  // picture's tweens to stop it, and the picture must live until
                                  // then.
                                  pulse(services, picture, rest, low, high);
                              }});
               }});
}

}  // namespace

Wind::Wind(Services& services) : Tool(services, kWind)
{
    picture_ = &add_picture("blow");
    rest_scale_ = picture_->x_scale();
    blast_ = &add<Picture>(sheet_, "blow-eff");
    blast_->name = "blow-eff";
    // Anchored at its corner, so changing x_scale stretches the blast away from the tool while its
    // near end stays put.
    blast_->set_anchor(0, 0);
    blast_->set_position(kBlastCorner.x, kBlastCorner.y);
    blast_->set_alpha(0);
    // Covers x from 60 to 210 and y from -25 to 25 in the tool's own space, which is the stretch
    // in front of it that the air reaches.
    sensor = &box_sensor(*this, 150, 50, 0, 0.5f, 60, 0);
}

void Wind::animate()
{
    blast_->set_visible(true);
    cycle();
}

// One gust: the blast shrinks and fades a little, then stretches out again, with puffs all along.
void Wind::cycle()
{
    Random& random = services_.engine.random;
    // The blast narrows to between 0.7 and 0.9 of its width at an alpha of 0.1 to 0.3; the way
    // back adds 0.2 to that alpha. A draw of 80 and 20 gives 0.8 at 0.2, then 1.0 at 0.4. The
    // first gust fades in, since the alpha starts at 0.
    const float s = static_cast<float>(random.between(70, 90)) / 100;
    const float a = static_cast<float>(random.between(10, 30)) / 100;
    Tweens& tweens = services_.engine.tweens;
    puffs();
    tweens.to(*blast_, {.x_scale = s, .alpha = a},
              {.time = kBlastStep, .on_complete = [this, &tweens, a] {
                   puffs();
                   tweens.to(*blast_, {.x_scale = 1.0f, .alpha = a + 0.2f},
                             {.time = kBlastStep, .on_complete = [this] {
                                  puffs();  // the gust's last puffs, then the next gust's first
                                  cycle();
                              }});
               }});
}

void Wind::stopAnimate()
{
    // The next gust is started only by this tween's callback, so cancelling it ends the whole
    // cycle. Puffs already in the air have tweens of their own and fly on until they remove
    // themselves.
    services_.engine.tweens.cancel(*blast_);
    blast_->set_alpha(0);
}

void Wind::puffs()
{
    // The second puff comes 75 ms later, halfway through a blast step, which makes the stream look
    // even.
    puff(0ms);
    puff(75ms);
}

void Wind::puff(Ms delay)
{
    // A tool without a parent throws nothing, as puffs are placed in the game and not in the tool.
    if (!parent()) return;
    Random& random = services_.engine.random;
    // Being a child of the game, a puff keeps its own course when the tool is dragged on; that is
    // why the tool's x and y are added to its position.
    auto& p = game().add<Picture>(sheet_, fmt::format("blow-p{}", random.between(1, 3)));
    p.name = "air-puff";
    p.set_anchor(0.5f, 0.5f);
    // Starts between 4 above and 15 below the tool's origin: -10 plus 1 to 20 plus 5.
    p.set_position(x() + kBlastCorner.x,
                   y() + kBlastCorner.y + static_cast<float>(random.between(1, 20)) + kPuffTravelDown);
    float turn = static_cast<float>(random.between(23, 38));
    float drift = static_cast<float>(random.between(3, 20));
    // Draws of 1 to 4 out of 1 to 10 flip the sign, separately for turn and drift, so that puffs
    // spin and stray both ways.
    if (random.between(1, 10) < 5) turn = -turn;
    if (random.between(1, 10) < 5) drift = -drift;
    const float travel = static_cast<float>(random.between(250, 350));
    services_.engine.tweens.to(p, {.x = p.x() + travel, .y = p.y() + drift, .rotation = turn, .alpha = 0.0f},
                               {.time = 1000ms, .delay = delay, .on_complete = [&p] { p.remove(); }});
}

Sponge::Sponge(Services& services) : Tool(services, kSponge)
{
    picture_ = &add_picture("sponge");
    rest_scale_ = picture_->x_scale();
    auto& circle = add<Circle>(20.0f);
    circle.name = "sensor";
    circle.set_position(-5, 0);
    circle.set_visible(false);
    sensor = &circle;
}

void Sponge::animate()
{
    // Grows by 0.07 to 0.15 over the rest scale in each round.
    pulse(services_, *picture_, rest_scale_, 7, 15);
}

void Sponge::emitSoapBubbles()
{
    if (!parent()) return;
    Random& random = services_.engine.random;
    // Counting from 1 makes the delays 150, 300, 450 and 600 ms, so even the first bubble waits a
    // moment.
    for (int i = 1; i <= kSoapBubbles; ++i) {
        auto& bubble = game().add<Picture>(sheet_, "bubble");
        bubble.name = "soap-bubble";
        bubble.set_position(x() + static_cast<float>(random.between(-40, 40)),
                            y() + static_cast<float>(random.between(-40, 40)));
        bubble.set_scale(static_cast<float>(random.between(7, 15)) / 10);
        // Stays hidden through its delay, or all four bubbles would hang still around the sponge
        // before rising. on_start shows each one together with its pop.
        bubble.set_visible(false);
        services_.engine.tweens.to(
            bubble, {.x = bubble.x() + static_cast<float>(random.between(1, 50)), .y = bubble.y() - 150},
            {.time = 1000ms + Ms{random.between(1000, 2000)},
             .delay = 150ms * i,
             .ease = Ease::in_sine,
             .on_start =
                 [this, &bubble] {
                     bubble.set_visible(true);
                     services_.sound_controls.play_effect("bubble-pop");
                 },
             .on_complete = [&bubble] { bubble.remove(); }});
    }
    // The new bubbles were added to the game after the sponge; this puts the sponge back over
    // them.
    to_front();
}

Rain::Rain(Services& services) : Tool(services, kRain)
{
    picture_ = &add_picture("rain");
    rest_scale_ = picture_->x_scale();
    // Anchored at the middle of its top edge: x from -50 to 50, y from 0 to 250, the column below
    // the cloud where the drops fall.
    sensor = &box_sensor(*this, 100, 250, 0.5f, 0, 0, 0);
}

void Rain::animate()
{
    cycle();
}

void Rain::cycle()
{
    // Swells by 0.05 to 0.12, drawn anew in each cycle. The cycle does not use pulse() because it
    // must also let drops go at the start, the middle and the end of the swing.
    const float top = rest_scale_ + static_cast<float>(services_.engine.random.between(5, 12)) / 100;
    Tweens& tweens = services_.engine.tweens;
    drops();
    tweens.to(*picture_, {.x_scale = top, .y_scale = top},
              {.time = kPulse, .on_complete = [this, &tweens] {
                   drops();
                   tweens.to(*picture_, {.x_scale = rest_scale_, .y_scale = rest_scale_},
                             {.time = kPulse, .on_complete = [this] {
                                  drops();
                                  // cycle() drops a batch at once, so two batches fall together
                                  // where one cycle meets the next: three batches, or twelve
                                  // drops, per 600 ms.
                                  cycle();
                              }});
               }});
}

void Rain::drops()
{
    if (!parent()) return;
    Random& random = services_.engine.random;
    // Drops spread over this distance to either side of the tool's x.
    const float half = picture_->width() / 2;  // the frame's own width, not the scaled one
    for (int i = 0; i < kRainDrops; ++i) {
        auto& drop = game().add<Picture>(sheet_, random.between(1, 2) == 1 ? "rain-drop1" : "rain-drop2");
        drop.name = "rain-drop";
        drop.set_anchor(0.5f, 0.5f);
        drop.set_position(x() + static_cast<float>(random.between(-half, half)),
                          y() + static_cast<float>(random.between(1, 20)) + 5);
        // Hidden until its turn, 0, 75, 150 or 225 ms later; otherwise the waiting drops would be
        // seen hanging under the cloud.
        drop.set_visible(false);
        to_front();
        services_.engine.tweens.to(
            drop, {.y = drop.y() + static_cast<float>(random.between(240, 400)), .alpha = 0.0f},
            {.time = Ms{random.between(300, 600)},
             .delay = kDropStep * i,
             .on_start = [&drop] { drop.set_visible(true); },
             .on_complete = [&drop] { drop.remove(); }});
    }
}

Sun::Sun(Services& services) : Tool(services, kSun)
{
    halo_ = &add_picture("sun-halo");
    picture_ = &add_picture("sun");
    // Taken from the halo, not from picture_ as in the other tools, because the halo is the part
    // that pulses.
    rest_scale_ = halo_->x_scale();
    // The visible sun is its own sensor, so there is no hidden shape here.
    sensor = picture_;
}

void Sun::animate()
{
    pulse(services_, *halo_, rest_scale_, 7, 15);
}

void Sun::stopAnimate()
{
    // Ends the pulse that animate() started; the halo keeps the scale it had at that moment.
    services_.engine.tweens.cancel(*halo_);
}

// A touch on the vanishing sun brings it back; one on the growing sun lets it finish growing.
void Sun::grabbed()
{
    // vanishing_ is set only while explodeOut() runs. explodeIn() stores no handle, which is why a
    // touch on the growing sun changes nothing.
    if (!vanishing_) return;
    services_.engine.tweens.cancel(vanishing_);
    vanishing_ = {};
    set_visible(true);
}

void Sun::explodeIn()
{
    set_scale(0.001f);
    set_alpha(0);
    // The ease starts slowly and puts nearly all the growth at the end, right before the burst of
    // colour.
    services_.engine.tweens.to(*this, {.x_scale = 1.0f, .y_scale = 1.0f, .alpha = 1.0f},
                               {.time = 400ms, .ease = Ease::in_expo, .on_complete = [this] {
                                    if (parent()) burst(game(), position(), Utils::hex2rgb(kSunBurstTint));
                                }});
}

void Sun::explodeOut()
{
    vanishing_ = services_.engine.tweens.to(*this, {.x_scale = 1.2f, .y_scale = 1.2f, .alpha = 0.0f},
                                            {.time = 400ms, .ease = Ease::in_expo, .on_complete = [this] {
                                                 // Emptied first, so that a later touch does not take
                                                 // a finished tween for one still running.
                                                 vanishing_ = {};
                                                 if (parent())
                                                     burst(game(), position(), Utils::hex2rgb(kSunBurstTint));
                                                 // Hidden, not removed: the sun stays in place and
                                                 // can be shown again.
                                                 set_visible(false);
                                             }});
}

}  // namespace zr::cleaning
