#pragma once

#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"
#include "platform/display/picture.hpp"

#include <string>
#include <vector>

namespace zr {

// A named run of sheet frames played over a time; `loops` 0 plays for ever.
struct Sequence {
    std::string name;
    std::vector<int> frames;  // frame numbers of the sheet
    Ms time = 1000ms;
    int loops = 0;
    bool bounce = false;  // forwards then backwards
};

enum class SpritePhase { began, next, loop, ended };

struct SpriteEvent {
    SpritePhase phase;
    int frame;  // the position in the sequence, from 1
};

// A picture that plays sequences of frames on the app's clock, at a time scale that can change while the
// current frame is kept.
class Sprite : public Picture {
public:
    Sprite(SheetRef sheet, std::vector<Sequence> sequences);

    void set_sequence(const std::string& name);
    const std::string& sequence() const { return sequences_[current_].name; }
    void play();
    void pause();
    bool playing() const { return playing_; }
    // Shows a position of the current sequence, from 1.
    void set_frame_index(int index);
    int frame_index() const { return index_ + 1; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale > 0 ? scale : 0; }

    Signal<const SpriteEvent&> events;

protected:
    void on_attached() override;

private:
    void advance(Ms dt);
    int frame_count() const;
    void show();

    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    int index_ = 0, loop_ = 0;
    Ms elapsed_{};
    float time_scale_ = 1;
    bool playing_ = false, forward_ = true;
};

}  // namespace zr
