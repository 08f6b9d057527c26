#pragma once

#include "Classes/Games/RunUp/Config.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <vector>

namespace zr::runup {

inline constexpr const char* kRoadTag = "moveRoad";

// The road in perspective: thirty segments, nearest first, each narrower and flatter than the one before.
// A step carries every segment one place nearer; the nearest leaves at the bottom and a new one joins at
// the horizon, until the last of the road's segments has come.
class Road : public Group {
public:
    Road(Services& services, const Config& config);

    void moveRoad();
    void addPart();
    // A faster pace for five seconds, from the next step.
    void speedUp();
    void pauseRoad();
    void resumeRoad();

    Signal<int> segmentsChange;  // segments added so far
    Signal<> roadEnd;

    const std::vector<Picture*>& parts() const { return parts_; }
    int added() const { return added_; }
    Ms stepTime() const { return current_; }
    bool turbo() const { return turbo_; }
    bool ended() const { return ended_; }

private:
    void stepped();

    Services& services_;
    const Config& config_;
    std::vector<Picture*> parts_;
    int added_ = 0;
    bool turbo_ = false, ended_ = false;
    Ms base_, current_;
};

// The sky strip across the top: the sky, drifting clouds behind three hills.
class Sky : public Group {
public:
    explicit Sky(Services& services);

    Picture& pattern() const { return *pattern_; }
    Group& clouds() const { return *clouds_; }

private:
    void drift(Picture& cloud);

    Services& services_;
    Picture* pattern_ = nullptr;
    Group* clouds_ = nullptr;
};

}  // namespace zr::runup
