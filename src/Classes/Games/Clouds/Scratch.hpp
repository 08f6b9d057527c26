#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/snapshot.hpp"

#include <optional>

namespace zr::clouds {

// The cloud cover over the whole sky that a finger rubs away. Each stroke stamps holes into a canvas and
// reports its points; the game measures what is gone.
class Scratch : public Group {
public:
    explicit Scratch(Services& services);

    // Stops answering touches and ends a loop still playing.
    void finish();

    Signal<Vec2> scratchingStart;
    Signal<Vec2> scratchingMove;
    Signal<> scratchReleased;

    Snapshot& canvas() const { return *canvas_; }
    Node* hand() const { return hand_alive_.alive() ? hand_ : nullptr; }
    bool held() const { return hasBegan_; }
    int sweeps_left() const { return sweeps_left_; }

private:
    bool touched(const TouchEvent& e);
    void stamp(Vec2 at, float scale);
    void sweep();
    void stop_loop();

    Services& services_;
    Snapshot* canvas_ = nullptr;
    Node* hand_ = nullptr;
    Watch hand_alive_;
    int sweeps_left_ = 3;
    bool first_touch_ = true;
    bool hasBegan_ = false;
    std::optional<int> loop_;
};

}  // namespace zr::clouds
