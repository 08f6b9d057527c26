#pragma once

#include "Classes/Button.hpp"
#include "Classes/Text.hpp"
#include "platform/core/signal.hpp"

#include <string>

namespace zr {

// The home screen's bar: info, rate, the music switch and, at the right edge, the language button with the
// current language's name on it. Its origin is the top-left corner of its first button.
class Footer : public Group {
public:
    Footer(Services& services, std::string rate_url);

    Signal<> onInfoSelected;
    Signal<> onLanguageSelected;

    SheetButton& info_button() const { return *info_; }
    SheetButton& rate_button() const { return *rate_; }
    SheetButton& music_on() const { return *music_on_; }
    SheetButton& music_off() const { return *music_off_; }
    SheetButton& language_button() const { return *language_; }
    StyledText& language_label() const { return *label_; }

private:
    SheetButton& button(const std::string& frame);
    void switch_music();

    Services& services_;
    SheetButton* info_;
    SheetButton* rate_;
    SheetButton* music_on_;
    SheetButton* music_off_;
    SheetButton* language_;
    StyledText* label_;
};

}  // namespace zr
