/*
 * Lays the home screen's buttons out from the left by their widths, with the language button
 * measured from the right edge. Info and language taps leave as signals, the rate tap opens a
 * link, and the music tap is handled here. The two music buttons share one place and one is shown
 * at a time; switch_music() reads that visibility as the current state, then updates the sound,
 * the settings and the stored preference.
 */
#include "Classes/Footer.hpp"

#include "platform/input/touch.hpp"

namespace zr {
namespace {

constexpr float kGap = 10;
// The share of the language pill inside its white rim and round ends, where its label stays readable.
constexpr float kLabelRoom = 0.8f;

// Footer buttons act on any release over them, wherever the touch began.
auto on_release(std::function<void()> action)
{
    return [action = std::move(action)](const TouchEvent& e) {
        if (e.phase == Phase::ended) action();
        return false;
    };
}

}  // namespace

SheetButton& Footer::button(const std::string& frame)
{
    return add<SheetButton>(services_, SheetButtonOptions{.off = frame, .on = frame, .sc = 1.0f});
}

Footer::Footer(Services& services, std::string rate_url) : services_(services)
{
    info_ = &button("button-info");
    info_->set_touch(on_release([this] { onInfoSelected.emit(); }));

    rate_ = &button("button-like");
    rate_->set_x(info_->x() + info_->width() + kGap);
    rate_->set_touch(on_release([this, rate_url] { services_.links.open(rate_url); }));

    const float music_x = rate_->x() + rate_->width() + kGap;
    music_on_ = &button("button-music-on");
    music_off_ = &button("button-music-off");
    music_on_->set_x(music_x);
    music_off_->set_x(music_x);
    // Music counts as on unless the setting is exactly "off", so a setting with no value shows the
    // on button.
    const bool off = services.settings.music == std::optional<std::string>("off");
    music_on_->set_visible(!off);
    music_off_->set_visible(off);
    music_on_->set_touch(on_release([this] { switch_music(); }));
    music_off_->set_touch(on_release([this] { switch_music(); }));

    language_ = &button("button-language");
    language_->set_x(services.layout.W - 20 - language_->width());
    language_->set_touch(on_release([this] { onLanguageSelected.emit(); }));

    label_ = &add<StyledText>(services, services.settings.language,
                              TextStyleOptions{.size = 25, .color = std::string("ffffff")});
    // The longest names ("English(UK)", "Macedonian") would run over the rim: they shrink to fit the face.
    const float room = kLabelRoom * language_->width();
    // Labels are shrunk but not enlarged: a button 100 wide leaves room for 80, so a label 120
    // wide is scaled to about 0.67 and one 60 wide keeps its size.
    if (label_->width() > room) label_->set_scale(room / label_->width());
    // Centring needs the drawn size, so the label's measures are multiplied by the scale it may
    // just have been given.
    const float label_w = label_->width() * label_->x_scale(), label_h = label_->height() * label_->y_scale();
    label_->set_position(language_->x() + (language_->width() - label_w) / 2,
                         language_->y() + (language_->height() - label_h) / 2 - 1);
}

void Footer::switch_music()
{
    Settings& s = services_.settings;
    if (music_on_->visible()) {
        music_on_->set_visible(false);
        music_off_->set_visible(true);
        services_.sound_controls.stop_music();
        services_.sound_controls.set_stream(std::nullopt);
        s.music = "off";
    } else {
        music_off_->set_visible(false);
        music_on_->set_visible(true);
        services_.sound_controls.play_music(std::string("Assets/") + current_teheme + "/sounds/music.mp3");
        s.music = "on";
    }
    // Both branches have just set s.music, so the optional holds a value here, and the preference
    // gets the same word as the settings.
    services_.preference.set("music", Value(*s.music));
}

}  // namespace zr
