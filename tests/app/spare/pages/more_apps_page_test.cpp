/*
 * Tests the page of promoted apps, whose tiles lead to the store behind a parental sum. The first
 * tile tapped raises the gate; a right answer opens the store and lets later tiles through without
 * asking. An opened tile is shaded and ignores taps for two seconds. The tests also cover a gate
 * left behind by its page, and the timers and tweens that must end when the page is removed.
 */
#include "Spare/Pages/more_apps_page.hpp"
#include "Spare/Shell/common/Classes/Parental.hpp"
#include "pages_world.hpp"

namespace zr::testing {
namespace {

struct MoreAppsPageTest : PagesWorld {
    spare::MoreAppsPage* page = nullptr;
    void open()
    {
        page = &root->add<spare::MoreAppsPage>(services());
        page->show();
        run(2500ms);
    }
    // A null gate stays null through the cast, so tests can compare the result to see whether the
    // gate is up.
    spare::Parental* gate() { return static_cast<spare::Parental*>(page->gate()); }
    void tap_tile(std::size_t i) { tap(*page->tiles()[i].group); }
    void answer(bool right)
    {
        spare::Parental& g = *gate();
        // The gate needs time to come in before its keys are tapped. The refusal is made with the
        // close button, not with a wrong key.
        run(1300ms);
        if (right) return tap(g.key(g.sum()));
        tap(g.close_button());
    }
    // Tile i and entry i of the configuration must stand for the same app.
    std::string window_of(std::size_t i) { return kProduct.window_of(spare::more_apps_config()[i].store_id); }
};

TEST_F(MoreAppsPageTest, SixIconsStandInTwoRowsOfThree)
{
    open();
    const auto& tiles = page->tiles();
    ASSERT_EQ(tiles.size(), 6u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Vec2 at = tiles[i].group->position();
        // i % 3 is the column and the first three tiles form the upper row: tile 4 stands 194
        // right of tile 0 and 170 from it in y.
        EXPECT_FLOAT_EQ(at.x, tiles[i % 3].group->x()) << i;
        EXPECT_FLOAT_EQ(at.x - tiles[0].group->x(), 194.0f * static_cast<float>(i % 3)) << i;
        EXPECT_FLOAT_EQ(at.y - tiles[0].group->y(), i < 3 ? 0 : 170) << i;
    }
}

TEST_F(MoreAppsPageTest, TheGateIsAskedOnceAPageAndABusyTileWaitsTwoSeconds)
{
    open();
    tap_tile(0);
    ASSERT_NE(gate(), nullptr);
    answer(false);
    EXPECT_EQ(page->gate(), nullptr);
    EXPECT_FALSE(page->gate_passed());
    EXPECT_TRUE(opened().empty());

    // Dismissing the gate does not count as passing it, so the same tile has to raise it again.
    tap_tile(0);
    answer(true);
    EXPECT_TRUE(page->gate_passed());
    EXPECT_EQ(opened(), (std::vector{window_of(0)}));
    EXPECT_TRUE(page->tiles()[0].shade->visible());

    tap_tile(0);  // busy
    tap_tile(4);  // straight to the store
    EXPECT_EQ(page->gate(), nullptr);
    EXPECT_EQ(opened(), (std::vector{window_of(0), window_of(4)}));
    run(2000ms);
    EXPECT_FALSE(page->tiles()[0].shade->visible());
    tap_tile(0);
    EXPECT_EQ(opened().size(), 3u);
}

TEST_F(MoreAppsPageTest, AGateOutlivingItsPageOnlyGoesAway)
{
    open();
    tap_tile(1);
    // Taken while the page still exists, since the gate is reached through the page and has to be
    // answered after the page is gone.
    spare::Parental& g = *gate();
    page->remove();
    run(1300ms);
    tap(g.key(g.sum()));
    run(20ms);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(root->children().empty());
}

TEST_F(MoreAppsPageTest, HideRunsTheEntranceBackThenReports_AndTheSpinnersEndWithThePage)
{
    // Baselines from before the page exists; the counts must return to them although a tile is
    // still busy at removal.
    const std::size_t tweens = app->engine.tweens.live(), timers = app->engine.timers.live();
    open();
    tap_tile(2);
    answer(true);  // a spinner turns for ever while the tile is busy
    int hidden = 0, closed = 0;
    page->onClose.connect(*page, [&] { ++closed; });
    page->onHide.connect(*page, [&] { ++hidden; });
    tap(page->back_button());
    tap(page->back_button());
    EXPECT_EQ(closed, 1);
    page->hide();
    // The report must come between 1400 and 1800 ms after hide(), not at the call itself.
    run(1400ms);
    EXPECT_EQ(hidden, 0);
    run(400ms);
    EXPECT_EQ(hidden, 1);
    page->remove();
    run(20ms);
    EXPECT_EQ(app->engine.tweens.live(), tweens);
    EXPECT_EQ(app->engine.timers.live(), timers);
}

}  // namespace
}  // namespace zr::testing
