#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::jumpup {

// Three hearts in a row, lost from the left: a lost heart swells and fades off its empty outline.
class Lives : public Group {
public:
    static constexpr int kHearts = 3;

    // There are always three hearts, whatever is asked for.
    Lives(Services& services, int asked = kHearts);

    void decrease();
    int getLivesCount() const { return kHearts - lost_; }

    struct Heart {
        Group* group;
        Picture* full;
        Picture* empty;
    };
    const std::array<Heart, kHearts>& hearts() const { return hearts_; }

private:
    Services& services_;
    std::array<Heart, kHearts> hearts_{};
    int lost_ = 0;
};

}  // namespace zr::jumpup
