#pragma once

#include "platform/core/signal.hpp"

#include <functional>
#include <string>

namespace zr {

enum class Key { back, volume_up, volume_down };
enum class KeyPhase { down, up };

struct KeyEvent {
    Key key;
    KeyPhase phase;
};

enum class SystemEvent { suspend, resume };

// Hardware keys and system events, for the app-wide listeners that the app installs.
class KeyInput {
public:
    // Returns true when the app handled the key; an unhandled back key quits.
    std::function<bool(const KeyEvent&)> on_key;
    std::function<void(SystemEvent)> on_system;
    // Heard by scenes and games after the app has handled the event; each handler ends with its owner.
    Signal<SystemEvent> events;
    // While false (during a scene change) keys are ignored.
    bool enabled = true;

    bool press(Key key)
    {
        if (!enabled || !on_key) return false;
        return on_key({key, KeyPhase::down});
    }
    bool release(Key key)
    {
        if (!enabled || !on_key) return false;
        return on_key({key, KeyPhase::up});
    }
    void system(SystemEvent event)
    {
        if (on_system) on_system(event);
        events.emit(event);
    }
};

}  // namespace zr
