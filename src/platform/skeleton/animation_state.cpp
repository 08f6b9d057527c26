/*
 * Plays skeleton animations on numbered tracks and turns them into a pose. update() moves the
 * clocks, reports events and completions through fire(), and starts queued entries when their time
 * comes. apply() changes no state: it samples the timelines with pose_at() at the current times
 * and writes over the pose it is given, track by track in ascending order. The keys are offsets
 * from the rest pose, so the caller normally begins with Pose::rest(). Entries point into data_,
 * which has to outlive the state.
 */
#include "platform/skeleton/animation_state.hpp"

#include <algorithm>
#include <cmath>

namespace zr::skeleton {
namespace {

float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The shortest turn from a to b.
float lerp_angle(float a, float b, float t)
{
    // From 350 to 10 the difference is -340, which becomes +20, so halfway is 360 and not 180.
    // fmod keeps the sign of its input, hence the two corrections. The result is not wrapped back
    // into 0 to 360.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * t;
}

float shaped(Curve curve, float t)
{
    switch (curve) {
    case Curve::stepped:
        // Progress stays at 0, so the earlier key's value holds until the next key is reached.
        return 0;
    case Curve::smooth:
        // Eases in and out: a quarter of the way in time gives 0.0625 * 2.5, about 0.16 of the
        // change.
        return t * t * (3 - 2 * t);
    case Curve::linear:
        break;
    }
    return t;
}

// The value of a timeline at a time: (a, b) of the keys around it.
std::pair<float, float> sample(const std::vector<Key>& keys, float time)
{
    // Needs at least one key, in ascending order of time. Times before the first key or after the
    // last take that key's value.
    if (time <= keys.front().time) return {keys.front().a, keys.front().b};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& k = keys[i - 1];
            // The divisor cannot be zero: time is at or past k and strictly before the next key,
            // so keys with equal times are stepped over. With linear keys of 0 at 0 s and 10 at 1
            // s, 0.25 s gives 2.5.
            const float t = shaped(k.curve, (time - k.time) / (keys[i].time - k.time));
            return {lerp(k.a, keys[i].a, t), lerp(k.b, keys[i].b, t)};
        }
    }
    return {keys.back().a, keys.back().b};
}

// Same search as sample(), but between keys it takes the shortest turn. Rotation keys use only
// their a value.
float rotation_at(const std::vector<Key>& keys, float time)
{
    if (time <= keys.front().time) return keys.front().a;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& k = keys[i - 1];
            return lerp_angle(k.a, keys[i].a, shaped(k.curve, (time - k.time) / (keys[i].time - k.time)));
        }
    }
    return keys.back().a;
}

// The animation's own time for a track time: looping wraps, a single play holds its last pose.
float local_time(const Animation& a, bool loop, float time)
{
    // Also keeps fmod from dividing by zero. For a duration of 2 and a time of 5, a loop is at 1
    // and a single play stays at 2.
    if (a.duration <= 0) return 0;
    return loop ? std::fmod(time, a.duration) : std::min(time, a.duration);
}

// Writes only what the animation has timelines for and leaves the rest of the pose alone, which
// lets tracks lie on top of each other. The pose must have been sized for the same skeleton, as
// bones and slots are addressed by index.
void pose_at(const SkeletonData& data, const Animation& a, float time, Pose& pose)
{
    for (const auto& [bone, tl] : a.bones) {
        Pose::Bone& b = pose.bones[bone];
        const BoneData& rest = data.bones[bone];
        // Rotation and position add to the rest pose while scale multiplies it: a rest rotation of
        // 30 with a key of 15 gives 45.
        if (!tl.rotate.empty()) b.rotation = rest.rotation + rotation_at(tl.rotate, time);
        if (!tl.translate.empty()) {
            const auto [x, y] = sample(tl.translate, time);
            b.x = rest.x + x, b.y = rest.y + y;
        }
        if (!tl.scale.empty()) {
            const auto [x, y] = sample(tl.scale, time);
            b.scale_x = rest.scale_x * x, b.scale_y = rest.scale_y * y;
        }
    }
    for (const auto& [slot, tl] : a.slots) {
        for (const AttachmentKey& k : tl.attachment) {
            // Names cannot be blended, so the last key in the list whose time has come wins.
            // Before that the slot keeps the attachment it had.
            if (k.time <= time) pose.attachments[slot] = k.name;
        }
        if (!tl.colour.empty()) {
            // Colours replace the slot's colour instead of modifying it. The first key's colour
            // also holds for times before it.
            Colour c = tl.colour.front().colour;
            for (std::size_t i = 1; i < tl.colour.size(); ++i) {
                const ColourKey& k = tl.colour[i - 1];
                // Past this key its colour is taken for now, and the loop goes on in case a later
                // key has been reached too.
                if (time >= tl.colour[i].time) {
                    c = tl.colour[i].colour;
                    continue;
                }
                if (time >= k.time) {
                    const float t = shaped(k.curve, (time - k.time) / (tl.colour[i].time - k.time));
                    const Colour& n = tl.colour[i].colour;
                    c = {lerp(k.colour.r, n.r, t), lerp(k.colour.g, n.g, t), lerp(k.colour.b, n.b, t),
                         lerp(k.colour.a, n.a, t)};
                }
                break;
            }
            pose.colours[slot] = c;
        }
    }
}

}  // namespace

