/*
 * Passes the file names and placement on to the shared skeleton loader, then hands the hidden
 * result to `parent` and advances it from the engine's frame list. The pointers returned refer
 * into the node that `parent` now owns, so they are good only while that node lives.
 */
#include "Spare/Fx2/skeleton_loaders.hpp"

#include "Classes/AnimalSkeleton.hpp"

namespace zr::spare {
namespace {

constexpr float kDefaultMix = 0.2f;
constexpr int kTrack = 0;

}  // namespace

LoadedSkeleton loadSkeleton(Services& services, Group& parent, const SkeletonFiles& files,
                            const SkeletonCallbacks& callbacks)
{
    auto loaded =
        zr::loadSkeleton(SkeletonServices::of(services),
                         {.folder = files.folder,
                          .atlas = files.atlasFile,
                          .json = files.jsonFile,
                          .x = files.x,
                          .y = files.y,
                          .scale = files.scale,
                          .animation = files.animation,
                          .skin = files.skin,
                          .track = kTrack,
                          .loop = true,
                          .default_mix = kDefaultMix,
                          .on_complete = [done = callbacks.onComplete](int track, const std::string& name) {
                              if (done) done({.track = track, .animation = name});
                          }});
    // On failure nothing has been added to `parent` and both returned pointers are null, so test
    // them before use.
    if (!loaded) return {};
    loaded->set_visible(false);
    loaded->name = files.jsonFile;
    auto& node =
        static_cast<skeleton::SkeletonNode&>(parent.insert(std::move(loaded), parent.children().size()));
    node.update_world();
    services.engine.frames.add(node, [&node](Ms step) {
        // Milliseconds become seconds: a 20 ms step advances the state by 0.02. The state moves
        // first, so that update_world works from the new pose.
        node.state().update(static_cast<float>(step.count()) / 1000);
        node.update_world();
    });
    return {.skeleton = &node, .state = &node.state()};
}

}  // namespace zr::spare
