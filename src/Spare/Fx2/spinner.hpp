#pragma once

#include "Classes/services.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace zr {
class Picture;
}

namespace zr::spare {

// The once-a-day egg wheel, as a component an owner puts on its screen: a tap on the wheel spins it, the
// wrapped egg that stops under the pointer bursts out in glitter and flies to the middle of the screen, and
// the owner is told which egg it was. Once the day's spin is used, the wheel stands shaded with a no-spin
// badge. Unlike the daily puzzle wheel it gives eggs, not puzzles, and stores nothing but the day.
class Spinner : public Group {
public:
    static constexpr int kSlots = 8;

    struct Win {
        std::string wrapName;
    };
    struct Callbacks {
        std::function<void(const Win&)> onWin;
        std::function<void()> onSpinStart;
        std::function<void()> onBeforeWin;
    };

    Spinner(Services& services, Callbacks callbacks);

    // Starts the play icon's pulse when a spin is available.
    void show();
    // Takes the wheel and then the whole component off the screen.
    void destroy();

    enum class State { available, used, spinning, revealing, won };
    State state() const { return state_; }
    bool available() const { return available_; }
    Group& wheel() const { return *wheel_; }
    Picture& wheel_picture() const { return *face_; }
    Picture& pointer() const { return *pointer_; }
    Picture& badge() const { return *badge_; }
    Picture& play_icon() const { return *play_; }
    Picture& egg(int slot) const { return *eggs_[static_cast<std::size_t>(slot - 1)]; }
    const std::string& egg_name(int slot) const { return names_[static_cast<std::size_t>(slot - 1)]; }
    // The winning egg, once the wheel has stopped.
    Picture* winner() const { return winner_; }
    // Where the winner sat on the wheel, and how it was turned there.
    float tx = 0, ty = 0, trotation = 0;

    // Today's day text, as stored in `free_spin`.
    static std::string today(const Services& services);

protected:
    void on_removed() override;

private:
    void build();
    void shade_all();
    void spin();
    void reveal();
    void fly_out();
    void pulse();

    Services& services_;
    Callbacks callbacks_;
    State state_ = State::available;
    bool available_ = false, spin_allowed_ = false, pulsing_ = false;
    float pulse_direction_ = 1, rest_scale_ = 1;
    std::array<std::string, kSlots> names_;
    std::array<Picture*, kSlots> eggs_{};
    Group* wheel_ = nullptr;
    Picture *face_ = nullptr, *wheel_shade_ = nullptr;
    Picture *button_ = nullptr, *button_shade_ = nullptr, *play_ = nullptr, *badge_ = nullptr;
    Picture *pointer_ = nullptr, *pointer_shade_ = nullptr, *stand_ = nullptr;
    Picture* winner_ = nullptr;
    std::optional<int> spin_channel_;
};

}  // namespace zr::spare
