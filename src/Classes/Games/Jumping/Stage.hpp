#pragma once

#include "Classes/services.hpp"
#include "platform/display/picture.hpp"

#include <string>
#include <vector>

namespace zr::jumping {

// One platform of the row: a balloon, a cloud or a piece of rainbow; the last three are the finish.
class Platform : public Picture {
public:
    Platform(SheetRef sheet, const std::string& kind, bool finish)
        : Picture(std::move(sheet), kind), kind(kind), finish(finish)
    {
    }
    const std::string kind;
    const std::string type = "stone";
    const bool finish;
};

// The row of platforms across the sky, with single gaps, ending in three finish platforms where a friend
// waits. It slides left under the unicorn, which stays in place; `position` is the place the unicorn is at.
class Stage : public Group {
public:
    Stage(Services& services, Ms jump_time);

    void oneStep();
    void twoStep();
    void backOneStep();
    // The platform at the current position, or none over a gap.
    Platform* checkField() const;
    void happy();
    void splash() {}
    void jumpToEnd();
    float getEndPosition() const;

    int position() const { return position_; }
    // Platforms by position from 1 (index 0 is position 1); gaps are empty.
    const std::vector<Platform*>& field() const { return field_; }
    Picture& end_unicorn() const { return *end_unicorn_; }
    float end_unicorn_rest() const { return oy_; }

private:
    void build_row();
    void move_by(float dx, int steps);

    Services& services_;
    Ms jump_time_;
    std::vector<Platform*> field_;
    int position_ = 1;
    Picture* end_unicorn_ = nullptr;
    float oy_ = 0;
};

}  // namespace zr::jumping
