#pragma once

#include "Classes/services.hpp"
#include "platform/display/shape.hpp"

namespace zr::jumping {

// The sky in three layers that drift left at their own pace as the unicorn goes on: the far sky, and two
// veils of stars. They never come back.
class Background : public Group {
public:
    struct Settings {
        float length;
        Ms jumpTime;
    };
    Background(Services& services, Settings settings);

    void moveFor(float distance);

    float moved() const { return moved_; }
    Node& sky() const { return *sky_; }
    RectShape& near_stars() const { return *near_; }
    RectShape& far_stars() const { return *far_; }

private:
    Services& services_;
    Settings settings_;
    float moved_ = 0;
    Node* sky_ = nullptr;
    RectShape* near_ = nullptr;
    RectShape* far_ = nullptr;
};

}  // namespace zr::jumping
