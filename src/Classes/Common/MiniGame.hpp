#pragma once

#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"
#include "platform/display/node.hpp"

#include <functional>

namespace zr {

class TimedOverlay;

// A timed overlay that ends with the game's scene: its continuation never runs once the scene is left.
using OverlayWait = std::function<TimedOverlay&(Ms time, std::function<void()> continuation, bool no_block)>;

// How a mini-game says that it is over; a scene listens for one kind.
enum class GameEnd { onGameEnd, onGameOver, onNextLevel, onGameFinished };

struct GameEndEvent {
    GameEnd name = GameEnd::onGameEnd;
    int stars = 3;  // 0 to 3, the stars the completion dialog fills
};

// What a game scene expects of the game it builds: one group holding the whole game, already running,
// that reports its end by a signal and never changes scenes or builds a dialog itself.
class MiniGame : public Group {
public:
    // Hold and release the game's clock and whatever motion the game names; repeated calls change nothing.
    virtual void pause() {}
    virtual void resume() {}
    virtual bool isPaused() const { return false; }
    // Releases what the game holds beyond its display: called as its scene is left.
    virtual void clean() {}

    Signal<const GameEndEvent&> ended;
};

}  // namespace zr
