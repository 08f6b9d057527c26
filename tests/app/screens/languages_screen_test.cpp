/*
 * Tests the language list from its label and offset functions up to the whole screen in a running
 * app. The fixture opens the screen and finds its rows by walking the node tree, while tests that
 * need another window size, stored preferences or a clean state per case build their own app. A
 * choice is followed from the touch through the stored and loaded language to the return to the
 * previous screen.
 */
#include "Scenes/scene_languages.hpp"
#include "screens_harness.hpp"

namespace zr::testing {
namespace {

constexpr const char* kLanguages = "Scenes.scene-languages";

// Opening is left to the test and not done in a set-up step, because some tests change the current
// language first.
struct LanguagesScreen : ::testing::Test {
    ScreensApp screen;

    void open()
    {
        screen.app->director.animateTopTo(kLanguages);
        screen.run(500);
        // Reading the sounds also empties their log, so later checks hear only what followed the
        // opening.
        screen.heard();
    }
    std::vector<LanguageRow*> rows() const
    {
        std::vector<LanguageRow*> out;
        for (Node* n : screen.nodes()) {
            // Rows already marked as removed are passed over, so that only live ones count.
            if (auto* row = dynamic_cast<LanguageRow*>(n); row && !row->removed()) out.push_back(row);
        }
        return out;
    }
    // Gives null for a name that is not listed. The tests use the result directly, so they must
    // ask for a language the list has.
    LanguageRow* row(const std::string& english) const
    {
        for (LanguageRow* r : rows()) {
            if (r->english == english) return r;
        }
        return nullptr;
    }
    // The view's offset is negated, so a list scrolled down by 100 reads as 100. The -1 means that
    // no scroll view was found.
    float scrolled() const
    {
        for (Node* n : screen.nodes()) {
            if (auto* view = dynamic_cast<ScrollView*>(n)) return -view->offset();
        }
        return -1;
    }
};

TEST(LanguageLabel, NamesEachLanguageOnceWhereBothNamesAgree)
{
    // An entry holds the English name, then the native one. Equal names are shown once, differing
    // ones with the native name in brackets, and English has a label of its own. The comparison is
    // exact, so even one space makes two names differ.
    const struct {
        LanguageEntry entry;
        const char* label;
    } cases[] = {
        {{"English", "English"}, "English (International)"}, {{"Filipino", "Filipino"}, "Filipino"},
        {{"German", "Deutsch"}, "German (Deutsch)"},         {{"Arabic", "العربية"}, "Arabic (العربية)"},
        {{"Kiwi(NZ)", "Kiwi (NZ)"}, "Kiwi(NZ) (Kiwi (NZ))"},  // agreeing but for a space is not agreeing
    };
    for (const auto& c : cases) EXPECT_EQ(language_label(c.entry), c.label) << c.entry.name;
}

// So no label of the shipped list says one name twice over.
TEST(LanguageLabel, NoShippedNativeNameDiffersFromItsEnglishOneOnlyBySpaces)
{
    // Takes its text by value, so the entry itself is left as it is. "Kiwi(NZ)" and "Kiwi (NZ)"
    // both squeeze to "Kiwi(NZ)", the kind of pair that must not appear in the list.
    const auto squeezed = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    ScreensApp screen;
    for (const LanguageEntry& entry : screen.app->localization.the_lang_list()) {
        // Equal names are skipped because their label shows the name only once anyway.
        if (entry.name == entry.value) continue;
        EXPECT_NE(squeezed(entry.name), squeezed(entry.value)) << entry.name;
    }
}

TEST(LanguageListOffset, KeepsTheChosenRowBelowTheTopWithinTheList)
{
    // The offset is the row's y less 110, held between 0 and the list's height less the window. So
    // 980 gives 870; 2940 would give 2830 but stops at 3000 - 486 = 2514; 196 would give 86, but a
    // list of 400 in a window of 486 has nowhere to go. With no chosen row it is 0.
    const struct {
        std::optional<float> selected_y;
        float list_height, window, offset;
    } cases[] = {
        {0, 3000, 486, 0},        // the first row: never scrolled before the start
        {980, 3000, 486, 870},    // a middle row stands 110 below the top
        {2940, 3000, 486, 2514},  // a last row: only as far as the end allows
        {196, 400, 486, 0},       // a list shorter than the window is not scrolled
        {std::nullopt, 3000, 486, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(language_list_offset(c.selected_y, c.list_height, c.window), c.offset);
}

TEST_F(LanguagesScreen, ListsEveryLanguageInFileOrderWithTheCurrentOneMarked)
{
    // Set before the screen opens, because the rows are expected to carry their mark as soon as
    // they are shown.
    screen.app->settings.language = "German";
    open();
    const auto& languages = screen.app->localization.the_lang_list();
    const auto shown = rows();
    ASSERT_EQ(languages.size(), 31u);
    ASSERT_EQ(shown.size(), languages.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(languages[i].name);
        EXPECT_EQ(shown[i]->english, languages[i].name);
        EXPECT_FLOAT_EQ(shown[i]->y(), kRowPitch * static_cast<float>(i));
        EXPECT_EQ(shown[i]->selected, languages[i].name == "German");
        // The highlight is the touch area itself: at alpha 0 it cannot be seen, yet it still takes
        // taps, which the tests below rely on.
        EXPECT_FLOAT_EQ(shown[i]->hit->alpha(), languages[i].name == "German" ? 0.1f : 0.0f);
        // Every script has a face: no character is drawn as a box.
        Text* label = screen.text(language_label(languages[i]));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->metrics().missing_glyphs, 0);
    }
    const LanguageRow* german = row("German");
    const Node* check = screen.named("checkmark");
    ASSERT_TRUE(check && german);
    EXPECT_TRUE(check->visible());
    EXPECT_FLOAT_EQ(check->x(), 15);
    EXPECT_FLOAT_EQ(check->y(), german->y() + 30);
    // German stands far enough from both ends of the list for the plain rule to hold, with neither
    // limit at work.
    EXPECT_FLOAT_EQ(scrolled(), german->y() - 110);
}

// The list's height is the extent of its rows from the first separator's top, and the spacer stands 70
// under that height: the stored language's checkmark lands where those figures put it.
TEST(LanguagesList, TheStoredLanguageIsScrolledToByTheListsHeight)
{
    // English, unscrolled, has its mark at 90, and German stands 110 lower at 200. The other two
    // lie so near the end that the scroll stops early, which puts their marks further down. The
    // wider 1600x720 window shows the same height as 1280x720 and so gives the same figure, while
    // the taller content of 1024x768 moves the mark down by 60.6.
    const struct {
        int width, height;
        const char* language;
        float checkmark_y;  // on the screen
    } cases[] = {
        {1280, 720, "Vietnamese", 369.9f}, {1280, 720, "Ukrainian", 271.9f},
        {1280, 720, "German", 200},        {1280, 720, "English", 90},
        {1024, 768, "Vietnamese", 430.5f}, {1600, 720, "Vietnamese", 369.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " at " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        // The callback fills in the preferences for the app's start, so the language arrives the
        // way a saved one would and not by changing the setting afterwards.
        ScreensApp screen(c.width, c.height,
                          [&](Preferences& prefs) { prefs.set("language", Value(std::string(c.language))); });
        screen.app->director.animateTopTo(kLanguages);
        screen.run(500);
        const Node* check = screen.named("checkmark");
        ASSERT_TRUE(check && check->visible());
        EXPECT_NEAR(check->screen_bounds().centre().y, c.checkmark_y, 0.05f);
    }
}

// A finger may wander 10 units and still choose; only one that goes further is scrolling.
TEST(LanguagesList, ATenUnitDriftStillChooses)
{
    // The limit of 10 is still a choice and holds in both directions; half a unit more is not.
    const struct {
        Vec2 drift;
        bool chosen;
    } cases[] = {
        {{0, -10}, true}, {{0, 10}, true}, {{10, 0}, true}, {{0, -10.5f}, false}, {{10.5f, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.drift.x) + ", " + std::to_string(c.drift.y));
        // Each case needs a new app, since a choice stores the language and leaves the screen.
        ScreensApp screen;
        screen.app->director.animateTopTo(kLanguages);
        screen.run(500);
        Node* arabic = nullptr;
        for (Node* n : screen.nodes()) {
            if (auto* row = dynamic_cast<LanguageRow*>(n); row && row->english == "Arabic") arabic = row->hit;
        }
        ASSERT_NE(arabic, nullptr);
        const Vec2 start = centre_of(arabic);
        screen.drag(start, start + c.drift);
        // Nothing is stored until a row is chosen, so a drift that goes too far leaves no value to
        // match.
        EXPECT_EQ(screen.stored("language") == std::optional<std::string>("Arabic"), c.chosen);
    }
}

TEST_F(LanguagesScreen, AChoiceIsStoredLoadedLoggedAndLeavesForThePreviousScreen)
{
    open();
    // English is current, so the list starts at the top and Arabic, the fourth row, is in view.
    const Vec2 arabic = centre_of(row("Arabic")->hit);
    // A row below the edge of the screen could not be touched, and the checks after it would fail
    // for the wrong reason.
    ASSERT_LT(arabic.y, screen.layout().H);
    // Press and release come without an engine step between them or after them, so the results
    // checked next are the release's own work and do not wait for the slide.
    screen.app->engine.touch.press(arabic);
    screen.app->engine.touch.release(arabic);
    EXPECT_EQ(screen.stored("language"), "Arabic");
    EXPECT_EQ(screen.stored("language_name"), "العربية");
    EXPECT_EQ(screen.app->settings.language, "Arabic");
    EXPECT_EQ(screen.app->localization.loaded(), "Arabic");
    EXPECT_EQ(screen.items().back(), "scene_enter: Language Arabic Selected");
    EXPECT_EQ(screen.heard(), std::vector<std::string>{kButtonSound});
    // A slide down: the screen below comes in from above.
    screen.run(200);
    // The new scene is already the current one while it is still moving, so its view can be caught
    // on the way, 200 ms in.
    EXPECT_LT(screen.app->engine.scenes.current_scene()->view().y(), 0);
    screen.run(400);
    EXPECT_EQ(screen.scene(), kBefore);
}

TEST_F(LanguagesScreen, ChoosingTheCurrentLanguageStillSavesAndLeaves)
{
    open();
    screen.tap(centre_of(row("English")->hit));
    // No language is stored before the tap, so finding one shows that choosing the current
    // language is saved as well.
    EXPECT_EQ(screen.stored("language"), "English");
    EXPECT_EQ(screen.stored("language_name"), "English");
    screen.run(500);
    EXPECT_EQ(screen.scene(), kBefore);
}

TEST_F(LanguagesScreen, ADragScrollsAndChoosesNothing)
{
    open();
    const Vec2 start = centre_of(row("Arabic")->hit);
    screen.drag(start, start + Vec2{0, -200});
    screen.run(600);
    EXPECT_GT(scrolled(), 100);
    // The stored value is looked at and not the setting, because English is current from the start
    // without ever having been stored.
    EXPECT_TRUE(!screen.stored("language"));
    EXPECT_EQ(screen.scene(), kLanguages);
    // A sideways wander past the slop is no choice either.
    const Vec2 other = centre_of(row("Afrikaans")->hit);
    screen.drag(other, other + Vec2{40, 0});
    EXPECT_TRUE(!screen.stored("language"));
    // The log was last emptied in open(), so this covers both drags.
    EXPECT_TRUE(screen.heard().empty());
}

TEST_F(LanguagesScreen, CloseGoesBackDownAndTheBackKeyGoesHomeUpSavingNothing)
{
    open();
    screen.tap(centre_of(screen.named("close")));
    EXPECT_EQ(screen.heard(), std::vector<std::string>{kButtonSound});
    screen.run(200);
    EXPECT_LT(screen.app->engine.scenes.current_scene()->view().y(), 0);  // slides down
    screen.run(400);
    EXPECT_EQ(screen.scene(), kBefore);

    // Opened a second time to try the other way out: close returns to the previous screen, the
    // back key goes to the director's home scene.
    open();
    EXPECT_EQ(screen.app->backbutton.size(), 1u);
    screen.app->back();
    screen.run(200);
    EXPECT_GT(screen.app->engine.scenes.current_scene()->view().y(), 0);  // slides up
    screen.run(400);
    EXPECT_EQ(screen.scene(), screen.app->director.home);
    EXPECT_TRUE(!screen.stored("language"));
    EXPECT_TRUE(!screen.stored("language_name"));
}

TEST_F(LanguagesScreen, ALanguageTheListLacksMarksNoRowAndStartsAtTheTop)
{
    // Forced in after the start, which gets round the check made when stored preferences are read;
    // the last test covers that check.
    screen.app->settings.language = "Atlantean";
    open();
    // The mark stays in the tree and is only hidden, so the lookup by name still finds it.
    EXPECT_FALSE(screen.named("checkmark")->visible());
    for (const LanguageRow* r : rows()) EXPECT_FALSE(r->selected);
    EXPECT_FLOAT_EQ(scrolled(), 0);
}

TEST(LanguagesStored, AStoredLanguageTheListLacksCountsAsNotStored)
{
    // Here the unknown name is present when the app starts, so it is dropped in favour of a listed
    // language and the screen has a row to mark.
    ScreensApp screen(1280, 720, [](Preferences& prefs) {
        prefs.set("language", Value(std::string("Atlantean")));
        prefs.set("language_name", Value(std::string("Atlantis")));
    });
    EXPECT_EQ(screen.app->settings.language, "English");  // the device's language, "en"
    screen.app->director.animateTopTo(kLanguages);
    screen.run(500);
    EXPECT_TRUE(screen.named("checkmark")->visible());
}

}  // namespace
}  // namespace zr::testing
