#pragma once

#include "Classes/services.hpp"
#include "platform/display/sprite.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zr::spare {

// Eight short reactions to a tap, each played on any node: one at a time for the whole set, however many
// copies of it there are, so a tap that comes while any of them plays is ignored. A reaction ends with its
// node: should the node go mid-way, the set is free again.
class SpriteAnimation {
public:
    static constexpr int kReactions = 8;
    enum Reaction { swell = 1, wobble, bounce, fly_through, shake, mirror, turn, fly_to_corner };

    explicit SpriteAnimation(Services& services) : services_(services) {}

    // Plays reaction n (1 to 8) on the node; false when it was ignored.
    bool play(int n, Node& node);
    // Whether a reaction of the set plays now, from this copy or any other.
    static bool started();

private:
    Services& services_;
};

struct Tint {
    float r = 1, g = 1, b = 1;
};

// A sprite from a picture laid out as a uniform grid of `columns` x `rows` frames, read left to right and
// top to bottom; the frames are as large as the grid allows, and whatever the picture has beyond a whole
// number of frames is left out. A sheet holds `frame_count` frames.
Sprite& create(Services& services, Node& parent, const std::string& picture, int columns, int rows,
               int frame_count, std::vector<Sequence> sequences, std::optional<Tint> colour = std::nullopt,
               bool hd = false);

}  // namespace zr::spare
