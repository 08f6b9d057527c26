#pragma once

#include "Scenes/activity_scene.hpp"

#include <array>
#include <string>
#include <vector>

namespace zr {

class Picture;

inline constexpr const char* kDailySpinScene = "Scenes.SpinWheel.daily_spin";

// The prize wheel: eight puzzle pictures ride around a wheel; one press of the centre button spins it, and
// the picture that stops under the pointer joins the puzzle menu, which the wheel then opens to show it.
class DailySpin : public ActivityScene {
public:
    static constexpr int kSlots = 8;

    explicit DailySpin(Services& services) : ActivityScene(services) {}

    void create(const std::any& params) override;
    void destroy() override;

    // The eight puzzles on the wheel, from the first slot (upper right) clockwise, for the won list given.
    static std::array<std::string, kSlots> choose(const std::vector<std::string>& won, Random& random);

    enum class Stage { ready, spinning, won };
    Stage stage() const { return stage_; }
    const std::array<std::string, kSlots>& slots() const { return slots_; }
    Group& wheel() const { return *wheel_; }
    Picture& button() const { return *button_; }
    // The slot drawn for the spin under way, from 1.
    int prize_slot() const { return prize_; }

protected:
    void go_back() override;
    void leaving() override;

private:
    void build();
    void spin();
    void store_prize();

    Stage stage_ = Stage::ready;
    std::array<std::string, kSlots> slots_;
    Group* wheel_ = nullptr;
    Picture* button_ = nullptr;
    Picture* play_ = nullptr;
    int prize_ = 0;
    bool stored_ = false;
};

}  // namespace zr
