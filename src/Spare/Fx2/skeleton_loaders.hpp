#pragma once

#include "Classes/services.hpp"
#include "platform/skeleton/skeleton_node.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zr::spare {

// What a loop or a play of an animation reports when it completes.
struct TrackEntry {
    int track = 0;
    std::string animation;
};

struct SkeletonCallbacks {
    std::function<void(const TrackEntry&)> onComplete;
};

// A loaded skeleton and its animation state; both empty when a file was missing or damaged.
struct LoadedSkeleton {
    skeleton::SkeletonNode* skeleton = nullptr;
    skeleton::AnimationState* state = nullptr;
};

struct SkeletonFiles {
    std::string atlasFile, jsonFile;  // names inside `folder`
    float x = 0, y = 0, scale = 1;
    std::string animation;  // looped on track 0
    std::optional<std::string> skin;
    std::string folder;
};

// The earlier skeleton loader, beside the character classes' own. It reads the files as they do, then
// differs: animations blend for 0.2 s by default, the one asked for loops on track 0 from the start, and the
// skeleton comes hidden, named after its skeleton file, for the caller to show. It advances on every step
// of the app's clock for as long as it lives in `parent`.
LoadedSkeleton loadSkeleton(Services& services, Group& parent, const SkeletonFiles& files,
                            const SkeletonCallbacks& callbacks = {});

// The graphics kit's copy of the same loader. It once started two sample skeletons of the runtime in their
// own ways; no such skeleton ships here, so it starts every file exactly as the loader above does.
namespace graphics {
inline LoadedSkeleton loadSkeleton(Services& services, Group& parent, const SkeletonFiles& files,
                                   const SkeletonCallbacks& callbacks = {})
{
    return spare::loadSkeleton(services, parent, files, callbacks);
}
}  // namespace graphics

}  // namespace zr::spare
