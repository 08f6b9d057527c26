/*
 * Shows a prize wheel of puzzles, spins it once and adds the puzzle it stops on to the stored won
 * list. create() picks the slots' puzzles and build() lays out the wheel; a touch on the button
 * moves stage_ from ready to spinning, and spin() draws the prize before the wheel turns. At the
 * end the prize is stored, stage_ becomes won and the puzzle menu opens. prize_ counts from 1,
 * with 0 for none drawn yet, and leaving() relies on that to tell whether an interrupted spin has
 * something to store.
 */
#include "Scenes/SpinWheel/daily_spin.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Scenes/Puzzle/main_menu.hpp"
#include "common/settings.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zr {
namespace {

constexpr const char* kImages = "Scenes/SpinWheel/Images/";
constexpr float kSlotRadius = 110, kSlotLift = -33;
constexpr float kSlotSquare = 118, kThumbnailScale = 0.55f, kThumbnailDrop = 59;
constexpr float kWheelSize = 314;
constexpr float kButtonScale = 0.8f;
constexpr float kPointerTop = 35;
constexpr Ms kIconFade = 500ms;
constexpr int kLeastTurns = 5, kMostTurns = 10;
constexpr int kShortestSpin = 6, kLongestSpin = 9;  // seconds

float slot_angle(int slot)
{
    // Slots are 45 degrees apart from -45: slot 1 is at -45, slot 2 at 0, straight to the right,
    // and slot 3 at 45. The end angle in spin() depends on this layout.
    return static_cast<float>((-45.0 + 45.0 * (slot - 1)) * std::numbers::pi / 180);
}

std::vector<std::string> won_list(const Preferences& prefs)
{
    std::vector<std::string> won;
    // A stored value that is no list gives an empty result, and entries that are not text are
    // skipped.
    if (const auto list = prefs.get("spin_puzzles").as_list())
        for (const Value& v : *list)
            if (const auto id = v.as_text()) won.push_back(*id);
    return won;
}

}  // namespace

std::array<std::string, DailySpin::kSlots> DailySpin::choose(const std::vector<std::string>& won,
                                                             Random& random)
{
    const std::vector<std::string>& spin = themeConf().spin_puzzles;
    const auto is_won = [&](const std::string& id) { return std::ranges::find(won, id) != won.end(); };
    std::vector<std::string> wheel;
    // Once every puzzle is won, all of them return in random order; until then only those not yet
    // won are offered, in configured order. The configured list must not be empty, since the
    // wheel's size is a divisor below.
    if (std::ranges::all_of(spin, is_won)) {
        wheel = spin;
        random.shuffle(wheel);
    } else {
        for (const std::string& id : spin)
            if (!is_won(id)) wheel.push_back(id);
    }
    std::array<std::string, kSlots> slots;
    // Too few puzzles repeat around the wheel: A, B, C fill the slots as A, B, C, A, B and so on.
    // Extra ones beyond the slot count are left out.
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = wheel[i % wheel.size()];
    return slots;
}

void DailySpin::create(const std::any&)
{
    services_.analytics.logEvent("scene_enter", "SpinWheel");
    // Has to come before build(), which takes the thumbnails from slots_.
    slots_ = choose(won_list(services_.preference), services_.engine.random);
    build();
}

