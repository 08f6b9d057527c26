#pragma once

#include "platform/skeleton/skeleton_data.hpp"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zr::skeleton {

// Where every bone and slot stands at one moment.
struct Pose {
    struct Bone {
        float x, y, rotation, scale_x, scale_y;
    };
    std::vector<Bone> bones;
    std::vector<std::string> attachments;
    std::vector<Colour> colours;

    static Pose rest(const SkeletonData& data);
};

// Animations on numbered tracks, mixed when one replaces another. It is advanced by a step the caller gives
// and reports each completed play or loop and each key event as it passes.
class AnimationState {
public:
    AnimationState(const SkeletonData& data, float default_mix) : data_(data), default_mix_(default_mix) {}

    void set_mix(const std::string& from, const std::string& to, float seconds);
    // False when the skeleton has no such animation.
    bool set_animation(int track, const std::string& name, bool loop);
    // Plays after what the track holds: `delay` seconds after it started, or when it ends if delay <= 0.
    bool add_animation(int track, const std::string& name, bool loop, float delay);
    void clear_track(int track);
    void clear_tracks();
    const Animation* current(int track) const;
    float track_time(int track) const;

    void update(float seconds);
    void apply(Pose& pose) const;

    std::function<void(int track, const std::string& animation)> on_complete;
    std::function<void(int track, const std::string& animation, const std::string& event)> on_event;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        float time = 0;
        float delay = 0;
    };
    struct Track {
        Entry current;
        Entry previous;  // the one being mixed out
        float mix_time = 0, mix_duration = 0;
        std::deque<Entry> queue;
    };
    float mix_for(const Animation* from, const Animation* to) const;
    void start(int index, Track& track, Entry entry);
    void fire(int index, const Entry& e, float from, float to);

    const SkeletonData& data_;
    float default_mix_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    std::map<int, Track> tracks_;
};

}  // namespace zr::skeleton
