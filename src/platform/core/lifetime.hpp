#pragma once

#include <memory>

namespace zr {

// Whoever owns tweens, timers, listeners or bodies holds a Lifetime; each of those keeps a Watch on it and
// ends silently once the owner is gone or removed from the tree. No callback outlives what it touches.
class Watch {
public:
    Watch() = default;
    explicit Watch(std::weak_ptr<const bool> alive) : alive_(std::move(alive)) {}
    bool alive() const
    {
        auto flag = alive_.lock();
        return flag && *flag;
    }

private:
    std::weak_ptr<const bool> alive_;
};

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    Watch watch() const { return Watch{alive_}; }
    bool alive() const { return *alive_; }
    void end() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zr
