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

// The castle that grows in at the centre; its open door shows once the key has touched it.
class Castle : public Group {
public:
    explicit Castle(Services& services);

    void openDoor();

    Signal<> onCastleReady;

    Picture* door = nullptr;
    Picture& picture() const { return *picture_; }

private:
    Services& services_;
    Picture* picture_ = nullptr;
};

}  // namespace zr::clouds