// Entries are in the order of data.bones and data.slots, so an index into those is also an index
// into the pose.
Pose Pose::rest(const SkeletonData& data)
{
    Pose pose;
    for (const BoneData& b : data.bones) pose.bones.push_back({b.x, b.y, b.rotation, b.scale_x, b.scale_y});
    for (const SlotData& s : data.slots) {
        pose.attachments.push_back(s.attachment);
        pose.colours.push_back(s.colour);
    }
    return pose;
}

void AnimationState::set_mix(const std::string& from, const std::string& to, float seconds)
{
    mixes_[{from, to}] = seconds;
}

float AnimationState::mix_for(const Animation* from, const Animation* to) const
{
    // With nothing to come from, the first animation on a track shows at full weight at once.
    if (!from || !to) return 0;
    auto it = mixes_.find({from->name, to->name});
    return it == mixes_.end() ? default_mix_ : it->second;
}

void AnimationState::start(int, Track& track, Entry entry)
{
    // Looked up before current is overwritten, as it depends on the pair of old and new. Only one
    // outgoing animation is remembered: when a mix is interrupted, the one already fading out is
    // dropped.
    track.mix_duration = mix_for(track.current.animation, entry.animation);
    track.previous = track.current;
    track.mix_time = 0;
    track.current = entry;
    track.current.time = 0;
}

bool AnimationState::set_animation(int index, const std::string& name, bool loop)
{
    const Animation* a = data_.animation(name);
    // Checked before the track is touched, so an unknown name leaves what plays and what is queued
    // as it was.
    if (!a) return false;
    Track& track = tracks_[index];
    track.queue.clear();
    start(index, track, {.animation = a, .loop = loop});
    return true;
}

bool AnimationState::add_animation(int index, const std::string& name, bool loop, float delay)
{
    const Animation* a = data_.animation(name);
    if (!a) return false;
    Track& track = tracks_[index];
    if (!track.current.animation) {
        start(index, track, {.animation = a, .loop = loop});
        // On an empty track the delay becomes a negative start time: with 0.5 the clock runs from
        // -0.5, and apply() leaves the pose alone until it reaches 0.
        track.current.time = -std::max(delay, 0.0f);
        return true;
    }
    // A delay of zero or less counts from the end of what plays before it.
    const Entry& before = track.queue.empty() ? track.current : track.queue.back();
    // The result is measured on the clock of the entry before it. With a duration of 2, a delay of
    // -0.2 gives 1.8, an overlap for the mix. A looping predecessor counts as one play.
    const float when = delay > 0 ? delay : std::max(0.0f, before.animation->duration + delay);
    track.queue.push_back({.animation = a, .loop = loop, .delay = when});
    return true;
}

void AnimationState::clear_track(int index)
{
    // Drops the mix and the queue as well, so the track stops affecting the pose without a fade.
    tracks_.erase(index);
}
void AnimationState::clear_tracks()
{
    tracks_.clear();
}

const Animation* AnimationState::current(int index) const
{
    auto it = tracks_.find(index);
    return it == tracks_.end() ? nullptr : it->second.current.animation;
}

