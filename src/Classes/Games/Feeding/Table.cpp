/*
 * Keeps the row of plates moving and decides which food comes next. Each new plate draws its food
 * from one shared cycle, addFood lays out the first four plates, and eatFirst retires the leftmost
 * while adding another at the right. The list of plates changes at once and the pictures follow
 * through tweens, so the current food is always that of the list's first plate, not of what is
 * still fading on screen.
 */
#include "Classes/Games/Feeding/Table.hpp"

#include "Classes/Games/Feeding/FeedingSheet.hpp"
#include "platform/engine.hpp"

#include <numeric>

namespace zr::feeding {
namespace {

constexpr float kScale = 1.25f;
constexpr float kFoodLift = 10;  // the food's bottom above the plate's
constexpr float kPlateGap = 10;
constexpr float kRowShift = 20;  // the row a little right of the table's middle
constexpr float kRowSink = 30;   // below the top of the unscaled table
constexpr std::size_t kPlates = 4;
constexpr Ms kRowWait = 1000ms;  // the plates stand still while the food is eaten

}  // namespace

// Shuffles 1 to 6 once, then goes round that list for good. The cursor moves before it is read, so
// the order 4, 2, 6, 1, 5, 3 gives f2, f6, f1, f5, f3, f4 and then f2 again.
std::string FoodOrder::next(Random& random)
{
    if (order_.empty()) {
        order_.resize(kFoods);
        std::iota(order_.begin(), order_.end(), 1);
        // Swaps only within the list, so every food stays in it exactly once and no two neighbours
        // can match.
        for (std::size_t i = order_.size() - 1; i > 0; --i)
            std::swap(order_[i], order_[static_cast<std::size_t>(random.between(0, static_cast<double>(i)))]);
        cursor_ = 0;
    }
    cursor_ = (cursor_ + 1) % order_.size();
    return "f" + std::to_string(order_[cursor_]);
}

FoodOrder& food_order()
{
    static FoodOrder order;
    return order;
}

// Each plate made moves the shared cycle on by one. The draw uses the parameter because services_
// is declared after food and is not yet set.
FoodObject::FoodObject(Services& services)
    : food(food_order().next(services.engine.random)), services_(services)
{
    name = "plate";
    const SheetRef sheet = services.pictures.sheet(kFeedingSheet);
    auto& plate = add<Picture>(sheet, "plate");
    plate.name = "plate-picture";
    plate.set_anchor(0.5f, 1);
    plate.set_scale(kScale);
    food_ = &add<Picture>(sheet, food);
    food_->name = food;
    food_->set_anchor(0.5f, 1);
    food_->set_scale(kScale);
    food_->set_y(-kFoodLift);
}

// The food rises and turns for 400 ms, then shrinks and drifts left for another 400 ms, fading
// over the last 200. That is 800 ms in all, within kRowWait, so the plate is still there when the
// second part starts.
void FoodObject::fadeFood()
{
    auto& random = services_.engine.random;
    float angle = static_cast<float>(random.between(30, 90));
    if (random.between(1, 10) < 5) angle = -angle;
    Picture& f = *food_;
    services_.engine.tweens.to(
        f, {.y = f.y() - 55, .rotation = angle},
        {.time = 400ms, .ease = Ease::out_sine, .on_complete = [this] {
             Picture& food = *food_;
             services_.engine.tweens.to(food, {.alpha = 0.0f},
                                        {.time = 200ms, .delay = 200ms, .ease = Ease::out_sine});
             services_.engine.tweens.to(food, {.x = food.x() - 62, .x_scale = 0.1f, .y_scale = 0.1f},
                                        {.time = 400ms, .ease = Ease::out_sine});
         }});
}

Table::Table(Services& services) : services_(services)
{
    name = "table";
    picture_ = &add<Picture>(services.pictures.sheet(kFeedingSheet), "table");
    picture_->name = "table-picture";
    picture_->set_anchor(0.5f, 1);
    picture_->set_scale(kScale);
}

// Needs plate_width_ from addFood. With plates 100 wide the places are 0, 110, 220 and 330, and
// index 4 gives 440, just past the row, where a new plate waits.
float Table::place_x(std::size_t index) const
{
    return (plate_width_ + kPlateGap) * static_cast<float>(index);
}

// Must run before getCurrentFoodName or eatFirst, as both take the first plate without checking
// for an empty list.
void Table::addFood()
{
    row_ = &add<Group>();
    row_->name = "plates";
    for (std::size_t i = 0; i < kPlates; ++i) {
        auto& plate = row_->add<FoodObject>(services_);
        // Measured on the first plate before any place is worked out, since place_x depends on it.
        if (i == 0) plate_width_ = plate.width();
        plate.set_x(place_x(i));
        plates_.push_back(&plate);
    }
    const Rect extent = row_->local_bounds();
    row_->set_position(kRowShift - extent.w / 2, -(picture_->height() + kRowSink));
}

void Table::eatFirst()
{
    auto& tweens = services_.engine.tweens;
    FoodObject& eaten = *plates_.front();
    // Only the list lets go of the plate here; its picture stays in the row until the last tween
    // removes it.
    plates_.erase(plates_.begin());
    auto& fresh = row_->add<FoodObject>(services_);
    fresh.set_x(place_x(kPlates));
    fresh.set_alpha(0);
    fresh.set_scale(0.001f);
    plates_.push_back(&fresh);
    // The indexes are already the new ones, so the plate that was second slides to place 0 and the
    // fresh one from place 4 to 3.
    for (std::size_t i = 0; i < plates_.size(); ++i) {
        FoodObject& plate = *plates_[i];
        tweens.to(plate, {.x_scale = 1.0f, .y_scale = 1.0f},
                  {.time = 400ms, .delay = kRowWait, .ease = Ease::out_back, .on_start = [&plate] {
                       plate.set_alpha(1);
                   }});
        tweens.to(plate, {.x = place_x(i)}, {.time = 600ms, .delay = kRowWait, .ease = Ease::out_expo});
    }
    eaten.fadeFood();
    // Starts after the 1000 ms wait and takes 600 ms, so the plate is removed at about 1600 ms,
    // well after its food has finished flying off.
    tweens.to(eaten, {.x = eaten.x() - 100, .alpha = 0.0f},
              {.time = 600ms,
               .delay = kRowWait,
               .ease = Ease::out_expo,
               .on_start = [this] { services_.sound_controls.play_effect_single("food-come"); },
               .on_complete = [&eaten] { eaten.remove(); }});
}

}  // namespace zr::feeding
