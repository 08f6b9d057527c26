#pragma once

#include "Classes/services.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/shape.hpp"

#include <string>

namespace zr::jigsaw {

// The layer on top of the board into which the balloons of a finished jigsaw fall. While the balloons fall
// it swallows every touch that no balloon takes; before that it lets the board be played.
class Fx : public Group {
public:
    explicit Fx(Services& services);

    // Comes to the front and lets the balloons fall.
    void play_smily();
    void play_baloons();
    Signal<> onFXEnded;

private:
    void emit_balloon();

    Services& services_;
    RectShape* bg_ = nullptr;
};

// Stars that start on the outline of a rectangle and fly outward, fading: a placed piece lights up along its
// edges.
struct EdgeEmitter {
    float radiusRange;
    float thickness;
    Ms particleDuration;
    float initAlpha, endAlpha;
    std::string particleImage;
    float particleImageWidth, particleImageHeight;
    bool isactive = true;

    // One star in `group`, starting on the edge of the rectangle of half sizes (w, h) around (x, y).
    void emit(Services& services, Node& group, float x, float y, float w, float h) const;
};

// The point where a star of the edge burst starts: on one of the four sides, chosen evenly, 0.9 of the half
// sizes from the centre.
Vec2 edge_start(Random& random, float x, float y, float w, float h);

}  // namespace zr::jigsaw
