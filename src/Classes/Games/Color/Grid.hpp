#pragma once

#include "Classes/Games/Color/Animal.hpp"
#include "Classes/Games/Color/Config.hpp"

#include <array>
#include <vector>

namespace zr::color {

inline constexpr const char* kGridTag = "gridTag";
inline constexpr const char* kHandTag = "handTag";

// One layout of ponies, all the same pony, built hidden. It is done when every pony shows the colour of the
// first one, and says so once.
class Grid : public Group {
public:
    Grid(Services& services, GridShape shape, int step);

    // The cells pop in, and shrink away, in a staggered order that repeats every four cells.
    void show();
    void hide(Ms extra_delay);
    bool checkCompleted() const;
    // A hand pressing on one of the ponies, for the first plays.
    void showSefte();
    void clearGrid();

    Signal<> onGridCompleted;

    const std::vector<Animal*>& cells() const { return cells_; }
    GridShape shape() const { return shape_; }
    int step() const { return step_; }
    const PonyLook& pony() const { return *pony_; }
    Picture* hand() const { return hand_; }

private:
    void makeGrid();
    void flipped();
    Ms stagger(std::size_t index) const;

    Services& services_;
    GridShape shape_;
    int step_;
    const PonyLook* pony_;
    std::array<int, 4> order_{1, 2, 3, 4};
    std::vector<Animal*> cells_;
    bool reported_ = false;
    Picture* hand_ = nullptr;
};

}  // namespace zr::color
