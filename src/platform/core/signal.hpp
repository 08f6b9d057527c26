#pragma once

#include "platform/core/lifetime.hpp"

#include <functional>
#include <vector>

namespace zr {

// A typed event. Each connection belongs to an owner and ends with it; connecting or ending connections
// from inside a handler is safe, and a handler added during an emission first hears the next one.
template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    template <class Owner> void connect(const Owner& owner, Handler handler)
    {
        slots_.push_back({owner.watch(), std::move(handler)});
    }

    void emit(Args... args)
    {
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count && i < slots_.size(); ++i) {
            if (!slots_[i].owner.alive()) continue;
            auto handler = slots_[i].handler;  // a copy: the handler may clear this signal
            handler(args...);
        }
        std::erase_if(slots_, [](const Slot& s) { return !s.owner.alive(); });
    }

    void clear() { slots_.clear(); }
    bool empty() const { return slots_.empty(); }

private:
    struct Slot {
        Watch owner;
        Handler handler;
    };
    std::vector<Slot> slots_;
};

}  // namespace zr
