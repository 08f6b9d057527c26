/*
 * Loads a skeleton from its files and drives its animation frame by frame. loadSkeleton() follows
 * the atlas to its picture, parses the JSON and returns a ready node, or null as soon as one step
 * fails. adopt() hands that node to the group, playAnimation() registers a frame callback, and
 * frame() advances the pose until stopAnimation() or clean() removes the callback.
 */
#include "Classes/AnimalSkeleton.hpp"

#include <fstream>
#include <sstream>

namespace zr {
namespace {

std::optional<std::string> read_text(const SkeletonServices& services, const std::string& path)
{
    const auto file = services.resources.find(path);
    if (!file) {
        services.failures.report_missing(path);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Inserting the buffer leaves the state of the input stream alone, so this catches a file that
    // could not be opened. An empty file passes and yields an empty string.
    if (!in && !in.eof()) {
        services.failures.report_damaged(path, "unreadable");
        return std::nullopt;
    }
    return text.str();
}

// The first picture that the atlas names.
std::optional<std::string> atlas_picture(const std::string& atlas)
{
    std::istringstream lines(atlas);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Blank lines are skipped after trimming, so an atlas with Windows line ends still gives a
        // clean file name.
        if (!line.empty()) return line;
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<skeleton::SkeletonNode> loadSkeleton(const SkeletonServices& services,
                                                     const SkeletonRequest& request)
{
    const std::string atlas_path = request.folder + "/" + request.atlas;
    const auto atlas = read_text(services, atlas_path);
    if (!atlas) return nullptr;
    const auto picture = atlas_picture(*atlas);
    if (!picture) {
        services.failures.report_damaged(atlas_path, "names no picture");
        return nullptr;
    }
    SheetRef sheet = services.pictures.sheet(request.folder + "/" + *picture);
    if (!sheet) return nullptr;

    const std::string json_path = request.folder + "/" + request.json;
    const auto json = read_text(services, json_path);
    if (!json) return nullptr;
    std::string error;
    auto data = skeleton::parse_skeleton(*json, request.scale, &error);
    if (!data) {
        services.failures.report_damaged(json_path, error);
        return nullptr;
    }

    auto node = std::make_unique<skeleton::SkeletonNode>(
        std::make_shared<const skeleton::SkeletonData>(std::move(*data)), std::move(sheet),
        request.default_mix);
    node->set_position(request.x, request.y);
    if (request.skin) node->set_skin(*request.skin);
    node->state().on_complete = request.on_complete;
    node->state().on_event = request.on_event;
    // A missing animation is only logged and the node is still returned, so a null result means
    // that a file, not the animation, was at fault.
    if (!node->state().set_animation(request.track, request.animation, request.loop))
        log("skeleton", json_path + " has no animation \"" + request.animation + "\"");
    return node;
}

void AnimatedSkeleton::adopt(std::unique_ptr<skeleton::SkeletonNode> loaded)
{
    clock_ms_ = 0;
    last_time_ = 0;
    if (!loaded) return;
    skeleton_ = static_cast<skeleton::SkeletonNode*>(&insert(std::move(loaded), children().size()));
    // Computes the pose now, because a caller may measure the skeleton's bounds before the first
    // frame runs.
    skeleton_->update_world();
}

bool AnimatedSkeleton::has_animation() const
{
    return skeleton_ != nullptr;
}

void AnimatedSkeleton::playAnimation()
{
    // A second call while playing must not register a second callback, which would double the
    // speed. After clean() the object never plays again.
    if (active_ || cleaned_) return;
    active_ = true;
    frame_id_ = services_.engine.frames.add(*this, [this](Ms) { frame(); });
}

void AnimatedSkeleton::stopAnimation()
{
    // The clock is left as it is, so a later playAnimation() continues from there; only adopt()
    // resets it.
    active_ = false;
    if (frame_id_) services_.engine.frames.remove(*frame_id_);
    frame_id_.reset();
}

void AnimatedSkeleton::clean()
{
    stopAnimation();
    cleaned_ = true;
    if (skeleton_) skeleton_->remove();
    skeleton_ = nullptr;
}

void AnimatedSkeleton::frame()
{
    if (!has_animation()) {
        nothing_to_play();
        return;
    }
    // The animation's own clock: the first frame after loading advances nothing, every later one 20 ms.
    const double t = static_cast<double>(clock_ms_) / 1000.0;
    // Real elapsed time is ignored: the second frame has t = 0.02 and a step of 0.02, however late
    // it comes.
    const double step = t - last_time_;
    last_time_ = t;
    clock_ms_ += kFrameMs;
    skeleton_->state().update(static_cast<float>(step));
    // A completion may have cleaned this object.
    if (skeleton_) skeleton_->update_world();
}

}  // namespace zr
