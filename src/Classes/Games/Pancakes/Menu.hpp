#pragma once

#include "Classes/Games/Pancakes/PancakesSheet.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <array>
#include <string>
#include <vector>

namespace zr::pancakes {

// One topping of the order card: a circle that lights up behind the topping, with a tick or a cross.
class Menuitem : public Group {
public:
    Menuitem(Services& services, const std::string& frame);
    Picture* itemBackground = nullptr;
    Picture* topping = nullptr;
    Picture* check = nullptr;
    Picture* wrong = nullptr;
};

// The order card. The first card draws the unicorn's order and lights it up topping by topping; the final
// card lights the order again and marks what lies on the pancake with a tick or a cross.
class Menu : public Group {
public:
    explicit Menu(Services& services, bool final = false);

    std::vector<Menuitem*> allItems;
    std::vector<Menuitem*> onlyActive;
    std::array<std::vector<int>, 4> activeItems;
    Recipe recipe{};
    Signal<> onFinalMenuEnd;

private:
    void shuffleActiveItems();
    void addItems();
    void activateItems();
    void compareResults();

    Services& services_;
    bool final_;
};

}  // namespace zr::pancakes
