#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/scroll_view.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zr {

// One language of the list: a touch strip, a faint line above it and the label. The strip of the current
// language shows as a soft highlight.
class LanguageRow : public Group {
public:
    LanguageRow(Services& services, const LanguageEntry& entry, bool selected, float width);

    std::string english;  // the language's English name, which the settings hold
    std::string value;    // its own name
    bool selected;
    RectShape* hit = nullptr;
};

// The label of a row: "English name (native name)", the name once when both agree, and the plain English
// entry marked as the international one.
std::string language_label(const LanguageEntry& entry);

// How far the list is scrolled so that the chosen row stands a little below the top, never past the list's
// end and never before its start.
float language_list_offset(std::optional<float> selected_y, float list_height, float window_height);

inline constexpr float kRowPitch = 98;  // from a row's separator to the bottom of its strip

// The languages screen: a scrolling list of every language the app speaks over a darkened background. A
// row's release switches the language and goes back to the screen that opened this one.
class LanguagesScene : public Scene {
public:
    explicit LanguagesScene(Services& services) : services_(services) {}

    void create(const std::any& params) override;
    void enter(const std::any& params) override;
    void exit() override;
    void destroy() override;

private:
    void build_list(Group& list);
    bool on_row_touch(LanguageRow& row, const TouchEvent& e);
    void choose(const LanguageRow& row);
    void go_back();
    void go_home();

    Services& services_;
    RectShape* dark_ = nullptr;
    ScrollView* scroll_ = nullptr;
    Picture* checkmark_ = nullptr;
    Picture* close_ = nullptr;
    std::vector<LanguageRow*> rows_;
    LanguageRow* pressed_ = nullptr;  // the row a touch began on, until it ends or drifts off
    Watch built_;                     // the view: at the engine's end it is freed before destroy runs
};

}  // namespace zr
