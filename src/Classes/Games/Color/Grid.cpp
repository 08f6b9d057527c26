/*
 * Builds a block of ponies, animates it in and out, and watches for the moment they agree. Each
 * pony's signal leads to flipped, which compares all the colours and, on the first match, shuts
 * off touches and emits onGridCompleted. The ponies are built invisible, so show must follow
 * construction. The animations carry shared tags, through which the owning game pauses or cancels
 * them.
 */
#include "Classes/Games/Color/Grid.hpp"

#include "platform/engine.hpp"

#include <algorithm>

namespace zr::color {
namespace {

constexpr float kCellWidth = 91.5f, kCellHeight = 101.5f, kGap = 10;
constexpr float kHidden = 0.01f;
constexpr Ms kPop = 500ms, kStaggerStep = 100ms;

constexpr float kHandTurn = 20;
constexpr float kHandPress = 0.8f;
constexpr Ms kHandWait = 800ms, kHandMove = 1000ms;

}  // namespace

Grid::Grid(Services& services, GridShape shape, int step)
    : services_(services), shape_(shape), step_(step), pony_(&kPonies[0])
{
    name = "color-grid";
    auto& random = services.engine.random;
    if (step > kOnePonyUpTo) pony_ = &kPonies[static_cast<std::size_t>(random.between(0, 2))];
    std::vector<int> order(order_.begin(), order_.end());
    random.shuffle(order);
    std::ranges::copy(order, order_.begin());
    makeGrid();
}

// Column by column from the left, each from the top. The block is centred as if it had no gaps.
void Grid::makeGrid()
{
    // Three columns are centred as 274.5 wide, but the gaps make the block 20 wider, so it reaches
    // that much further right.
    const float left = (services_.layout.W - shape_.columns * kCellWidth) / 2;
    const float top = (services_.layout.H - shape_.rows * kCellHeight) / 2;
    for (int c = 0; c < shape_.columns; ++c)
        for (int r = 0; r < shape_.rows; ++r) {
            auto& cell = add<Animal>(services_, *pony_);
            cell.set_position(left + c * (kCellWidth + kGap) + cell.width() / 2,
                              top + r * (kCellHeight + kGap) + cell.height() / 2);
            cell.set_visible(false);
            cell.onAnimalClicked.connect(*this, [this] { flipped(); });
            cells_.push_back(&cell);
        }
}

Ms Grid::stagger(std::size_t index) const
{
    // Cell i, counted from 1, waits for entry (i mod 4) + 1 of the order.
    return kStaggerStep * order_[(index + 1) % order_.size()];
}

void Grid::show()
{
    auto& tweens = services_.engine.tweens;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // The callback below captures the pony this reference names, not the loop's variable, so
        // it remains usable after the loop for as long as the pony lives.
        Animal& cell = *cells_[i];
        cell.set_alpha(0);
        cell.set_scale(kHidden);
        tweens.to(
            cell, {.x_scale = 1, .y_scale = 1, .alpha = 1},
            {.time = kPop, .delay = stagger(i), .ease = Ease::out_back, .tag = kGridTag, .on_start = [&cell] {
                 cell.set_visible(true);
             }});
    }
}

// Only makes the ponies invisible; removing the grid is left to the caller, who has to wait out
// the extra delay, the stagger of up to 400 ms and the 500 ms shrink.
void Grid::hide(Ms extra_delay)
{
    auto& tweens = services_.engine.tweens;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        Animal& cell = *cells_[i];
        tweens.to(cell, {.x_scale = kHidden, .y_scale = kHidden, .alpha = 0},
                  {.time = kPop,
                   .delay = stagger(i) + extra_delay,
                   .ease = Ease::out_back,
                   .tag = kGridTag,
                   .on_complete = [&cell] { cell.set_visible(false); }});
    }
}

bool Grid::checkCompleted() const
{
    // Compares the colours the ponies are turning to, so a flip whose pictures have not swapped
    // yet already counts. With no cells the result is true and cells_[0] is not read.
    return std::ranges::all_of(cells_,
                               [this](const Animal* cell) { return cell->color() == cells_[0]->color(); });
}

void Grid::flipped()
{
    // Two quick flips can both arrive here with the colours already matching; reported_ lets only
    // the first through. Touches go off before the signal, so a listener can turn them on again
    // for another grid.
    if (reported_ || !checkCompleted()) return;
    reported_ = true;
    Animal::disableClicks();
    onGridCompleted.emit();
}

void Grid::showSefte()
{
    // The empty check also protects the draw below, where the size minus one would wrap round. A
    // grid shows its hand once, since hand_ stays set after the fade.
    if (cells_.empty() || hand_) return;
    const Animal& cell =
        *cells_[static_cast<std::size_t>(services_.engine.random.between(0, cells_.size() - 1))];
    auto& hand = add<Picture>(services_.pictures.picture(kHintHand), kHandWidth, kHandHeight);
    hand.name = "hint-hand";
    // The point a quarter along the hand's top edge rests on the pony's position, and the turn and
    // the press pivot on it.
    hand.set_anchor(0.25f, 0);
    hand.set_position(cell.x(), cell.y());
    hand.set_rotation(kHandTurn);
    hand.set_alpha(0);
    hand_ = &hand;
    auto& tweens = services_.engine.tweens;
    // Each stage starts as the one before ends: fade in from 800 ms, press from 1800, release from
    // 2800, fade out from 3800 to 4800.
    Ms at = kHandWait;
    tweens.to(hand, {.alpha = 1}, {.time = kHandMove, .delay = at, .ease = Ease::out_sine, .tag = kHandTag});
    at += kHandMove;
    tweens.to(hand, {.x_scale = kHandPress, .y_scale = kHandPress},
              {.time = kHandMove, .delay = at, .ease = Ease::out_expo, .tag = kHandTag});
    at += kHandMove;
    tweens.to(hand, {.x_scale = 1, .y_scale = 1},
              {.time = kHandMove, .delay = at, .ease = Ease::out_expo, .tag = kHandTag});
    at += kHandMove;
    tweens.to(
        hand, {.alpha = 0},
        {.time = kHandMove, .delay = at, .ease = Ease::out_sine, .tag = kHandTag, .on_complete = [&hand] {
             hand.set_visible(false);
         }});
}

void Grid::clearGrid()
{
    // The pointers are dropped along with the ponies, so later calls do not reach cells that have
    // been removed.
    for (Animal* cell : cells_) cell->remove();
    cells_.clear();
}

}  // namespace zr::color
