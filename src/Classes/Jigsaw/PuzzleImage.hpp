#pragma once

#include "Classes/Jigsaw/Animations.hpp"
#include "Classes/services.hpp"
#include "common/scene_params.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/picture.hpp"

#include <string>

namespace zr::jigsaw {

// The files of one jigsaw picture: a 1024 x 768 background and the figure that stands on it.
std::string background_path(const JigsawEntry& entry);
std::string figure_path(const JigsawEntry& entry);
// The picture's cache file in the user's cache folder: one per theme and picture, whatever the size.
std::string cache_name(const std::string& theme, const JigsawEntry& entry);
inline constexpr float kDesignWidth = 1024, kDesignHeight = 768;

// The figure laid over its background, as one flat picture of the 1024 x 768 design. With `cached`, a cache
// file is read when it can be, and written (replaced atomically) when it cannot: a damaged or missing file
// is composed anew. The picture keeps the design's own pixel size, so that it is made and read quickly.
PictureRef flat_picture(Services& services, const JigsawEntry& entry, bool cached);

// A flat picture shown at width x height, its top-left corner at the node's origin.
Picture& add_flat(Node& parent, PictureRef flat, float width, float height);

// The finished picture that replaces the board: the background in the frame shape, and above it the figure
// as a live picture that hops when it is touched.
class FinalImage : public Group {
public:
    FinalImage(Services& services, Animations& animations, const JigsawEntry& entry, float width,
               float height);

    void shake();
    void pop();
    // Stops the figure answering touches; the owner calls it before removing the picture.
    void clean();

    Signal<> onItemTouched;
    Picture& figure() const { return *figure_; }
    float frame_width() const { return width_; }
    float frame_height() const { return height_; }

private:
    Animations& animations_;
    Picture* figure_ = nullptr;
    float width_, height_;
};

}  // namespace zr::jigsaw