void DailySpin::build()
{
    auto& pictures = services_.pictures;
    const auto image = [&](const char* name) { return pictures.picture(std::string(kImages) + name); };
    Background& background = view().add<Background>(services_, Background::Kind::plain);
    background.set_position(0, 0);

    Group& assembly = view().add<Group>();
    assembly.name = "wheel-assembly";
    wheel_ = &assembly.add<Group>();
    wheel_->name = "wheel";
    Picture& face = wheel_->add<Picture>(image("wheel-rotate.png"), kWheelSize, kWheelSize);
    face.set_anchor(0, 0);
    // Centres the face on the wheel's origin, the point the wheel turns about.
    face.set_position(-kWheelSize / 2, -kWheelSize / 2);
    const SheetRef thumbnails =
        pictures.sheet(std::string("Assets/") + current_teheme + "/Puzzles/MainMenu/mainmenu.png");
    for (int slot = 1; slot <= kSlots; ++slot) {
        Group& place = wheel_->add<Group>();
        place.name = "slot-" + std::to_string(slot);
        // A circle of radius 110 raised by 33 units; slot 2, for example, sits at (110, -33). The
        // places are children of the wheel and turn with it.
        place.set_position(kSlotRadius * std::cos(slot_angle(slot)),
                           kSlotRadius * std::sin(slot_angle(slot)) + kSlotLift);
        auto& square = place.add<RectShape>(kSlotSquare, kSlotSquare);
        square.set_anchor(0.5f, 0.5f);
        square.set_position(0, 0);
        square.set_alpha(0);
        Picture& thumbnail = place.add<Picture>(thumbnails, slots_[static_cast<std::size_t>(slot - 1)]);
        thumbnail.set_anchor(0.5f, 1);
        thumbnail.set_scale(kThumbnailScale);
        // Anchored at its bottom edge, the thumbnail stands on the lower side of the square: 59 is
        // half of 118.
        thumbnail.set_position(0, kThumbnailDrop);
    }
    // Taken after the slots are filled, because they add to the size. Half of it becomes the
    // shared centre of wheel and button.
    const Rect bounds = wheel_->local_bounds();
    const float w = bounds.w, h = bounds.h;

    // Button, icon, stand and pointer belong to the assembly and not to the wheel, so they keep
    // still while it turns.
    button_ = &assembly.add<Picture>(image("btn-spin.png"), 116, 115);
    button_->name = "spin";
    button_->set_anchor(0.5f, 0.5f);
    button_->set_scale(kButtonScale);
    button_->set_position(w / 2, h / 2);
    play_ = &assembly.add<Picture>(image("onbtn-spin-play.png"), 72, 89);
    play_->set_anchor(0.5f, 0.5f);
    play_->set_scale(kButtonScale);
    play_->set_position(w / 2 - 3, h / 2 + 3);
    // Inserted at index 0 to lie behind the wheel.
    Picture& stand = assembly.add_at<Picture>(0, image("bottom-spin.png"), 239, 154);
    stand.set_anchor(0.5f, 0.5f);
    stand.set_position(w / 2, h);
    Picture& pointer = assembly.add<Picture>(image("indicator-spin.png"), 56, 46);
    pointer.name = "pointer";
    pointer.set_anchor(0.5f, 0.5f);
    pointer.set_position(w / 2, kPointerTop);
    wheel_->set_position(w / 2, h / 2);

    // The assembly's origin goes where its size would be centred on the screen; what reaches above or left
    // of the origin (the top slot's square) lies that much off the middle.
    const Rect whole = assembly.local_bounds();
    assembly.set_position((services_.layout.W - whole.w) / 2, (services_.layout.H - whole.h) / 2);

    button_->on_touch([this](const TouchEvent& e) {
        if (e.phase != Phase::ended || stage_ != Stage::ready) return true;
        button_->clear_touch_listeners();
        // Set before the icon fades, so the back key is already held. For those 500 ms the stage
        // is spinning while prize_ is still 0.
        stage_ = Stage::spinning;
        services_.engine.tweens.to(*play_, {.x_scale = 0.001f, .y_scale = 0.001f, .alpha = 0.0f},
                                   {.time = kIconFade, .ease = Ease::in_back, .on_complete = [this] {
                                        play_->set_visible(false);
                                        spin();
                                    }});
        return true;
    });
}

void DailySpin::spin()
{
    // The result is fixed here, before any movement; the animation only has to arrive at it.
    prize_ = services_.engine.random.between(1, kSlots);
    const int turns = services_.engine.random.between(kLeastTurns, kMostTurns);
    // Written when the wheel starts, so a spin that is cut short has its time recorded too.
    services_.preference.set("spin_time", Value(static_cast<double>(services_.clock.seconds())));
    // Whole turns plus the prize's share: the last slot needs no extra angle and each lower number
    // 45 degrees more. Five turns to the slot before the last make 1845 degrees.
    const float end = static_cast<float>(turns * 360 + 45 * (kSlots - prize_));
    const Ms time = std::chrono::seconds(services_.engine.random.between(kShortestSpin, kLongestSpin));
    // The end angle counts from zero, so the wheel must start there.
    wheel_->set_rotation(0);
    services_.engine.tweens.to(*wheel_, {.rotation = end},
                               {.time = time, .ease = Ease::out_expo, .on_complete = [this] {
                                    store_prize();
                                    stage_ = Stage::won;
                                    services_.director.animateTopTo(kPuzzleMenu,
                                                                    SceneParams{.isFromRewarded = true});
                                }});
}

// Appends the prize to the won list once, whether the spin ran out here or the scene was made to go first.
void DailySpin::store_prize()
{
    if (stored_ || prize_ == 0) return;
    stored_ = true;
    std::vector<std::string> won = won_list(services_.preference);
    // When all puzzles were already won the id is in the list before this; choose() only asks
    // whether an id is present, so the repeat does not change its answer.
    won.push_back(slots_[static_cast<std::size_t>(prize_ - 1)]);
    Value::List list(won.begin(), won.end());
    services_.preference.set("spin_puzzles", Value(std::move(list)));
}

// The back key leaves only before the spin: once the wheel turns it is seen through to its prize, and the
// press is claimed with this handler kept for the next one.
void DailySpin::go_back()
{
    if (stage_ == Stage::ready) {
        ActivityScene::go_back();
    } else {
        services_.backbutton.push([] {});
    }
}

void DailySpin::leaving()
{
    // In the other stages there is nothing to do: at ready no prize is drawn, and at won it has
    // been stored.
    if (stage_ == Stage::spinning) {
        if (prize_ == 0) return;  // the button was pressed but the wheel never turned: nothing was won
        store_prize();
    }
}

void DailySpin::destroy()
{
    wheel_ = nullptr, button_ = nullptr, play_ = nullptr;
}

}  // namespace zr