float AnimationState::track_time(int index) const
{
    auto it = tracks_.find(index);
    // This is the running time since the start: it is not wrapped for loops, and it is negative
    // during a start delay.
    return it == tracks_.end() ? 0 : it->second.current.time;
}

// Reports what lies after from and up to and including to, so a time on the border of two steps is
// not reported by both.
void AnimationState::fire(int index, const Entry& e, float from, float to)
{
    const Animation& a = *e.animation;
    const float length = a.duration;
    if (to <= from) return;
    if (length <= 0) {
        if (from < 0 && to >= 0 && on_complete) on_complete(index, a.name);
        return;
    }
    // Walk each play that this step touches, so events and completions come in order, loop after loop.
    const float first_play = std::floor(std::max(from, 0.0f) / length);
    const float last_play = e.loop ? std::floor(to / length) : 0;
    for (float play = first_play; play <= last_play; ++play) {
        const float base = play * length;
        for (const EventKey& ev : a.events) {
            const float at = base + ev.time;
            if (at > from && at <= to && on_event) on_event(index, a.name, ev.name);
        }
        const float end = base + length;
        if (end > from && end <= to && on_complete) on_complete(index, a.name);
    }
}

void AnimationState::update(float seconds)
{
    std::vector<int> order;
    // Callbacks may add or clear tracks, so the indices are copied and each track is looked up
    // again.
    for (const auto& [index, track] : tracks_) order.push_back(index);
    for (int index : order) {
        auto it = tracks_.find(index);
        if (it == tracks_.end() || !it->second.current.animation) continue;
        Track& track = it->second;
        const float from = track.current.time;
        track.current.time += seconds;
        // The outgoing animation keeps moving while it fades.
        track.previous.time += seconds;
        track.mix_time += seconds;
        // A copy, because a callback inside fire() may replace or erase the track's own entry.
        const Entry playing = track.current;
        fire(index, playing, from, playing.time);
        // A callback may have changed or cleared this track.
        it = tracks_.find(index);
        if (it == tracks_.end()) continue;
        Track& now = it->second;
        // If a callback has put another animation on the track, its queue waits for the next
        // update.
        if (!now.queue.empty() && now.current.animation == playing.animation &&
            now.current.time >= now.queue.front().delay) {
            // The time past the start point is carried over: at 2.1 with a delay of 2, the next
            // entry and its mix both begin at 0.1, so no time is lost to the step size.
            const float over = now.current.time - now.queue.front().delay;
            Entry next = now.queue.front();
            now.queue.pop_front();
            start(index, now, next);
            now.current.time = over;
            now.mix_time = over;
        }
    }
}

void AnimationState::apply(Pose& pose) const
{
    for (const auto& [index, track] : tracks_) {
        if (!track.current.animation) continue;
        const Animation& a = *track.current.animation;
        const float mix = track.mix_duration > 0 ? std::min(1.0f, track.mix_time / track.mix_duration) : 1.0f;
        if (mix < 1 && track.previous.animation) {
            // Both sides start from the pose built so far. A bone that only the outgoing animation
            // moves therefore eases back to what lower tracks gave it.
            Pose from = pose, to = pose;
            pose_at(data_, *track.previous.animation,
                    local_time(*track.previous.animation, track.previous.loop, track.previous.time), from);
            pose_at(data_, a, local_time(a, track.current.loop, std::max(track.current.time, 0.0f)), to);
            for (std::size_t i = 0; i < pose.bones.size(); ++i) {
                const Pose::Bone &f = from.bones[i], &t = to.bones[i];
                pose.bones[i] = {lerp(f.x, t.x, mix), lerp(f.y, t.y, mix),
                                 lerp_angle(f.rotation, t.rotation, mix), lerp(f.scale_x, t.scale_x, mix),
                                 lerp(f.scale_y, t.scale_y, mix)};
            }
            // Attachments and colours switch to the new animation as soon as the mix begins; only
            // bones are blended.
            pose.attachments = to.attachments;
            pose.colours = to.colours;
        } else if (track.current.time >= 0) {
            pose_at(data_, a, local_time(a, track.current.loop, track.current.time), pose);
        }
    }
}

}  // namespace zr::skeleton
