#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"

namespace zr::clouds {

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
