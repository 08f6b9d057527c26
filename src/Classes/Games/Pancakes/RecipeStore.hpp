#pragma once

#include "Classes/Games/Pancakes/PancakesSheet.hpp"
#include "platform/data/preferences.hpp"

namespace zr::pancakes {

// The lists of toppings kept in the preferences: eleven numbers 0 or 1 by slot. A missing or damaged list
// reads as all zeros.
inline Recipe read_recipe(const Preferences& preference, std::string_view key)
{
    Recipe recipe{};
    const Value stored = preference.get(key);
    for (std::size_t i = 0; i < recipe.size(); ++i)
        recipe[i] = stored.at(i).as_number().value_or(0) != 0 ? 1 : 0;
    return recipe;
}

inline void save_recipe(Preferences& preference, std::string_view key, const Recipe& recipe)
{
    Value::List list;
    for (const int v : recipe) list.emplace_back(v);
    preference.set(key, Value(std::move(list)));
}

// One slot (1 to 11) changed, the rest of the list kept.
inline void set_slot(Preferences& preference, std::string_view key, int slot, int value)
{
    if (slot < 1 || slot > kSlots) return;
    Recipe recipe = read_recipe(preference, key);
    recipe[static_cast<std::size_t>(slot - 1)] = value;
    save_recipe(preference, key, recipe);
}

}  // namespace zr::pancakes
