#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/display/node.hpp"

#include <any>
#include <string>

namespace zr {

class SceneManager;

// A screen. The manager calls create (once while it is held in memory), then enter after the change's
// effect; exit when another scene takes over; destroy when it is discarded. Everything built for a scene
// belongs to its view and ends with it.
class Scene {
public:
    virtual ~Scene() = default;

    virtual void create(const std::any& params) { (void)params; }
    virtual void enter(const std::any& params) { (void)params; }
    virtual void exit() {}
    virtual void destroy() {}

    Group& view() const { return *view_; }
    const std::string& name() const { return name_; }
    Watch watch() const { return view_->watch(); }

private:
    friend class SceneManager;
    Group* view_ = nullptr;
    std::string name_;
};

}  // namespace zr
