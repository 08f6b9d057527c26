#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

namespace zr::clouds {

// The paper scroll that unrolls downward from its top roll, three seconds after it is built.
class Paper : public Group {
public:
    explicit Paper(Services& services);

    Signal<> onPaperRollCompleted;

    Picture& paper() const { return *paper_; }

private:
    void rollOut();

    Services& services_;
    Picture* paper_ = nullptr;
    Picture* top_ = nullptr;
    Picture* bottom_ = nullptr;
    float target_ = 0.8f;
};

}  // namespace zr::clouds
