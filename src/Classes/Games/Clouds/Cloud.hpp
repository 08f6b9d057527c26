#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

#include <string>

namespace zr::clouds {

class Progress;

enum class CloudState { waiting, ready, squashing, burst };

// One cloud of the field: it bursts after three to five taps, its little bar counting them, and
// drifts about until then.
class Cloud : public Group {
public:
    Cloud(Services& services, const std::string& frame, bool hint);

    // The pulsing hand, on the hint cloud only.
    void showHand();

    Signal<> onCloudCompleted;

    std::string type;
    int index = 0;
    Picture* bone = nullptr;  // the key piece it hides, if any

    Picture& picture() const { return *picture_; }
    Progress& bar() const { return *bar_; }
    CloudState state() const { return state_; }
    int taps_needed() const { return taps_needed_; }
    int taps() const { return taps_; }
    bool is_hint() const { return hint_; }

private:
    bool touched(const TouchEvent& e);
    void tapped();
    void squash();
    void burst();
    void drift();
    void puffs(Vec2 at);

    Services& services_;
    std::string frame_;
    Picture* picture_ = nullptr;
    Progress* bar_ = nullptr;
    CloudState state_ = CloudState::waiting;
    int taps_needed_ = 3;
    int taps_ = 0;
    bool hint_ = false;
};

}  // namespace zr::clouds
