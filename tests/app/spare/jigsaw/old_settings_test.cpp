/*
 * Tests the old settings window and the old grid size menu against the live settings, the stored
 * preferences and the board they lead to. Both widgets are added straight to the current scene's
 * view and worked with taps or the back key. The size tests reuse the window fixture's app and
 * tap. Choosing a size is followed all the way from the menu, through the shared setting and the
 * preference, to the pieces the board cuts. Animations need engine time between touches, and the
 * waits in the tests provide it.
 */
#include "Spare/Jigsaw/old_jigsaw_scene.hpp"
#include "Spare/Jigsaw/old_settings_menus.hpp"
#include "app/app.hpp"
#include "app/app_world.hpp"
#include "platform/widgets/switch.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using zr::jigsaw::OldSettingsWindow;

struct OldSettingsWorld : ::testing::Test {
    fs::path data = zr::testing::fresh_data_dir("old_settings_");
    std::unique_ptr<zr::App> app;

    // The app runs for 100 ms before a test body starts, so there is a current scene to add
    // widgets to.
    void SetUp() override
    {
        app = zr::testing::start_app(data, 1280, 720);
        app->engine.run_for(100ms);
    }

    // Each call adds another window, built from the settings as they stand then; close the earlier
    // one first.
    OldSettingsWindow& window()
    {
        return app->engine.scenes.current_scene()->view().add<OldSettingsWindow>(app->services);
    }

    void tap(const zr::Node& node)
    {
        // The point is read once, so the release lands where the press did even if the node moves
        // or shrinks in between.
        const zr::Vec2 at = node.screen_bounds().centre();
        app->engine.touch.press(at);
        app->engine.step();
        app->engine.touch.release(at);
        app->engine.step();
    }
};

TEST_F(OldSettingsWorld, SwitchesApplyAndStoreAtOnce)
{
    OldSettingsWindow& first = window();
    // The first window shows the defaults. Music and sound are stored as the text "off", while
    // hint is stored as a boolean, so the checks read them by different types.
    EXPECT_TRUE(first.switch_for("music").on());
    tap(first.switch_for("music"));
    tap(first.switch_for("hint"));
    tap(first.switch_for("sound"));
    EXPECT_EQ(app->services.preference.get("music").as_text(), "off");
    EXPECT_EQ(app->services.preference.get("hint").as_bool(), false);
    EXPECT_EQ(app->services.preference.get("sound").as_text(), "off");
    EXPECT_FALSE(app->services.settings.config.hint);
    EXPECT_FALSE(app->services.sound_controls.effects_on());
    first.close();

    // A second window has to take its switch positions from what the first one left. Border was
    // not touched and must still be on.
    OldSettingsWindow& again = window();
    EXPECT_FALSE(again.switch_for("music").on());
    EXPECT_FALSE(again.switch_for("sound").on());
    EXPECT_FALSE(again.switch_for("hint").on());
    EXPECT_TRUE(again.switch_for("border").on());
}

