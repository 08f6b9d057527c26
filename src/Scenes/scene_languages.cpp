#include "Scenes/scene_languages.hpp"

#include "Classes/Background.hpp"
#include "platform/display/text.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>

namespace zr {
namespace {

constexpr float kStripHeight = 60;     // a row's touch strip
constexpr float kSeparatorAbove = 38;  // the separator's top above the row's top
constexpr float kLabelX = 30;
constexpr float kLabelSize = 30;
constexpr float kFaint = 0.1f;    // the separator and the highlight
constexpr float kListTop = 60;    // where the scroll window starts
constexpr float kSpacerGap = 70;  // room under the last row
constexpr float kSelectedBelowTop = 110;
constexpr float kDarkening = 0.7f;
constexpr Vec2 kCheckmarkSize{22, 17};
constexpr Vec2 kCheckmarkAt{15, 30};  // from the selected row's origin
constexpr Vec2 kCloseSize{40, 39};
constexpr float kCloseFromRight = 30, kCloseY = 40;

}  // namespace

std::string language_label(const LanguageEntry& entry)
{
    if (entry.name == "English" && entry.value == "English") return "English (International)";
    if (entry.name == entry.value) return entry.name;
    return entry.name + " (" + entry.value + ")";
}

float language_list_offset(std::optional<float> selected_y, float list_height, float window_height)
{
    if (!selected_y) return 0;
    return std::max(0.0f, std::min(*selected_y - kSelectedBelowTop, list_height - window_height));
}

LanguageRow::LanguageRow(Services& services, const LanguageEntry& entry, bool is_selected, float width)
    : english(entry.name), value(entry.value), selected(is_selected)
{
    hit = &add<RectShape>(width, kStripHeight);
    hit->set_anchor(0, 0);
    hit->set_fill_colour({1, 1, 1, 1});
    hit->set_alpha(selected ? kFaint : 0);
    hit->set_hit_testable(true);  // see-through, but it is what the finger touches

    RectShape& separator = add<RectShape>(width, 1);
    separator.set_anchor(0, 0);
    separator.set_position(0, -kSeparatorAbove);
    separator.set_fill_colour({1, 1, 1, 1});
    separator.set_alpha(kFaint);

    Text& label = add<Text>(services.text, language_label(entry),
                            text::TextStyle{.font = "Helvetica", .size = kLabelSize, .color = {1, 1, 1, 1}});
    label.set_anchor(0, 0);
    label.set_position(kLabelX, (kStripHeight - label.height()) / 2);
}

void LanguagesScene::create(const std::any&)
{
    const Layout& layout = services_.layout;
    Group& view = this->view();
    built_ = view.watch();
    view.add<Background>(services_, Background::Kind::plain);
    dark_ = &view.add<RectShape>(layout.W, layout.H);
    dark_->set_anchor(0, 0);
    dark_->set_fill_colour({0, 0, 0, 1});
    dark_->set_alpha(kDarkening);

    scroll_ = &view.add<ScrollView>(layout.W, layout.H, ScrollAxis::vertical);
    scroll_->set_anchor(0, 0);  // the stage's default anchor would centre its window on the corner
    scroll_->set_position(0, kListTop);
    build_list(scroll_->content());

    close_ = &view.add<Picture>(services_.pictures.picture("Assets/Interface/close.png"),
                                kCloseSize.x * layout.globalScale, kCloseSize.y * layout.globalScale);
    close_->name = "close";
    close_->set_anchor(0.5f, 0.5f);
    close_->set_position(layout.W - kCloseFromRight, kCloseY);
    close_->on_touch([this](const TouchEvent& e) {
        if (e.phase != Phase::ended) return true;
        go_back();
        services_.sound_controls.play_effect("button");
        return true;
    });
}

void LanguagesScene::build_list(Group& list)
{
    const Layout& layout = services_.layout;
    checkmark_ =
        &list.add<Picture>(services_.pictures.picture("Assets/Interface/checkmark.png"),
                           kCheckmarkSize.x * layout.globalScale, kCheckmarkSize.y * layout.globalScale);
    checkmark_->name = "checkmark";
    checkmark_->set_anchor(0.5f, 0.5f);
    // With no row of the current language (a list that changed under a stored choice) nothing is marked.
    checkmark_->set_visible(false);

    std::optional<float> selected_y;
    const auto& languages = services_.localization.the_lang_list();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const bool selected = languages[i].name == services_.settings.language;
        LanguageRow& row = list.add<LanguageRow>(services_, languages[i], selected, layout.W);
        row.name = "language-row";
        row.set_position(0, kRowPitch * static_cast<float>(i));
        row.hit->on_touch([this, &row](const TouchEvent& e) { return on_row_touch(row, e); });
        rows_.push_back(&row);
        if (selected) {
            selected_y = row.y();
            checkmark_->set_position(kCheckmarkAt.x, row.y() + kCheckmarkAt.y);
            checkmark_->set_visible(true);
        }
    }

