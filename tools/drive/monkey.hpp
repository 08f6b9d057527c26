#pragma once

#include "autoplay.hpp"
#include "platform/core/random.hpp"

#include <functional>
#include <set>
#include <string>

namespace zr::drive {

// A toddler with a seed: random taps, drags, cancelled drags, waits, back presses and trips to the
// background. A quit restarts the app; every scene it reaches is remembered.
class Monkey {
public:
    Monkey(std::uint64_t seed, std::function<App&()> app, std::function<void()> restart)
        : random_(seed), finger_(app), app_(std::move(app)), restart_(std::move(restart))
    {
    }

    void play(int events);
    const std::set<std::string>& visited() const { return visited_; }
    int restarts() const { return restarts_; }

private:
    void one_event();
    Vec2 anywhere();

    Random random_;
    Finger finger_;
    std::function<App&()> app_;
    std::function<void()> restart_;
    std::set<std::string> visited_;
    int restarts_ = 0;
};

}  // namespace zr::drive
