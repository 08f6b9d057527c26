#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <string>
#include <vector>

namespace zr::feeding {

// The food order of a run: the six foods in one shuffled cycle, shared by every plate of every feeding
// game, so that neighbouring plates never hold the same food and a later game carries on the cycle.
class FoodOrder {
public:
    // The next food's frame name, "f1" to "f6".
    std::string next(Random& random);
    void reset() { order_.clear(); }  // for tests: the next plate draws a new cycle

private:
    std::vector<int> order_;
    std::size_t cursor_ = 0;
};

FoodOrder& food_order();

// A plate with one food on it; its origin is the plate's bottom centre.
class FoodObject : public Group {
public:
    explicit FoodObject(Services& services);

    // Sends the food flying off the plate; the plate stays.
    void fadeFood();

    const std::string food;  // "f1" to "f6"
    Picture& food_picture() const { return *food_; }

private:
    Services& services_;
    Picture* food_ = nullptr;
};

// The table with its row of four plates; the leftmost plate is the current one.
class Table : public Group {
public:
    explicit Table(Services& services);

    void addFood();
    const std::string& getCurrentFoodName() const { return plates_.front()->food; }
    // Takes the current plate away and brings a new one in at the right end.
    void eatFirst();

    const std::vector<FoodObject*>& plates() const { return plates_; }
    Picture& picture() const { return *picture_; }
    float place_x(std::size_t index) const;

private:
    Services& services_;
    Picture* picture_ = nullptr;
    Group* row_ = nullptr;
    std::vector<FoodObject*> plates_;
    float plate_width_ = 0;
};

}  // namespace zr::feeding
