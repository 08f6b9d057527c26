#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr::cleaning {

// The washing bar: how much of the current stage is clean, with the stage's tool riding on the end of
// the fill. The icon pulses once when the stage is done.
class ProgressIndicator : public Group {
public:
    explicit ProgressIndicator(Services& services);

    void setIcon(const std::string& frame);
    void setPC(float done);
    void hide();

    Node& window() const { return *window_; }
    Picture* icon() const { return icon_; }
    float length() const { return base_->width(); }

private:
    Services& services_;
    SheetRef sheet_;
    Picture* base_ = nullptr;
    Node* window_ = nullptr;
    Picture* icon_ = nullptr;
    bool full_ = false;
};

}  // namespace zr::cleaning
