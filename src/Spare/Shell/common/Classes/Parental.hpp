#pragma once

#include "Classes/Text.hpp"
#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <array>

namespace zr::spare {

// The keypad gate: a sum from 5 to 9 answered on a 3 x 3 keypad, over a dim layer that keeps every touch
// from the screen beneath. It reports `onCorrect` or `onClose` once and leaves its removal to the opener,
// which inserts it where it must appear.
class Parental : public Group {
public:
    explicit Parental(Services& services);

    Signal<> onCorrect;
    Signal<> onClose;

    int a() const { return a_; }
    int b() const { return b_; }
    int sum() const { return a_ + b_; }
    const std::string& question() const { return label_->text(); }
    Group& panel() const { return *panel_; }
    Group& key(int number) const { return *keys_.at(static_cast<std::size_t>(number - 1)); }
    Picture& close_button() const { return *close_; }
    Vec2 rest() const { return rest_; }

private:
    void ask();
    void press(int number);
    void release(int number);
    void shake();

    Services& services_;
    Group* panel_ = nullptr;
    Picture* close_ = nullptr;
    StyledText* label_ = nullptr;
    Group* keypad_ = nullptr;
    std::array<Group*, 9> keys_{};
    std::array<Picture*, 9> faces_{};
    std::array<StyledText*, 9> numbers_{};
    float label_y_ = 0;
    float panel_width_ = 0;
    int a_ = 0, b_ = 0;
    Vec2 rest_{};
    bool done_ = false;
};

}  // namespace zr::spare
