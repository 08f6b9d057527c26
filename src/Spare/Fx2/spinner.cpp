/*
 * Builds a wheel of eight shuffled eggs and runs its one spin as a chain in which each step starts
 * the next: a tap calls spin, the end of the turn calls reveal, a pause leads to fly_out, and the
 * end of the flight reports the win. The constructor decides from two stored preferences whether a
 * spin is available, and otherwise shows the shaded wheel. The winner isn't drawn in advance:
 * reveal measures which egg came to rest nearest the pointer. `state_` follows the chain, while
 * `spin_allowed_` and `pulsing_` close the tap and the pulse once the turn begins.
 */
#include "Spare/Fx2/spinner.hpp"

#include "Spare/Fx2/glitter.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

#include <cmath>
#include <limits>

namespace zr::spare {
namespace {

// The wheel, its button, stand and pointer are the daily puzzle wheel's own pictures.
constexpr const char* kWheelImages = "Scenes/SpinWheel/Images/";
constexpr const char* kNoSpinBadge = "Assets/Images/SpinW/onbtn-no-spin.png";
constexpr const char* kEggs = "Assets/Images/Egg/";
constexpr const char* kDayFormat = "%b%d";

// Rotation runs clockwise from the top in steps of 45 degrees, so an egg stands upright when its
// slot reaches the pointer. Negative y is up: on a wheel 600 units square, the second slot lies
// 138 right of the centre and 138 above it.
struct Slot {
    float x, y;  // fractions of the wheel picture's size, from its centre
    float rotation;
};
// build indexes this table by egg, so it must hold at least kSlots places.
constexpr std::array kSlotPlaces{Slot{-0.005f, -0.33f, 0}, Slot{0.23f, -0.23f, 45},  Slot{0.33f, 0, 90},
                                 Slot{0.23f, 0.23f, 135},  Slot{0.005f, 0.33f, 180}, Slot{-0.23f, 0.23f, 225},
                                 Slot{-0.33f, 0, 270},     Slot{-0.23f, -0.23f, 315}};

constexpr float kEggScale = 0.2f;
constexpr float kRestRotation = -2002;
// spin rounds its draw down to a multiple of 45, the angle between slots, so the wheel stops with
// a slot at the top.
constexpr int kLeastTurn = 1000, kMostTurn = 2000, kTurnStep = 45;
constexpr Ms kSpin = 6000ms, kPause = 1000ms, kShrink = 1000ms, kFlight = 2000ms, kPulse = 1000ms;
constexpr float kPulseReach = 0.05f;
constexpr float kPointerGap = 10, kPointerScale = 0.85f, kStandRise = 50, kWinnerDrop = 30;
constexpr Colour kShade{0, 0, 0, 0.5f};

std::string egg_picture(const std::string& name)
{
    return std::string(kEggs) + name + "-step1.png";
}

}  // namespace

std::string Spinner::today(const Services& services)
{
    return services.clock.local_date(kDayFormat);
}

Spinner::Spinner(Services& services, Callbacks callbacks)
    : services_(services), callbacks_(std::move(callbacks))
{
    // A spin is available when the stored day isn't today's, or when `unconditional_spin` holds
    // the text "true". `available_` keeps this first answer for the component's life;
    // `spin_allowed_` is the one that drops when the spin is used.
    const Preferences& prefs = services.preference;
    const auto free_spin = prefs.get("free_spin").as_text();
    const auto unconditional = prefs.get("unconditional_spin").as_text();
    available_ = free_spin != today(services) || unconditional == "true";
    spin_allowed_ = available_;
    pulsing_ = available_;
    state_ = available_ ? State::available : State::used;
    services.sound_controls.prepare_effect({{"unlocking", "Assets/Sounds/Unlock/unlocking.mp3"},
                                            {"wheel-spinning", "Assets/Sounds/Unlock/wheel-spinning.mp3"},
                                            {"egg-pop", "Assets/Sounds/Unlock/egg-pop.mp3"},
                                            {"chest-open", "Assets/Sounds/Unlock/chest-open.mp3"}});
    std::vector<std::string> names;
    // The names run from "wrap31" to "wrap38". Shuffling them before build decides which egg goes
    // in which slot, and the name later travels to the owner as `wrapName`.
    for (int i = 1; i <= kSlots; ++i) names.push_back("wrap3" + std::to_string(i));
    services.utils.tableShuffle(names);
    for (std::size_t i = 0; i < names_.size(); ++i) names_[i] = names[i];
    build();
    if (!available_) shade_all();
}

// Children are drawn in the order they are added, so the order here is also the layering, except
// where to_front or to_back changes it.
void Spinner::build()
{
    PictureCache& pictures = services_.pictures;
    const auto wheel_image = [&](const char* name) {
        return pictures.picture(std::string(kWheelImages) + name);
    };
    const float cx = services_.layout.cX(), cy = services_.layout.cY();
    // A shade is a second copy of a picture, tinted half-transparent black and kept hidden until
    // shade_all shows it.
    const auto shade_of = [](Picture& p) {
        p.set_tint(kShade);
        p.set_visible(false);
    };

    wheel_ = &add<Group>();
    wheel_->name = "wheel";
    PictureRef face = wheel_image("wheel-rotate.png");
    face_ = &wheel_->add<Picture>(face);
    face_->name = "wheel-face";
    face_->set_anchor(0.5f, 0.5f);
    face_->set_position(0, 0);
    const float pw = face_->width(), ph = face_->height();
    // The eight eggs share the size of the "wrap1" picture, whatever their own sizes; without that
    // picture the size passed is 0 by 0.
    PictureRef sizing = pictures.picture(egg_picture("wrap1"));
    const float egg_w = sizing ? sizing->width() : 0, egg_h = sizing ? sizing->height() : 0;
    for (std::size_t i = 0; i < eggs_.size(); ++i) {
        Picture& egg = wheel_->add<Picture>(pictures.picture(egg_picture(names_[i])), egg_w, egg_h);
        egg.name = names_[i];
        egg.set_anchor(0.5f, 0.5f);
        egg.set_position(pw * kSlotPlaces[i].x, ph * kSlotPlaces[i].y);
        egg.set_scale(kEggScale);
        egg.set_rotation(kSlotPlaces[i].rotation);
        eggs_[i] = &egg;
    }
    // Added after the eggs so that it darkens them along with the face, and inside the wheel's
    // group so that it takes the same rotation.
    wheel_shade_ = &wheel_->add<Picture>(face);
    wheel_shade_->set_anchor(0.5f, 0.5f);
    wheel_shade_->set_position(0, 0);
    shade_of(*wheel_shade_);
    // A used wheel gets no touch handler at all. On an available one, `spin_allowed_` makes taps
    // after the first do nothing.
    if (available_) {
        face_->on_touch([this](const TouchEvent& e) {
            if (e.phase == Phase::ended && spin_allowed_) {
                spin();
                // A spin clears the unconditional grant even when the day's own spin would have
                // been enough.
                services_.preference.set("unconditional_spin", Value(std::string("false")));
            }
            return true;
        });
    }

    button_ = &add<Picture>(wheel_image("btn-spin.png"), 116, 115);
    button_->set_anchor(0.5f, 0.5f);
    button_->set_position(cx, cy);
    button_shade_ = &add<Picture>(button_->picture(), 116, 115);
    button_shade_->set_anchor(0.5f, 0.5f);
    button_shade_->set_position(cx, cy);
    shade_of(*button_shade_);
    play_ = &add<Picture>(wheel_image("onbtn-spin-play.png"), 72, 89);
    play_->name = "play";
    play_->set_anchor(0.5f, 0.5f);
    play_->set_position(cx - 4, cy + 8);
    rest_scale_ = play_->x_scale();
    pulse_direction_ = 1;
    badge_ = &add<Picture>(pictures.picture(kNoSpinBadge), 92, 59);
    badge_->name = "no-spin";
    badge_->set_anchor(0.5f, 0.5f);
    badge_->set_position(cx - 2, cy);
    badge_->set_visible(false);

    // The stand below is placed from the wheel's y, so the wheel must have its position first.
    wheel_->set_position(cx, cy);
    wheel_->set_rotation(kRestRotation);

    PictureRef pointer = wheel_image("indicator-spin.png");
    // The pointer's anchor is its top edge, which sits 10 units above the top of the wheel.
    const float pointer_y = cy - ph / 2 - kPointerGap;
    for (Picture** p : {&pointer_, &pointer_shade_}) {
        *p = &add<Picture>(pointer);
        (*p)->set_anchor(0.5f, 0);
        (*p)->set_position(cx + 4, pointer_y);
        (*p)->set_scale(kPointerScale);
        (*p)->to_front();
    }
    pointer_->name = "pointer";
    shade_of(*pointer_shade_);

    stand_ = &add<Picture>(wheel_image("bottom-spin.png"), 239, 154);
    stand_->set_anchor(0.5f, 0);
    // The stand starts 50 units above the wheel's lower edge, and to_back then hides that overlap
    // behind the wheel.
    stand_->set_position(cx, wheel_->y() + ph / 2 - kStandRise);
    stand_->to_back();
}

void Spinner::shade_all()
{
    for (Picture* p : {wheel_shade_, button_shade_, pointer_shade_, badge_}) p->set_visible(true);
    play_->set_visible(false);
}

void Spinner::show()
{
    if (available_) pulse();
}

// The flag is read before each swing, so a pulse that is stopped ends with the swing under way.
void Spinner::pulse()
{
    if (!pulsing_) return;
    // Each swing aims at the rest scale plus or minus 0.05, and its end reverses the sign and
    // starts the next. With a rest scale of 1 the icon goes to 1.05, then 0.95, then 1.05 again.
    services_.engine.tweens.to(*play_,
                               {.x_scale = rest_scale_ + kPulseReach * pulse_direction_,
                                .y_scale = rest_scale_ + kPulseReach * pulse_direction_},
                               {.time = kPulse, .on_complete = [this] {
                                    pulse_direction_ = -pulse_direction_;
                                    pulse();
                                }});
}

void Spinner::spin()
{
    spin_channel_ = services_.sound_controls.play_effect("wheel-spinning");
    if (callbacks_.onSpinStart) callbacks_.onSpinStart();
    play_->set_visible(false);
    // The day is stored as the turn starts, not when the prize is shown, so leaving midway still
    // uses up the spin.
    services_.preference.set("free_spin", Value(today(services_)));
    spin_allowed_ = false;
    pulsing_ = false;
    state_ = State::spinning;
    // Integer division does the rounding: a draw of 1000 gives 22 * 45 = 990. That is two full
    // turns and 270 degrees, which brings the slot at 90 to the top. Starting from -2002, the
    // wheel then travels 2992 degrees.
    const int turn = services_.engine.random.between(kLeastTurn, kMostTurn) / kTurnStep * kTurnStep;
    wheel_->set_rotation(kRestRotation);
    services_.engine.tweens.to(*wheel_, {.rotation = static_cast<float>(turn)},
                               {.time = kSpin, .ease = Ease::out_expo, .on_complete = [this] {
                                    // The turn is over, so the channel is forgotten and a later
                                    // on_removed has nothing to stop.
                                    spin_channel_.reset();
                                    services_.sound_controls.play_effect("chest-open");
                                    reveal();
                                }});
}

void Spinner::reveal()
{
    state_ = State::revealing;
    // The pointer and the eggs live in different groups, and the wheel is rotated, so distances
    // are compared in content coordinates.
    const Vec2 tip = to_content(pointer_->position());
    float nearest = std::numeric_limits<float>::max();
    Vec2 at{};
    for (Picture* egg : eggs_) {
        const Vec2 p = wheel_->to_content(egg->position());
        const float d = std::hypot(p.x - tip.x, p.y - tip.y);
        // The strict comparison keeps the earlier slot on a tie.
        if (d < nearest) nearest = d, winner_ = egg, at = p;
    }
    services_.sound_controls.play_effect("unlocking");
    const Vec2 here = to_local(at);
    generateGlitterFoam(services_, *this, here.x, here.y);
    // These must be read before the egg leaves the wheel, since the next lines overwrite its
    // position and rotation.
    tx = winner_->x(), ty = winner_->y(), trotation = winner_->rotation();
    // fly_out shrinks and fades the whole wheel group; the winner moves out of it so that it
    // doesn't vanish too.
    winner_->move_to(*this);
    winner_->set_position(here.x, here.y);
    winner_->set_rotation(0);
    services_.engine.timers.after(*this, kPause, [this](const TimerTick&) { fly_out(); });
}

void Spinner::fly_out()
{
    for (Picture* p : {pointer_, play_, button_, stand_}) p->set_visible(false);
    Tweens& tweens = services_.engine.tweens;
    tweens.to(*wheel_, {.x_scale = 0.5f, .y_scale = 0.5f, .alpha = 0.0f},
              {.time = kShrink, .ease = Ease::out_expo});
    services_.sound_controls.play_effect("egg-pop");
    const Vec2 centre = to_local({services_.layout.cX(), services_.layout.cY() + kWinnerDrop});
    // The egg grows from its wheel scale of 0.2 to full size on the way. The flight lasts 2 s
    // against the wheel's 1 s fade, so the wheel is gone before the win is reported, with
    // onBeforeWin called ahead of onWin.
    tweens.to(*winner_, {.x = centre.x, .y = centre.y, .x_scale = 1.0f, .y_scale = 1.0f},
              {.time = kFlight, .ease = Ease::out_expo, .on_complete = [this] {
                   state_ = State::won;
                   if (callbacks_.onBeforeWin) callbacks_.onBeforeWin();
                   if (callbacks_.onWin) callbacks_.onWin({.wrapName = winner_->name});
               }});
}

void Spinner::destroy()
{
    if (wheel_) wheel_->remove();
    remove();
}

// A wheel taken away mid-turn takes its rattle with it.
void Spinner::on_removed()
{
    if (spin_channel_) services_.sound_controls.stop_loop(spin_channel_);
    spin_channel_.reset();
}

}  // namespace zr::spare
