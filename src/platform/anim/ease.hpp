#pragma once

#include <cstdint>

namespace zr {

// Named easing curves; each maps progress 0..1 to 0..1 (some overshoot in between).
enum class Ease : std::uint8_t {
    linear,
    in_sine,
    out_sine,
    in_out_sine,
    in_quad,
    out_quad,
    in_out_quad,
    out_in_quad,
    in_cubic,
    out_cubic,
    in_out_cubic,
    in_quart,
    out_quart,
    in_out_quart,
    in_quint,
    out_quint,
    in_out_quint,
    in_expo,
    out_expo,
    in_out_expo,
    in_circ,
    out_circ,
    in_out_circ,
    in_back,
    out_back,
    in_out_back,
    in_elastic,
    out_elastic,
    in_out_elastic,
    in_bounce,
    out_bounce,
    in_out_bounce,
    continuous_loop,  // there and back again within one run
};

float ease(Ease curve, float t);

}  // namespace zr