// A switch stands at (its row's offset, -10) by its corner at full size, then is halved and moved 20 left;
// row k of each column has its origin k row heights and gaps of 5 down the column, 5 in from its edge; the
// panel is moved by its measured size, the close button's overhang included (wide here: scaled, then 21
// left of that).
TEST_F(OldSettingsWorld, PanelAndRowsArePlacedByTheirOrigins)
{
    OldSettingsWindow& w = window();
    const zr::Node& panel = *w.close_btn().parent();
    const zr::Layout& l = app->services.layout;
    ASSERT_EQ(l.aspect, "wi");
    EXPECT_GT(panel.width(), 247.5f);
    // Centred by the measured width, then 21 to the left: a panel 260 wide in a layout 960 wide
    // would stand at 350 - 21 = 329.
    EXPECT_FLOAT_EQ(panel.x(), (l.W - panel.width()) / 2 - 21);
    EXPECT_FLOAT_EQ(panel.y(), (l.H - panel.height()) / 2);
    EXPECT_FLOAT_EQ(panel.x_scale(), 1.25f);
    for (int c = 1; c <= 2; ++c) {
        // Starts at 1 and again for each column, so the first row already lies one row height and
        // gap down: rows 20 high stand at 25, 50, 75.
        int k = 1;
        for (const OldSettingsWindow::Option& option : OldSettingsWindow::column(c)) {
            const zr::Switch& toggle = w.switch_for(option.action);
            // The position is that of the centre, so half the full width is added to the corner:
            // left 100 and width 60 give 100 + 30 - 20 = 110.
            EXPECT_FLOAT_EQ(toggle.x(), option.left + toggle.width() / 2 - 20) << option.action;
            EXPECT_FLOAT_EQ(toggle.y(), -10 + toggle.height() / 2) << option.action;
            EXPECT_FLOAT_EQ(toggle.x_scale(), 0.5f);
            const zr::Node* row = toggle.parent();
            // Confirms that the parent is this option's row before its position is compared;
            // otherwise the checks below would measure another node.
            ASSERT_EQ(row->name, option.action);
            EXPECT_FLOAT_EQ(row->x(), 5) << option.action;
            EXPECT_FLOAT_EQ(row->y(), static_cast<float>(k++) * (row->height() + 5)) << option.action;
            EXPECT_FLOAT_EQ(row->parent()->y(), 40);
            EXPECT_FLOAT_EQ(row->parent()->x(), c == 1 ? 20 : 120);
        }
    }
}

TEST_F(OldSettingsWorld, OneBackPressAsksToCloseOnceAndClosingTakesItsEntry)
{
    // Taken before the window exists, so an equal size later shows that the window's back-button
    // entry is gone.
    const std::size_t before = app->services.backbutton.size();
    OldSettingsWindow& w = window();
    int asked = 0;
    // The window does not close itself on the signal; the listener calls close(). Closing from
    // inside the handler must not raise the signal a second time.
    w.onClose.connect(w, [&] {
        ++asked;
        w.close();
    });
    app->engine.keys.press(zr::Key::back);
    app->engine.keys.release(zr::Key::back);
    app->engine.run_for(100ms);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(app->services.backbutton.size(), before);

    // Closed by a touch, it takes its own entry off.
    OldSettingsWindow& touched = window();
    touched.onClose.connect(touched, [&] { touched.close(); });
    tap(touched.close_btn());
    EXPECT_EQ(app->services.backbutton.size(), before);
}

}  // namespace

namespace {

using zr::jigsaw::OldSizeMenu;

struct OldSizeMenuWorld : OldSettingsWorld {
    // Placed at the middle of the layout's width, 50 units short of its height. As with the
    // window, each call adds a new menu.
    OldSizeMenu& menu()
    {
        const auto& l = app->services.layout;
        return app->engine.scenes.current_scene()->view().add<OldSizeMenu>(app->services, l.W / 2, l.H - 50);
    }
};

TEST_F(OldSizeMenuWorld, ChoosingStoresTheWholeRecordAndCloses)
{
    OldSizeMenu& m = menu();
    tap(m.button());
    ASSERT_TRUE(m.open());
    tap(m.button());  // while the fan opens, nothing
    EXPECT_TRUE(m.open());
    // The fan takes time to open and ignores touches until then, so the item is tapped after
    // busy() has cleared.
    app->engine.run_for(1500ms);
    ASSERT_FALSE(m.busy());
    int selected = 0;
    m.onSizeSelected.connect(m, [&] { ++selected; });
    tap(*m.items()[3]);
    app->engine.run_for(2000ms);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(m.open());
    // The map is optional, so it is asserted before at() is used on it.
    const auto stored = app->services.preference.get("selected_size").as_map();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("label").as_text(), "4x4");
    EXPECT_EQ(stored->at("x").as_number(), 4);
    EXPECT_EQ(app->services.settings.selected_size.label, "4x4");
    // Reading the preference back must give the same size as the live setting, since a later start
    // has just the stored record to go by.
    EXPECT_EQ(zr::jigsaw::read_selected_size(app->services.preference).label, "4x4");
}

