/*
 * Lays the known languages out as touchable rows and changes the app's language when one is
 * released. `create` settles the return scene and places the rows through `grid` and
 * `row_position`; `enter` resets `leaving_` and takes the back key. A choice updates the settings,
 * the stored preferences and the localization before it leaves. Every way out goes through
 * `leave`, which lets one scene change through per entry.
 */
#include "Spare/Shell/common/scene_languages.hpp"

#include "Classes/Background.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>

namespace zr::spare {
namespace {

constexpr float kRowPitch = 45;
constexpr float kSecondColumn = 225;
constexpr std::size_t kColumnRows = 5;
constexpr std::size_t kTwoColumns = 2 * kColumnRows;
constexpr float kSideMargin = 20;
constexpr float kCloseSize = 42, kCloseInset = 10;
constexpr float kRowWidth = 150;
constexpr float kCheckGap = 15, kCheckWidth = 19;
constexpr Ms kSlide = 400ms;
constexpr text::Rgba kRowColour{38 / 255.f, 21 / 255.f, 7 / 255.f, 1};

// The room the list has above the close button's strip at the bottom.
float list_room(float height)
{
    // The strip is the button and a gap on either side, 42 + 2 * 10 = 62, so a height of 320
    // leaves 258.
    return height - kCloseSize - 2 * kCloseInset;
}

}  // namespace

OldLanguagesScene::Grid OldLanguagesScene::grid(std::size_t count, float width, float height)
{
    if (count <= kTwoColumns) return {};
    // One column needs the margins, the check mark with its gap and a row's width, 40 + 34 + 150 =
    // 224, and each further one 225. A width of 674 is thus the least for three columns: (674 -
    // 224 + 225) / 225 = 3. Narrower screens still get two.
    const auto columns = std::max<std::size_t>(
        2,
        static_cast<std::size_t>(
            (width - 2 * kSideMargin - kCheckWidth - kCheckGap - kRowWidth + kSecondColumn) / kSecondColumn));
    // Rounded up so that no language is left over: 28 in three columns make 10 rows. With 258
    // units of room the pitch is then 25.8 instead of 45.
    const std::size_t rows = (count + columns - 1) / columns;
    return {.rows = rows, .pitch = std::min(kRowPitch, list_room(height) / static_cast<float>(rows))};
}

Vec2 OldLanguagesScene::row_position(std::size_t k, const Grid& grid)
{
    // Columns fill from top to bottom. With 5 rows at pitch 45, row 7 is in column 1, third from
    // the top, at (225, 90). `grid.rows` must not be zero; `grid` never gives that.
    const std::size_t column = k / grid.rows;
    return {kSecondColumn * static_cast<float>(column), grid.pitch * static_cast<float>(k % grid.rows)};
}

void OldLanguagesScene::create(const std::any& params)
{
    // The pointer form of the cast gives null for empty or other parameters instead of throwing,
    // and the main menu is then the return scene.
    const auto* given = std::any_cast<OldLanguagesParams>(&params);
    return_scene_ = given && given->coming_from ? *given->coming_from : kMainMenu;
    const Layout& layout = services_.layout;
    Group& view = this->view();
    view.add<Background>(services_, Background::Kind::plain);

    close_ = &view.add<Picture>(services_.pictures.picture("common/Images/close.png"), 42, 42);
    close_->name = "close";
    // Hung from 10 units above the bottom edge, only a strip of it would show; it stands in the corner.
    close_->set_anchor(0, 0);
    close_->set_position(kCloseInset, layout.H - kCloseInset - kCloseSize);
    close_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            services_.sound_controls.play_effect("buttons-click");
            leave(return_scene_, Effect::slide_up);
        }
        return true;
    });

    Group& list = view.add<Group>();
    list.name = "languages";
    check_ = &list.add<Picture>(services_.pictures.picture("common/Images/check.png"), kCheckWidth, 18);
    check_->name = "check";
    check_->set_visible(false);
    const auto& languages = services_.localization.the_lang_list();
    const Grid rows = grid(languages.size(), layout.W, layout.H);
    for (std::size_t k = 0; k < languages.size(); ++k) {
        // A copy, which the touch handler copies again, so a later touch does not depend on the
        // language list, even while the handler rebuilds the localization.
        const LanguageEntry entry = languages[k];
        auto& row = list.add<Text>(
            services_.text, entry.value,
            text::TextStyle{.font = "Helvetica", .size = 22, .color = kRowColour, .wrap_width = kRowWidth});
        row.name = "language-" + entry.name;
        row.set_anchor(0.5f, 0.5f);
        const Vec2 at = row_position(k, rows);
        row.set_position(at.x, at.y);
        // The mark stays hidden when no row matches the current language. Otherwise it stands 75 +
        // 15 = 90 units left of the row's centre.
        if (entry.name == services_.settings.language) {
            check_->set_visible(true);
            check_->set_position(at.x - kRowWidth / 2 - kCheckGap, at.y);
        }
        row.on_touch([this, entry](const TouchEvent& e) {
            // A touch that is not acted on is still reported as handled.
            if (e.phase != Phase::ended || leaving_) return true;
            services_.sound_controls.play_effect("buttons-click");
            Settings& settings = services_.settings;
            // All of this comes before `leave`, so the next scene finds the new language already
            // in place.
            settings.language = entry.name;
            settings.language_name = entry.value;
            services_.preference.set("language", Value(settings.language));
            services_.preference.set("language_name", Value(settings.language_name));
            services_.localization.construct(settings.language);
            leave(return_scene_, Effect::slide_up);
            return true;
        });
        rows_.push_back(&row);
    }
    if (languages.size() <= kTwoColumns) {
        list.set_position(layout.W / 2 + 25, layout.H / 2);
    } else {
        // The block of columns is centred on the screen, clear of the close button's strip at the bottom.
        const std::size_t columns = (languages.size() + rows.rows - 1) / rows.rows;
        const float block_w = kSecondColumn * static_cast<float>(columns - 1);
        const float block_h = rows.pitch * static_cast<float>(rows.rows);
        // Rows are placed by their centres. Half of the check mark's strip, 17 units, moves the
        // block right so that marks and rows are centred together; half a pitch moves it down to
        // the first row's centre. With a room of 258 and 10 rows at 25.8, y is 12.9.
        list.set_position(layout.W / 2 - block_w / 2 + (kCheckWidth + kCheckGap) / 2,
                          (list_room(layout.H) - block_h + rows.pitch) / 2);
    }
}

void OldLanguagesScene::enter(const std::any&)
{
    leaving_ = false;
    services_.engine.scenes.discard_hidden();
    // The back key goes to the main menu whatever the return scene; the entry ends with this scene.
    services_.backbutton.push([this, alive = watch()] {
        if (alive.alive()) leave(kMainMenu, Effect::slide_down);
    });
}

void OldLanguagesScene::leave(const std::string& scene, Effect effect)
{
    // One release or one back press changes scenes once.
    if (leaving_) return;
    leaving_ = true;
    // The main menu's name stands for whatever the director holds as home, so it is swapped here
    // for every caller.
    const std::string target = scene == kMainMenu ? services_.director.home : scene;
    services_.engine.scenes.go_to(target, {.effect = effect, .time = kSlide});
}

void OldLanguagesScene::exit()
{
    for (Text* row : rows_) row->clear_touch_listeners();
    if (close_) close_->clear_touch_listeners();
}

void OldLanguagesScene::destroy()
{
    for (Text* row : rows_) row->remove();
    // `create` appends to this list, so removed rows must not stay in it.
    rows_.clear();
    if (close_) close_->remove();
    close_ = nullptr;
    check_ = nullptr;
}

}  // namespace zr::spare
