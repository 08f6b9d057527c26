/*
 * Plays runs of sheet frames on a picture. Once the node is on a stage, a per-step callback feeds
 * time to advance(), which moves the position in the current sequence, shows the sheet frame there
 * and emits an event.
 */
#include "platform/display/sprite.hpp"

#include "platform/display/stage.hpp"

#include <algorithm>

namespace zr {

Sprite::Sprite(SheetRef sheet, std::vector<Sequence> sequences)
    : Picture(sheet,
              sequences.empty() || sequences.front().frames.empty() ? 1 : sequences.front().frames.front()),
      sequences_(std::move(sequences))
{
    // From here on there is at least one sequence and each has a frame, which show() and the clamp
    // in set_frame_index() rely on.
    if (sequences_.empty()) sequences_.push_back({.name = "default", .frames = {1}});
    for (auto& s : sequences_) {
        if (s.frames.empty()) s.frames.push_back(1);
    }
}

void Sprite::on_attached()
{
    // A sprite that stands still asks for no steps.
    stage()->frames.add(
        *this, [this](Ms dt) { advance(dt); }, [this] { return playing_ && time_scale_ > 0; });
}

// Leaves the sprite paused on the first frame, so play() must follow; an unknown name changes
// nothing.
void Sprite::set_sequence(const std::string& name)
{
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != name) continue;
        current_ = i;
        index_ = 0, loop_ = 0, forward_ = true;
        elapsed_ = Ms{0};
        playing_ = false;
        show();
        return;
    }
}

void Sprite::play()
{
    if (playing_) return;
    playing_ = true;
    events.emit({SpritePhase::began, frame_index()});
}

void Sprite::pause()
{
    playing_ = false;
}

void Sprite::set_frame_index(int index)
{
    index_ = std::clamp(index - 1, 0, frame_count() - 1);
    elapsed_ = Ms{0};
    show();
}

int Sprite::frame_count() const
{
    return static_cast<int>(sequences_[current_].frames.size());
}

void Sprite::show()
{
    set_frame(sequences_[current_].frames[static_cast<std::size_t>(index_)]);
}

void Sprite::advance(Ms dt)
{
    if (!playing_) return;
    const Sequence& s = sequences_[current_];
    const Ms per_frame = s.time / std::max(1, frame_count());
    // A zero time would keep the loop below from ending.
    if (per_frame <= Ms{0}) return;
    elapsed_ += dt * static_cast<double>(time_scale_);
    // A handler may destroy the sprite, so this is checked after each event before members are
    // read again.
    const Watch alive = watch();
    while (playing_ && elapsed_ >= per_frame) {
        elapsed_ -= per_frame;
        const int last = frame_count() - 1;
        const bool at_end = forward_ ? index_ >= last : index_ <= 0;
        if (!at_end) {
            index_ += forward_ ? 1 : -1;
            show();
            events.emit({SpritePhase::next, frame_index()});
        } else if (s.bounce && forward_ && last > 0) {
            forward_ = false;
            index_ -= 1;
            show();
            // With 3 frames the positions run 1, 2, 3, 2, 1 before the pass counts as done.
            events.emit({SpritePhase::next, frame_index()});
        } else if (s.loops > 0 && loop_ + 1 >= s.loops) {
            // loops counts whole passes: with 2, the first end emits loop and the second emits
            // ended.
            playing_ = false;
            events.emit({SpritePhase::ended, frame_index()});
        } else {
            ++loop_;
            forward_ = true;
            index_ = 0;
            show();
            events.emit({SpritePhase::loop, frame_index()});
        }
        if (!alive.alive()) return;
    }
}

}  // namespace zr
