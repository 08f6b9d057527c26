#pragma once

#include "Classes/services.hpp"
#include "platform/scene/scene.hpp"

namespace zr {

// A pass-through: entering it discards every held scene and cross-fades on to the scene its parameters
// name (home when they name none), so that scene is made anew.
class TransitionHelper : public Scene {
public:
    explicit TransitionHelper(Services& services) : services_(services) {}
    void create(const std::any& params) override;
    void enter(const std::any& params) override;

private:
    Services& services_;
};

}  // namespace zr
