#pragma once

#include "platform/display/node.hpp"

namespace zr::running {

enum class ElementType { star, obs, theEnd };

// A thing on the road that the pony can meet: a star to catch, a log or stones, or the finish line. A
// caught star is hidden and stays on the track.
class TrackElement : public Group {
public:
    explicit TrackElement(ElementType kind) : type(kind) {}
    const ElementType type;
};

}  // namespace zr::running
