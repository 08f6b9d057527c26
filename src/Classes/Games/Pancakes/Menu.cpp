/*
 * Lays out the card of eleven toppings, deals an order onto it and plays its marks on timers. The
 * constructor runs it all in sequence: copy the template, shuffle it, build the items and the
 * recipe side by side, then start one of two shows. The two kinds of card meet only in the stored
 * preferences, where the first writes "originalRecipe" and the final one reads it back beside
 * "currentRecipe". The first card therefore has to be built before the final one.
 */
#include "Classes/Games/Pancakes/Menu.hpp"

#include "Classes/Games/Pancakes/RecipeStore.hpp"
#include "platform/engine.hpp"

namespace zr::pancakes {
namespace {

constexpr float kCardScaleX = 0.9f;
constexpr float kMarkInset = 10;
constexpr Ms kMark = 500ms;

}  // namespace

Menuitem::Menuitem(Services& services, const std::string& frame)
{
    name = frame;
    const SheetRef sheet = services.pictures.sheet(kMenuSheet);
    itemBackground = &add<Picture>(sheet, "menu-circle");
    // The circle's top left corner becomes the item's origin, so its size places the topping and
    // both marks.
    itemBackground->set_anchor(0, 0);
    itemBackground->set_alpha(0);
    const float w = itemBackground->width(), h = itemBackground->height();
    topping = &add<Picture>(sheet, frame);
    topping->set_anchor(0.5f, 0.5f);
    topping->set_scale(frame == "menu-maple" ? 0.7f : 0.9f);
    topping->set_position(w / 2, h / 2);
    check = &add<Picture>(sheet, "menu-check");
    wrong = &add<Picture>(sheet, "menu-x");
    for (Picture* mark : {check, wrong}) {
        mark->set_anchor(1, 1);
        mark->set_position(w - kMarkInset, h - kMarkInset);
        mark->set_alpha(0);
    }
    check->name = "check";
    wrong->name = "wrong";
}

Menu::Menu(Services& services, bool final) : services_(services), final_(final)
{
    name = final ? "final-menu" : "menu";
    auto& background = add<Picture>(services.pictures.picture(kMenuBackground), kMenuWidth, kMenuHeight);
    background.set_anchor(0, 0);
    background.set_x_scale(kCardScaleX);
    auto& title = add<Picture>(services.pictures.sheet(kMenuSheet), "menu-pancakes");
    title.set_anchor(0, 0);
    title.set_scale(0.75f);
    title.set_position((kCardScaleX * kMenuWidth - 0.75f * title.width()) / 2,
                       -0.5f * 0.75f * title.height());
    // The assignment copies, so shuffling leaves the shared template untouched. addItems fills the
    // recipe from the shuffled rows and must run before the recipe is saved.
    activeItems = menu_template();
    shuffleActiveItems();
    addItems();
    if (!final_) {
        save_recipe(services.preference, "originalRecipe", recipe);
        services.engine.tweens.wait(*this, 1000ms, [this] { activateItems(); });
    } else {
        // This card has shuffled an order of its own as well, but neither saves nor shows it:
        // lights and marks follow the stored recipes.
        compareResults();
    }
}

// Values move only within their row, so an order keeps the template's row counts of 2, 1, 2 and 1:
// six toppings out of eleven.
void Menu::shuffleActiveItems()
{
    for (auto& row : activeItems) services_.utils.tableShuffle(row);
}

void Menu::addItems()
{
    const auto& rows = menu_rows();
    std::size_t slot = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            auto& item = add<Menuitem>(services_, rows[i][j]);
            const int value = activeItems[i][j];
            if (value == 1) onlyActive.push_back(&item);
            allItems.push_back(&item);
            // The running slot equals the item's index in allItems, which compareResults relies
            // on. Row 1, column 2 gives 3 + 2 = 5.
            recipe[slot++] = value;
            const float w = item.itemBackground->width(), h = item.itemBackground->height();
            const float x0 = (kCardScaleX * kMenuWidth - w * static_cast<float>(rows[i].size())) / 2 - 5;
            item.set_position(x0 + 1.05f * w * static_cast<float>(j),
                              1.15f * h * static_cast<float>(i) + 0.5f * h);
        }
    }
}

void Menu::activateItems()
{
    auto& tweens = services_.engine.tweens;
    for (std::size_t k = 0; k < onlyActive.size(); ++k) {
        Menuitem* item = onlyActive[k];
        // The waits all start now and grow by 500 ms: the first topping lights after 500 ms, the
        // sixth after 3000 ms.
        tweens.wait(*item, kMark * static_cast<int>(k + 1), [this, item] {
            services_.sound_controls.play_effect("check");
            services_.engine.tweens.to(*item->itemBackground, {.alpha = 1.0f}, {.time = 350ms});
            services_.engine.tweens.to(*item->check, {.alpha = 1.0f}, {.time = 350ms});
        });
    }
}

void Menu::compareResults()
{
    const Recipe placed = read_recipe(services_.preference, "currentRecipe");
    const Recipe order = read_recipe(services_.preference, "originalRecipe");
    auto& tweens = services_.engine.tweens;
    for (std::size_t i = 0; i < allItems.size(); ++i)
        if (order[i] == 1) tweens.to(*allItems[i]->itemBackground, {.alpha = 1.0f}, {.time = 500ms});
    tweens.wait(*this, 500ms, [this, placed, order] {
        int m = 0;
        auto& tw = services_.engine.tweens;
        for (std::size_t i = 0; i < allItems.size(); ++i) {
            if (placed[i] != 1) continue;
            // Counts placed toppings only, so the marks follow each other without gaps. An ordered
            // topping that is missing from the pancake gets no mark, just its lit circle.
            ++m;
            Menuitem* item = allItems[i];
            const bool right = order[i] == 1;
            tw.wait(*item, kMark * m, [this, item, right] {
                services_.sound_controls.play_effect(right ? "check" : "wrong-food");
                services_.engine.tweens.to(right ? *item->check : *item->wrong, {.alpha = 1.0f},
                                           {.time = 500ms});
            });
        }
        // One second after the last mark starts: three placed toppings give 2500 ms. With none
        // placed, m is 0 and the signal still comes, after 1000 ms.
        tw.wait(*this, 1000ms + kMark * m, [this] { onFinalMenuEnd.emit(); });
    });
}

}  // namespace zr::pancakes
