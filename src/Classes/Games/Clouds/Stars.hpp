#pragma once

#include "Classes/services.hpp"

namespace zr::clouds {

// The night sky's twenty stars behind everything, one in each cell of a 5 x 4 grid: most stand still,
// about one in five twinkles for ever.
class Stars : public Group {
public:
    explicit Stars(Services& services);

    int twinkling() const { return twinkling_; }

private:
    void twinkle(Picture& star, float scale);

    Services& services_;
    int twinkling_ = 0;
};

}  // namespace zr::clouds