    // The list's height is the extent of what it holds, from the first separator's top, not where its
    // bottom edge lies; the spacer, centred on its point, keeps room under the last row.
    const Rect extent = list.local_bounds();
    RectShape& spacer = list.add<RectShape>(1, 1);
    spacer.set_anchor(0.5f, 0.5f);
    spacer.set_alpha(0);
    spacer.set_position(0, (extent.is_none() ? 0 : extent.h) + kSpacerGap);
    const float list_height = list.local_bounds().h;
    scroll_->set_content_length(list_height);
    scroll_->scroll_to(-language_list_offset(selected_y, list_height, layout.H));
}

bool LanguagesScene::on_row_touch(LanguageRow& row, const TouchEvent& e)
{
    switch (e.phase) {
    case Phase::began:
        pressed_ = &row;
        break;
    case Phase::moved:
        // A finger that goes past the slop either way is the list's: it takes the touch, and the row hears
        // "cancelled".
        break;
    case Phase::ended:
        if (pressed_ == &row) choose(row);
        pressed_ = nullptr;
        break;
    case Phase::cancelled:
        pressed_ = nullptr;
        break;
    }
    return true;
}

void LanguagesScene::choose(const LanguageRow& row)
{
    services_.sound_controls.play_effect("button");
    Settings& settings = services_.settings;
    settings.language = row.english;
    settings.language_name = row.value;
    services_.preference.set("language", Value(settings.language));
    services_.preference.set("language_name", Value(settings.language_name));
    services_.localization.construct(settings.language);
    go_back();
    services_.analytics.logEvent("scene_enter", "Language " + settings.language + " Selected");
}

void LanguagesScene::go_back()
{
    // A copy: the director records the scene it leaves in previousScene before it reads the target.
    const std::string previous = services_.director.previousScene;
    services_.director.animateBottomTo(previous);
}

void LanguagesScene::go_home()
{
    services_.director.animateTopTo(services_.director.home);
}

void LanguagesScene::enter(const std::any&)
{
    // Every other screen is built afresh from here on, so the home screen shows the new language.
    services_.engine.scenes.discard_hidden();
    services_.backbutton.reset();
    services_.backbutton.push([this, alive = watch()] {
        if (alive.alive()) go_home();
    });
}

void LanguagesScene::exit()
{
    if (!built_.alive()) return;
    for (LanguageRow* row : rows_) row->hit->clear_touch_listeners();
    if (close_) close_->clear_touch_listeners();
    pressed_ = nullptr;
}

void LanguagesScene::destroy()
{
    if (!built_.alive()) return;
    for (LanguageRow* row : rows_) row->remove();
    rows_.clear();
    if (dark_) dark_->remove();
    if (close_) close_->remove();
    dark_ = nullptr;
    close_ = nullptr;
}

}  // namespace zr
