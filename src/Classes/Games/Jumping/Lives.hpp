#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::jumping {

// Three hearts side by side; a fall empties the leftmost full one.
class Lives : public Group {
public:
    explicit Lives(Services& services);

    void decrease();
    int getLivesCount() const;

    struct Slot {
        Picture* empty;
        Picture* full;
    };
    const std::array<Slot, 3>& slots() const { return slots_; }

private:
    std::array<Slot, 3> slots_{};
    int lost_ = 0;
};

// The bar of the way to the finish at the top, with the unicorn's head riding on the end of its fill.
class ProgressIndicator : public Group {
public:
    explicit ProgressIndicator(Services& services);

    // The fraction of the way done, 0 to 1.
    void setPC(float done);

    Node& window() const { return *window_; }
    Picture& icon() const { return *icon_; }

private:
    Picture* base_ = nullptr;
    Node* window_ = nullptr;
    Picture* icon_ = nullptr;
};

}  // namespace zr::jumping
