#pragma once

#include <array>
#include <string>
#include <vector>

namespace zr::pancakes {

inline constexpr const char* kSheet = "Assets/Images/Games/burgers/pancakes.png";
inline constexpr const char* kMixSheet = "Assets/Images/Games/burgers/pancakes-mix.png";
inline constexpr const char* kMenuSheet = "Assets/Images/Games/burgers/pancakes-menu.png";
inline constexpr const char* kMenuBackground = "Assets/Images/Games/burgers/menu-bg.png";
inline constexpr const char* kArrow = "Assets/Images/Games/burgers/arrow.png";
inline constexpr const char* kHand = "Assets/Images/Games/common/hand-gesture-click.png";
inline constexpr const char* kCounterTop = "Assets/Images/Games/burgers/counter-top.jpg";
inline constexpr const char* kCounterBoard = "Assets/Images/Games/burgers/counter-board.png";
inline constexpr const char* kCounter = "Assets/Images/Games/burgers/counter.jpg";
inline constexpr const char* kSoundFolder = "Assets/Images/Games/burgers/Sounds/";

// The order card's box and the arrow's box, as the game lays them out.
inline constexpr float kMenuWidth = 482, kMenuHeight = 589.5f;
inline constexpr float kArrowWidth = 115, kArrowHeight = 96;

// The eleven toppings in slot order: slot k of an order or of the pancake is entry k - 1.
inline constexpr int kSlots = 11;
using Recipe = std::array<int, kSlots>;

// The card's four rows, by frame name, and the one order pattern that each card shuffles row by row.
inline const std::array<std::vector<std::string>, 4>& menu_rows()
{
    static const std::array<std::vector<std::string>, 4> rows{
        {{"menu-nuts", "menu--banana", "menu-strawberry"},
         {"menu-berry-1", "menu-berry-2", "menu-berry-3"},
         {"menu-chocolate", "menu-icecream", "menu-raisens"},
         {"menu-honey", "menu-maple"}}};
    return rows;
}
inline const std::array<std::vector<int>, 4>& menu_template()
{
    static const std::array<std::vector<int>, 4> rows{{{1, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1}}};
    return rows;
}

// The plates of each stage: the frames of a plate's pieces, or one tool name.
inline const std::array<std::vector<std::vector<std::string>>, 4>& stage_plates()
{
    static const std::array<std::vector<std::vector<std::string>>, 4> stages{
        {{{"p-nuts-1", "p-nuts-2", "p-nuts-3"},
          {"p-banana-1", "p-banana-2", "p-banana-3"},
          {"p-strawberry-1", "p-strawberry-2", "p-strawberry-3"}},
         {{"p-berry1-1", "p-berry1-2", "p-berry1-3"},
          {"p-berry2-1", "p-berry2-2", "p-berry2-3"},
          {"p-berry3-1", "p-berry3-2", "p-berry3-3"}},
         {{"p-choklet-1", "p-choklet-2", "p-choklet-3"},
          {"p-icecream"},
          {"p-raisens-1", "p-raisens-2", "p-raisens-3", "p-raisens-2"}},
         {{"honey"}, {"maple"}}}};
    return stages;
}

// Where each piece lies across its plate, as a share of (plate width - piece width).
inline const std::array<std::vector<std::vector<float>>, 4>& plate_config()
{
    static const std::array<std::vector<std::vector<float>>, 4> places{
        {{{0.2f, 0.5f, 0.8f}, {0.2f, 0.5f, 0.8f}, {0.2f, 0.5f, 0.8f}},
         {{0.25f, 0.5f, 0.76f}, {0.25f, 0.5f, 0.76f}, {0.3f, 0.5f, 0.69f}},
         {{0.2f, 0.5f, 0.8f}, {}, {0.25f, 0.4f, 0.5f, 0.6f}},
         {{}, {}}}};
    return places;
}

// Slots counted between an order and what lies on the pancake: a topping missing or one too many.
inline int compareRecipes(const Recipe& order, const Recipe& placed)
{
    int mismatches = 0;
    for (int i = 0; i < kSlots; ++i)
        if ((order[i] != 0) != (placed[i] != 0)) ++mismatches;
    return mismatches;
}

}  // namespace zr::pancakes
