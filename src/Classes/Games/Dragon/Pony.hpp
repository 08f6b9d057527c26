#pragma once

#include "Classes/Games/Dragon/DragonSheet.hpp"
#include "platform/core/signal.hpp"

#include <functional>

namespace zr::dragon {

enum class Hop { left, right };

struct Landing {
    int position;  // the column landed on
};

// The pony that hops from pillar to pillar. Its picture faces left; mirrored, it faces right.
class Pony : public Group {
public:
    static constexpr const char* DEFAULT = "pony_default";
    static constexpr const char* JUMP = "pony_jump";
    static constexpr const char* BACK = "pony_fly_back";
    static constexpr const char* BURNED = "pony_burned";
    static constexpr const char* WIN = "pony_win";

    Pony(Services& services, int column);

    // Up to the column's x at the top of the hop (the landing is reported there), then down to rest.
    void jump(int column, Hop direction);
    // Sideways to a column after a short pause, then the continuation.
    void goToPillar(int column, std::function<void()> then);
    void setFlyBack() { show(BACK); }
    void setDefault() { show(DEFAULT); }
    void setWin() { show(WIN); }
    // The sooty picture, with a wisp of smoke rising from it.
    void setBurned();
    // A blink of a second and a half, then the continuation.
    void lose(std::function<void()> then);

    Sprite& getPony() const { return *object; }
    Picture& burn_smoke() const { return *smoke_; }

    Signal<const Landing&> onLanded;
    Sprite* object = nullptr;
    float lastY = 0;  // where the group stood before a fall

private:
    void show(const char* sequence);
    void blink(int left, std::function<void()> then);

    Services& services_;
    Picture* smoke_ = nullptr;
    float oy_ = 0, smoke_oy_ = 0;
};

}  // namespace zr::dragon
