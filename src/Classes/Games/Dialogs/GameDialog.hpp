#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr::games {

inline constexpr const char* kDialogsSheet = "Assets/Interface/GameDialogs.png";

// The child's choice on a dialog.
enum class DialogSection { Home, Replay, Resume };

struct DialogButtonEvent {
    DialogSection section;
};

// What the completion and pause dialogs share: a darkening backdrop over the whole screen that swallows
// every touch and tap from the moment the dialog is inserted, a panel group of pictures at the widgets'
// scale, and buttons that report the child's choice. The dialog starts invisible; `show` brings it in.
// It never changes scenes: its owner listens to `selected` and routes.
class GameDialog : public Group {
public:
    explicit GameDialog(Services& services);

    Signal<const DialogButtonEvent&> selected;

    Group& panel() const { return *panel_; }
    Picture* button(DialogSection section) const;

protected:
    // A top-left anchored frame of the dialogs sheet in `parent`, at the widgets' scale.
    Picture& frame(Node& parent, const std::string& name, float x = 0, float y = 0);
    // A button that reports `section` on each release over it, then clicks.
    Picture& add_button(Node& row, DialogSection section, const std::string& frame_name, float x);
    // Buttons wait 40 units low and invisible; each rises into place after `delay`.
    void lower_buttons();
    void raise_button(DialogSection section, Ms delay);

    Services& services_;
    SheetRef sheet_;
    Group* panel_ = nullptr;
    float scale_;

private:
    Picture* buttons_[3] = {nullptr, nullptr, nullptr};
};

}  // namespace zr::games