// The menu's own record goes into the shared setting, whole: a board opened next cuts the grid as the
// menu's list gives it, a half-unit allowance and a size the live settings do not offer included.
TEST_F(OldSizeMenuWorld, TheChosenRecordIsTheGridTheOldBoardCuts)
{
    // The item is an index into size_conf as well as into the menu's items, so both lists must
    // keep the same order.
    struct Case {
        std::size_t item;
        int pieces;
        // Item 2 is 4 by 3: 520 / 4 and 390 / 3 are both 130, and an allowance of 27.5 * 1.3 adds
        // 35.75. Item 0 is 3 by 2: 173.33 and 195, each with 35 * 1.3 = 45.5 more.
        float piece_width, piece_height, tray_scale;
    };
    // 520 x 390 split into cells, plus the allowance scaled by 1.3.
    for (const Case c : {Case{2, 12, 130 + 35.75f, 130 + 35.75f, 0.55f},
                         Case{0, 6, 520.0f / 3 + 45.5f, 195 + 45.5f, 0.35f}}) {
        // The second round adds its menu to the landing scene that the first round ends on.
        OldSizeMenu& m = menu();
        tap(m.button());
        app->engine.run_for(1500ms);
        tap(*m.items()[c.item]);
        app->engine.run_for(1500ms);
        const zr::GridSize& shared = app->services.settings.selected_size;
        EXPECT_EQ(shared.label, zr::spare::size_conf[c.item].label);
        EXPECT_FLOAT_EQ(shared.node, static_cast<float>(zr::spare::size_conf[c.item].node));

        app->director.jumpToScene("Scenes.Jigsaw.jigsaw_old");
        app->engine.run_for(300ms);
        // The cast gives null if another scene is current, and the assertion then ends the test
        // before the board is used.
        auto* board = dynamic_cast<zr::jigsaw::OldJigsawScene*>(app->engine.scenes.current_scene());
        ASSERT_NE(board, nullptr);
        EXPECT_FLOAT_EQ(board->geometry().piece_width, c.piece_width) << shared.label;
        EXPECT_FLOAT_EQ(board->geometry().piece_height, c.piece_height) << shared.label;
        EXPECT_FLOAT_EQ(board->geometry().tray_scale, c.tray_scale) << shared.label;
        ASSERT_EQ(board->pieces().size(), static_cast<std::size_t>(c.pieces));
        EXPECT_FLOAT_EQ(board->pieces().front()->width(), c.piece_width);
        // The streamed message is evaluated just when the check fails, so begin() is not
        // dereferenced on an empty list of failures.
        EXPECT_EQ(app->failures.count(), 0u) << *app->failures.resources().begin();
        app->director.jumpToScene("Scenes.landing");
        app->engine.run_for(300ms);
    }
}

TEST_F(OldSizeMenuWorld, TheBackKeyClosesTheFanEvenWhileItOpens)
{
    const std::size_t before = app->services.backbutton.size();
    OldSizeMenu& m = menu();
    tap(m.button());
    app->engine.run_for(100ms);
    // Proves that the back key arrives in the middle of the opening animation, which is the case
    // under test.
    ASSERT_TRUE(m.busy());
    app->engine.keys.press(zr::Key::back);
    app->engine.keys.release(zr::Key::back);
    app->engine.run_for(2000ms);
    EXPECT_FALSE(m.open());
    EXPECT_EQ(app->services.backbutton.size(), before);
}

TEST_F(OldSizeMenuWorld, AStoredSizeThatIsNoRecordFallsBack)
{
    using zr::Value;
    // Bare text is taken as a label. A map holding nothing but the label "9x9", a list and a null
    // value all give 3x2.
    struct Case {
        Value stored;
        std::string label;
    };
    const std::vector<Case> cases{
        {Value("4x3"), "4x3"},
        {Value(Value::Map{{"label", Value("9x9")}}), "3x2"},
        {Value(Value::List{}), "3x2"},
        {Value(), "3x2"},
    };
    for (const Case& c : cases) {
        app->services.preference.set("selected_size", c.stored);
        EXPECT_EQ(zr::jigsaw::read_selected_size(app->services.preference).label, c.label);
    }
}

}  // namespace
