#pragma once

#include "Classes/services.hpp"
#include "platform/skeleton/skeleton_node.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zr {

// What the skeleton classes use of the app. Tests build one from a bare engine.
struct SkeletonServices {
    Engine& engine;
    Resources& resources;
    PictureCache& pictures;
    SoundControls& sounds;
    ResourceFailures& failures;
    float screen_height = 0;  // the actual content height

    static SkeletonServices of(Services& s)
    {
        return {.engine = s.engine,
                .resources = s.resources,
                .pictures = s.pictures,
                .sounds = s.sound_controls,
                .failures = s.failures,
                .screen_height = s.layout.H};
    }
};

// A skeleton file pair in a folder, the animation to start and how.
struct SkeletonRequest {
    std::string folder;
    std::string atlas;  // names the sheet pictures, one a line, found in the same folder
    std::string json;
    float x = 0, y = 0, scale = 1;
    std::string animation;
    std::optional<std::string> skin;
    int track = 0;
    bool loop = false;
    float default_mix = 0;
    std::function<void(int track, const std::string& animation)> on_complete;
    std::function<void(int track, const std::string& animation, const std::string& event)> on_event;
};

// Reads the atlas and skeleton and starts the animation. A missing or damaged file is reported once to
// the failure count and gives nothing; an unknown animation name is logged and leaves the track empty.
std::unique_ptr<skeleton::SkeletonNode> loadSkeleton(const SkeletonServices& services,
                                                     const SkeletonRequest& request);

// A group that plays one skeleton on its own clock: each displayed frame advances the animation by exactly
// 20 ms, whatever the frame took, and the frame callback exists only while it plays.
class AnimatedSkeleton : public Group {
public:
    explicit AnimatedSkeleton(const SkeletonServices& services) : services_(services) {}

    // Starts the frame updates; playing an object that already plays changes nothing.
    void playAnimation();
    // Ends the frame updates; the animation keeps its time and a later play goes on from there.
    void stopAnimation();
    bool isAnimationActive() const { return active_; }
    // Stops and lets go of the skeleton for good.
    void clean();
    float getAbsWidth() const { return screen_bounds().w; }
    float getAbsHeight() const { return screen_bounds().h; }

    skeleton::SkeletonNode* skeleton() const { return skeleton_; }

protected:
    static constexpr std::int64_t kFrameMs = 20;

    // Puts the loaded skeleton into this group, its clock at zero, and draws its first pose.
    void adopt(std::unique_ptr<skeleton::SkeletonNode> loaded);
    // Called on a frame when there is nothing to play (no skeleton, or an empty track): it stops.
    virtual void nothing_to_play() { stopAnimation(); }
    virtual bool has_animation() const;

    SkeletonServices services_;

private:
    void frame();

    skeleton::SkeletonNode* skeleton_ = nullptr;
    std::optional<std::uint64_t> frame_id_;
    bool active_ = false;
    bool cleaned_ = false;
    std::int64_t clock_ms_ = 0;
    double last_time_ = 0;
};

}  // namespace zr
