#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

namespace zr::dragon {

// The band along the bottom of the screen: a touch in its left half asks for a hop to the left, one in its
// right half a hop to the right. The halves are invisible and let the touch go on to what lies beneath.
class Buttons : public Group {
public:
    explicit Buttons(Services& services);

    Signal<> leftBtn;
    Signal<> rightBtn;

    Node& left_area() const { return *left_; }
    Node& right_area() const { return *right_; }

private:
    Node* left_ = nullptr;
    Node* right_ = nullptr;
};

}  // namespace zr::dragon
